#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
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

// The idle clock of a window: a label that a polling listener rewrites from a
// value, as a screen rewrites its texts from the career.
class IdleClockTest : public RuntimeTest {
 protected:
  IdleClockTest() : label(rt.root().make<TextField>("label", "")) {
    rt.onFrame(
        label,
        [this] {
          ++polls;
          lastPoll = rt.now();
          label.text = value;
        },
        Runtime::FrameUse::Polls);
  }
  // Runs the idle clock until it rests, a frame at a time; false if it never does.
  bool settle() {
    for (int k = 0; k < 60 && !rt.atRest(); ++k) rt.idleTo(rt.nextFrameTime());
    return rt.atRest();
  }
  TextField& label;
  std::string value = "before";
  int polls = 0;
  Micros lastPoll = -1;
};

TEST_F(IdleClockTest, RestsOnAStillStageAndWakesForTheNextTimer) {
  ASSERT_TRUE(settle());
  EXPECT_EQ(label.text, "before");
  EXPECT_EQ(rt.nextDue(), std::nullopt);  // nothing will ever be due by itself

  // Ten seconds of a still stage: no tick runs and nothing needs drawing, but
  // the clock and the frame count follow the real clock.
  const int pollsAtRest = polls;
  const std::uint64_t drawn = rt.sceneVersion();
  rt.idleTo(10'000'000);
  EXPECT_EQ(polls, pollsAtRest);
  EXPECT_EQ(rt.sceneVersion(), drawn);
  EXPECT_EQ(rt.now(), 10'000'000);
  EXPECT_EQ(rt.frameCount(), 600);

  // A timer wakes the clock at its due time; the text the listener rewrites
  // from what it changed shows, and the clock rests again a few ticks later.
  Micros ranAt = 0, polledBefore = 0;
  rt.after(500, [&] {
    ranAt = rt.now();
    polledBefore = lastPoll;
    value = "after";
  });
  EXPECT_EQ(rt.nextDue(), 10'500'000);
  rt.idleTo(12'000'000);
  EXPECT_EQ(ranAt, 10'500'000);
  EXPECT_EQ(polledBefore, 10'500'000);  // it falls on frame 630, whose listeners run first
  EXPECT_EQ(label.text, "after");
  EXPECT_EQ(rt.sceneVersion(), drawn + 1);
  EXPECT_TRUE(rt.atRest());
  EXPECT_LT(polls - pollsAtRest, 10);  // not the 90 frames of 1.5 s
  EXPECT_EQ(rt.frameCount(), 720);
  EXPECT_EQ(rt.now(), 12'000'000);
}

TEST_F(IdleClockTest, WhatMovesOrStirsKeepsTheFramesComing) {
  struct Case {
    const char* what;
    std::function<void()> stir;
    bool redraws;  // the stir changes what the stage shows
  };
  const Case cases[] = {
      {"a tap", [&] { rt.tap(5, 5); }, false},
      {"typing", [&] { rt.textInput("x"); }, false},
      {"the back key", [&] { rt.backKey(); }, false},
      {"a value set from outside",
       [&] {
         value = "outside";
         rt.wake();
       },
       true},
      {"a tween", [&] { rt.tween(label, TweenProp::X, 40, 200); }, true},
      {"a new polling listener",
       [&] {
         rt.onFrame(
             label, [] {}, Runtime::FrameUse::Polls);
       },
       false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(settle()) << c.what;
    const std::uint64_t drawn = rt.sceneVersion();
    c.stir();
    EXPECT_FALSE(rt.atRest()) << c.what;
    EXPECT_EQ(rt.nextDue(), rt.nextFrameTime()) << c.what;
    EXPECT_TRUE(settle()) << c.what << " never came to rest";
    EXPECT_EQ(rt.sceneVersion() != drawn, c.redraws) << c.what;
  }
  EXPECT_EQ(label.text, "outside");
  EXPECT_FLOAT_EQ(label.x, 40);

  // A listener that animates (the default) keeps every frame while its owner
  // is on the stage, and none once it is off it.
  const Runtime::ListenerId clip = rt.onFrame(label, [] {});
  rt.idleTo(rt.now() + 1'000'000);
  EXPECT_FALSE(rt.atRest());
  EXPECT_EQ(rt.nextDue(), rt.nextFrameTime());
  rt.offFrame(clip);
  const auto away = std::make_unique<Node>("away");  // on no stage
  rt.onFrame(*away, [] {});
  EXPECT_TRUE(settle());
}

TEST_F(IdleClockTest, AFlagHandedOnThroughListenersStillShows) {
  // A timer raises a flag that the last listener hands to the one before it,
  // and that one to the first, each read a tick later; only the first changes
  // the stage, two quiet ticks after the timer.
  bool raised = false, handed = false, handedAgain = false;
  auto& shown = rt.root().make<TextField>("shown", "");
  rt.onFrame(
      shown,
      [&] {
        if (handedAgain) shown.text = "handed on";
      },
      Runtime::FrameUse::Polls);
  rt.onFrame(
      shown,
      [&] {
        if (handed) handedAgain = true;
      },
      Runtime::FrameUse::Polls);
  rt.onFrame(
      shown,
      [&] {
        if (raised) handed = true;
      },
      Runtime::FrameUse::Polls);
  ASSERT_TRUE(settle());
  rt.after(100, [&] { raised = true; });
  rt.idleTo(rt.now() + 5'000'000);
  EXPECT_EQ(shown.text, "handed on");
}

TEST_F(IdleClockTest, WhileSomethingAnimatesItRunsWhatTheVirtualClockRuns) {
  // The same scene on two runtimes, one on the virtual clock, one on the idle
  // clock stepped in uneven real-time steps: with a clip playing they run the
  // same ticks and timers at the same times.
  auto scene = [](Runtime& r, std::vector<std::string>& log) {
    auto& clip = r.root().make<Node>("clip");
    r.onFrame(clip, [&] { log.push_back("frame@" + std::to_string(r.now())); });
    r.after(250, [&] {
      log.push_back("timer@" + std::to_string(r.now()));
      r.after(0, [&] { log.push_back("at once@" + std::to_string(r.now())); });
    });
    r.after(1000.0 / 60, [&] { log.push_back("on a frame@" + std::to_string(r.now())); });
  };
  NullPlatform otherPlatform;
  Runtime idle(otherPlatform);
  std::vector<std::string> virtualLog, idleLog;
  scene(rt, virtualLog);
  scene(idle, idleLog);
  rt.advanceTo(1'000'000);
  for (Micros t = 0; t < 1'000'000;) {
    t = std::min<Micros>(t + 7'300, 1'000'000);
    idle.idleTo(t);
  }
  EXPECT_EQ(idleLog, virtualLog);
  EXPECT_EQ(idle.frameCount(), rt.frameCount());
  EXPECT_EQ(idle.now(), rt.now());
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
