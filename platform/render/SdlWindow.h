#pragma once
// The desktop back end: a resizable SDL window that shows the 960x540 stage
// letterboxed at the window's real pixel density, turns mouse, touch and keys
// into the runtime's input, opens the input method for text fields, plays the
// game's click and shows native message boxes.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/Painter.h"
#include "platform/runtime/Platform.h"
#include "platform/runtime/Runtime.h"

namespace fs::render {

// The smallest window at which the stage's smallest texts stay readable.
inline constexpr int kMinWidth = 800, kMinHeight = 450;
// Whether an SDL renderer is OpenGL drawn on the processor (llvmpipe and its
// kind): such a renderer costs more than SDL's own software one.
bool drawsOnTheProcessor(SDL_Renderer* renderer);

// A window size with the stage's 16:9 shape after the user resized from the
// old size to this one: the side that moved the most leads; never below the
// smallest window.
std::pair<int, int> stageShaped(int width, int height, int oldWidth, int oldHeight);

class SdlWindow : public rt::Platform {
 public:
  // Opens the window (1280x720, "Fivestack"). ok() says whether it worked.
  SdlWindow();
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_; }

  // Hands every pending event to the runtime; false once the window is asked to close.
  bool pump(rt::Runtime& runtime);
  // Sleeps until an event waits or timeoutMs has passed (without a timeout,
  // until an event); the event stays queued for pump.
  void waitForEvent(std::optional<int> timeoutMs);
  // Whether the window must be drawn again though the stage did not move: it
  // was exposed, resized or lost its renderer's picture since the last present.
  bool needsRedraw() const { return redraw_; }
  // Draws one frame of the draw list and shows it.
  void present(const rt::DrawList& list);

  void startTextInput(const rt::Rect& rect) override;
  void stopTextInput() override;
  void playSound(const std::string& name) override;
  void askDialog(const rt::DialogRequest& request,
                 std::function<void(const std::string&)> answered) override;

  // The folder the game keeps its store in, created by SDL; empty if there is none.
  static std::string storeFolder();

  // The click the game plays on taps, as mono float samples at `rate` (Click.h).
  static std::vector<float> clickSound(int rate);

 private:
  // Window coordinates (as events give them) to stage units.
  bool toStage(float wx, float wy, float& sx, float& sy) const;
  void openAudio();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  bool videoStarted_ = false;
  bool audioTried_ = false;
  bool audioStarted_ = false;
  SDL_AudioDeviceID audio_ = 0;
  int audioRate_ = 44100;
  std::vector<float> click_;
  std::optional<SDL_FingerID> finger_;  // the finger whose press is held
  bool redraw_ = true;                  // nothing shown yet
  int shapedW_ = 1280, shapedH_ = 720;  // the window size last given the stage shape
};

}  // namespace fs::render
