// The screens' look and the render layer's palette keep the same values for
// every colour and type size they share, so a panel a screen draws matches
// the picture of the same role.
#include <gtest/gtest.h>

#include "platform/render/Palette.h"
#include "screens/ui/Look.h"

namespace fs {
namespace {

namespace pal = render::palette;

TEST(Look, SharedColoursAndSizesMatchThePalette) {
  struct Shared {
    const char* role;
    rt::Color screens, pictures;
  };
  const Shared colours[] = {
      {"background", look::kBackground, pal::kBackground},
      {"panel", look::kPanel, pal::kPanel},
      {"border", look::kBorder, pal::kBorder},
      {"raised", look::kRaised, pal::kRaised},
      {"text", look::kText, pal::kText},
      {"secondary", look::kSecondary, pal::kSecondary},
      {"accent", look::kAccent, pal::kAccent},
      {"opponent", look::kOpponent, pal::kOpponent},
      {"success", look::kSuccess, pal::kSuccess},
      {"failure", look::kFailure, pal::kFailure},
      {"warning", look::kWarning, pal::kWarning},
  };
  for (const Shared& c : colours) EXPECT_EQ(c.screens, c.pictures) << c.role;
  EXPECT_EQ(look::kCaption, pal::kSmall);
  EXPECT_EQ(look::kBody, pal::kBody);
  EXPECT_EQ(look::kHeading, pal::kHeading);
  EXPECT_EQ(look::kTitle, pal::kTitle);
  // A text field's own colour is the look's text colour.
  EXPECT_EQ(rt::TextField().color, look::kText);
}

}  // namespace
}  // namespace fs
