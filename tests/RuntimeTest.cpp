#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cat.h"
#include "platform/runtime/Runtime.h"

namespace fs::rt {
namespace {

class RuntimeTest : public ::testing::Test {
 protected:
  Node& box(Node& parent, const std::string& name, float x, float y, float w, float h) {
    auto& n = parent.make<Node>(name);
    n.x = x;
    n.y = y;
    n.w = w;
    n.h = h;
    n.panel = PanelLook{};
    return n;
  }
  NullPlatform platform;
  Runtime rt{platform};
};

TEST_F(RuntimeTest, TapReachesTopmostNodeThatTakesTaps) {
  auto& back = box(rt.root(), "back", 0, 0, 960, 540);
  auto& button = box(back, "button", 100, 100, 100, 50);
  auto& label = back.make<TextField>("label", "hi");
  label.x = 100;
  label.y = 100;
  label.w = 100;
  label.h = 50;  // a label over the button takes no taps
  int taps = 0;
  button.onTap([&] { ++taps; });

  EXPECT_EQ(rt.tap(150, 120), &button);
  button.alpha = 0;  // transparent still takes taps
  EXPECT_EQ(rt.tap(150, 120), &button);
  EXPECT_EQ(taps, 2);

  button.mouseEnabled = false;
  EXPECT_EQ(rt.tap(150, 120), &back);
  button.mouseEnabled = true;
  back.mouseChildren = false;
  EXPECT_EQ(rt.tap(150, 120), &back);
  back.mouseChildren = true;
  back.visible = false;
  EXPECT_EQ(rt.tap(150, 120), nullptr);
}

TEST_F(RuntimeTest, ModalVeilBlocksTapsThatMissItsBox) {
  auto& screen = box(rt.root(), "screen", 0, 0, 960, 540);
  auto& under = box(screen, "under", 0, 0, 100, 100);
  auto& veil = box(screen, "veil", 0, 0, 960, 540);
  auto& ok = box(veil, "ok", 400, 250, 100, 40);
  int underTaps = 0;
  under.onTap([&] { ++underTaps; });
  EXPECT_EQ(rt.tap(50, 50), &veil);
  EXPECT_EQ(rt.tap(450, 260), &ok);
  veil.visible = false;
  EXPECT_EQ(rt.tap(50, 50), &under);
  EXPECT_EQ(underTaps, 1);
}

TEST_F(RuntimeTest, TapNeedsPressAndReleaseOnTheSameNode) {
  auto& a = box(rt.root(), "a", 0, 0, 100, 100);
  box(rt.root(), "b", 200, 0, 100, 100);
  int taps = 0;
  a.onTap([&] { ++taps; });
  rt.press(50, 50);
  EXPECT_TRUE(a.pressed);
  EXPECT_EQ(rt.release(250, 50), nullptr);
  EXPECT_FALSE(a.pressed);
  EXPECT_EQ(taps, 0);
}

TEST_F(RuntimeTest, ScreenThatClosesInItsOwnHandlerIsDestroyedAfterIt) {
  auto& screen = box(rt.root(), "screen", 0, 0, 960, 540);
  std::weak_ptr<void> alive = screen.lifetime();
  bool handlerFinished = false;
  screen.onTap([&] {
    rt.destroyLater(screen);
    EXPECT_FALSE(alive.expired());  // detached, not yet destroyed
    EXPECT_EQ(rt.root().child("screen"), nullptr);
    handlerFinished = true;
  });
  screen.onTap([&] { ADD_FAILURE() << "a detached screen's later handlers still ran"; });
  rt.tap(10, 10);
  EXPECT_TRUE(handlerFinished);
  EXPECT_TRUE(alive.expired());
}

TEST_F(RuntimeTest, TimersAndFramesRunInTimeOrderWithTheClockAtEachDueTime) {
  auto& owner = box(rt.root(), "owner", 0, 0, 10, 10);
  std::vector<std::string> log;
  rt.onFrame(owner, [&] { log.push_back(fs::cat("frame@", rt.now() / 1000)); });
  rt.after(3000, [&] {
    log.push_back(fs::cat("3s@", rt.now() / 1000));
    // Scheduled from inside a timer: timed from the due time, not from the jump's end.
    rt.after(500, [&] { log.push_back(fs::cat("3.5s@", rt.now() / 1000)); });
  });
  rt.after(10, [&] { log.push_back(fs::cat("10ms@", rt.now() / 1000)); });
  rt.advanceTo(5'000'000);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "10ms@10");
  EXPECT_EQ(log[1], "frame@16");
  auto pos = [&](const std::string& s) {
    return std::find(log.begin(), log.end(), s) - log.begin();
  };
  EXPECT_LT(pos("3s@3000"), static_cast<long>(log.size()));
  EXPECT_LT(pos("3.5s@3500"), static_cast<long>(log.size()));
  EXPECT_LT(pos("3s@3000"), pos("3.5s@3500"));
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.rfind("frame", 0) == 0; }),
            300);  // 5 s at 60 frames a second
  EXPECT_EQ(rt.now(), 5'000'000);
}

TEST_F(RuntimeTest, OwnedTimersAndListenersDieWithTheirNode) {
  auto& owner = box(rt.root(), "owner", 0, 0, 10, 10);
  int fired = 0;
  rt.after(
      100, [&] { ++fired; }, &owner);
  rt.onFrame(owner, [&] { ++fired; });
  rt.destroyLater(owner);
  rt.advanceBy(1'000'000);
  EXPECT_EQ(fired, 0);
}

TEST_F(RuntimeTest, ListenerAddedDuringAPassRunsFromTheNextPass) {
  auto& owner = box(rt.root(), "owner", 0, 0, 10, 10);
  int inner = 0;
  bool added = false;
  rt.onFrame(owner, [&] {
    if (!added) {
      added = true;
      rt.onFrame(owner, [&] { ++inner; });
    }
  });
  rt.runFrames(1);
  EXPECT_EQ(inner, 0);
  rt.runFrames(1);
  EXPECT_EQ(inner, 1);
}

TEST_F(RuntimeTest, TweenEasesInOutAndSnapsToItsEnd) {
  auto& n = box(rt.root(), "n", 0, 0, 10, 10);
  bool done = false;
  rt.tween(n, TweenProp::Y, 100, 200, [&] { done = true; });
  rt.advanceBy(100'000);
  EXPECT_NEAR(n.y, 50, 6);  // about half way at half time
  rt.advanceBy(50'000);
  EXPECT_GT(n.y, 75);  // the cubic curve is past three quarters at 75 %
  EXPECT_FALSE(done);
  rt.advanceBy(100'000);
  EXPECT_FLOAT_EQ(n.y, 100);
  EXPECT_TRUE(done);
  EXPECT_EQ(rt.activeTweens(), 0u);

  EXPECT_DOUBLE_EQ(easeInOutCubic(0.25), 4 * 0.25 * 0.25 * 0.25);
  EXPECT_DOUBLE_EQ(easeInOutCubic(0.5), 0.5);
  EXPECT_DOUBLE_EQ(easeInOutCubic(1.0), 1.0);

  rt.tween(n, TweenProp::Alpha, 0, 0);  // zero duration ends on the next tick
  rt.runFrames(1);
  EXPECT_FLOAT_EQ(n.alpha, 0);
}

TEST_F(RuntimeTest, FramesAreClampedToTheClip) {
  Node clip("clip");
  clip.totalFrames = 5;
  clip.gotoAndStop(3);
  EXPECT_EQ(clip.frame(), 3);
  clip.gotoAndStop(9);
  EXPECT_EQ(clip.frame(), 5);
  clip.gotoAndStop(0);
  EXPECT_EQ(clip.frame(), 1);
}

TEST_F(RuntimeTest, PathsFollowInstanceNames) {
  auto& a = box(rt.root(), "index", 0, 0, 10, 10);
  auto& b = box(a, "BEGIN", 0, 0, 10, 10);
  auto& c = b.make<TextField>("zdmc");
  EXPECT_EQ(rt.root().find("index/BEGIN/zdmc"), &c);
  EXPECT_EQ(rt.root().find("index/BEGIN/none"), nullptr);
  EXPECT_EQ(rt.root().find("index"), &a);
}

TEST(TextInput, KeepsPrintableCharactersWithinTheLimit) {
  struct Case {
    std::string typed;
    std::size_t limit;
    std::string kept;
  };
  const Case cases[] = {
      {"Team\tOne\n", 16, "TeamOne"},
      {"天下无双战队", 16, "天下无双战队"},
      {"abcdefghijklmnopqrstuvwxyz", 16, "abcdefghijklmnop"},
      {"龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍", 16, "龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍"},
      {"ok\xff\xfe", 16, "ok"},  // invalid bytes are dropped
      {"a\xe4\xb8", 16, "a"},    // a cut-off sequence is dropped
      {"\xc0\xaf", 16, ""},      // an overlong form is not a character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cleanText(c.typed, c.limit), c.kept) << c.typed;
  }
  TextField f("f");
  f.editable = true;
  f.typeText("队名");
  f.backspace();
  EXPECT_EQ(f.text, "队");  // backspace removes a whole character
  f.backspace();
  f.backspace();
  EXPECT_EQ(f.text, "");
}

}  // namespace
}  // namespace fs::rt
