// The window's side of idling: it knows when it must be drawn again though the
// stage did not move, and it waits for events without taking them from pump.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/SdlWindow.h"
#include "platform/runtime/Runtime.h"

namespace fs::render {
namespace {

class WindowIdle : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<SdlWindow>();
    if (!window_->ok()) GTEST_SKIP() << "no SDL window: " << SDL_GetError();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { window_.reset(); }

  static void windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
  }

  std::unique_ptr<SdlWindow> window_;
};

TEST_F(WindowIdle, ExposedOrResizedWindowsAreDrawnAgain) {
  rt::Runtime runtime(*window_);
  EXPECT_TRUE(window_->needsRedraw());  // nothing shown yet
  window_->present(runtime.drawList());
  EXPECT_FALSE(window_->needsRedraw());

  struct Case {
    const char* what;
    SDL_WindowEventID id;
    bool redraw;
  };
  const Case cases[] = {
      {"exposed", SDL_WINDOWEVENT_EXPOSED, true},
      {"resized", SDL_WINDOWEVENT_SIZE_CHANGED, true},
      {"restored", SDL_WINDOWEVENT_RESTORED, true},
      {"shown", SDL_WINDOWEVENT_SHOWN, true},
      {"pointer entered", SDL_WINDOWEVENT_ENTER, false},
      {"focus gained", SDL_WINDOWEVENT_FOCUS_GAINED, false},
  };
  for (const Case& c : cases) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    windowEvent(c.id);
    EXPECT_TRUE(window_->pump(runtime));
    EXPECT_EQ(window_->needsRedraw(), c.redraw) << c.what;
    window_->present(runtime.drawList());
  }

  SDL_Event lost{};
  lost.type = SDL_RENDER_TARGETS_RESET;
  SDL_PushEvent(&lost);
  window_->pump(runtime);
  EXPECT_TRUE(window_->needsRedraw());
}

TEST_F(WindowIdle, WaitingLeavesTheEventForPump) {
  rt::Runtime runtime(*window_);
  int backs = 0;
  runtime.onBackKey = [&] { ++backs; };
  window_->waitForEvent(0);  // nothing queued: returns at once
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&key);
  window_->waitForEvent(std::nullopt);  // an event waits: no sleep
  window_->pump(runtime);
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace fs::render

namespace fs::render {
namespace {

TEST(WindowShape, ResizedWindowsKeepTheStageShapeAndAReadableSize) {
  struct Case {
    int w, h, oldW, oldH, wantW, wantH;
  };
  const Case cases[] = {
      {1600, 720, 1280, 720, 1600, 900},    // wider: the height follows
      {1280, 900, 1280, 720, 1600, 900},    // taller: the width follows
      {1920, 1080, 1280, 720, 1920, 1080},  // already 16:9
      {500, 300, 1280, 720, 800, 450},      // never below the smallest window
  };
  for (const Case& c : cases) {
    const auto [w, h] = stageShaped(c.w, c.h, c.oldW, c.oldH);
    EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace fs::render
