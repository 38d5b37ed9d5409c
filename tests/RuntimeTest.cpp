#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

namespace fs::rt {
namespace {

TEST(Runtime, Placeholder) {
  NullPlatform platform;
  Runtime rt(platform);
  EXPECT_EQ(rt.now(), 0);
}

}  // namespace
}  // namespace fs::rt
