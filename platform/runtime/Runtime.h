#pragma once
// The display runtime: one object owns the stage, the clock, the timer queue,
// the frame listeners, the tweens and the input. Time comes from the clock the
// application advances: the real clock in the game, a virtual one in tests and
// in the driver. Ticks, taps and timers run one at a time, in time order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Node.h"
#include "platform/runtime/Platform.h"

namespace fs::rt {

using Micros = std::int64_t;

inline constexpr int kStageWidth = 960;
inline constexpr int kStageHeight = 540;
inline constexpr int kFramesPerSecond = 60;

enum class TweenProp { X, Y, Alpha, ScaleX, ScaleY };

// Ease-in-out cubic over t in [0, 1].
double easeInOutCubic(double t);

class Runtime {
 public:
  explicit Runtime(Platform& platform);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Node& root() { return *root_; }
  const Node& root() const { return *root_; }
  Platform& platform() { return platform_; }

  // Clock. Frame n falls at n / 60 s.
  Micros now() const { return now_; }
  std::int64_t frameCount() const { return frames_; }
  // Runs every frame tick and timer due up to `time`, in order, then sets the clock to it.
  void advanceTo(Micros time);
  void advanceBy(Micros delta) { advanceTo(now_ + delta); }
  // Runs exactly n frame ticks (and the timers between them).
  void runFrames(int n);
  Micros nextFrameTime() const;

  // Frame listeners run on every frame tick while their owner is on the stage.
  // What a listener does decides whether a back end on the real clock may rest:
  // one that animates moves things by the clock and needs every frame; one
  // that polls (a screen rewriting its texts from the career) only mirrors
  // what taps, timers, tweens and animations changed.
  enum class FrameUse { Animates, Polls };
  using ListenerId = std::uint64_t;
  ListenerId onFrame(const Node& owner, std::function<void()> fn,
                     FrameUse use = FrameUse::Animates);
  void offFrame(ListenerId id);

  // One-shot timers and delayed calls; with an owner they die with it.
  using TimerId = std::uint64_t;
  TimerId after(double ms, std::function<void()> fn, const Node* owner = nullptr);
  void cancel(TimerId id);
  std::size_t pendingTimers() const { return timers_.size(); }

  // Tweens a property of a node from its value now to `to` over ms; done runs at the end.
  void tween(Node& node, TweenProp prop, float to, double ms, std::function<void()> done = {});
  std::size_t activeTweens() const { return tweens_.size(); }

  // Detaches a node now and destroys it when the current tick or tap has finished.
  void destroyLater(Node& node);

  // Input. A tap is a press and a release on the same node; the target is
  // captured on press. Returns the node the tap reached, or null (also when the
  // tap closed the screen it belongs to).
  Node* hitTest(float x, float y) const;
  void press(float x, float y);
  Node* release(float x, float y);
  Node* tap(float x, float y);
  void backKey();
  std::function<void()> onBackKey;
  // Typing goes to the focused editable text field.
  void textInput(const std::string& utf8);
  void textBackspace();
  // The Enter key: the focused field's onSubmit, when it has one.
  void textSubmit();
  TextField* focusedField() const;

  void playSound(const std::string& name) { platform_.playSound(name); }

  // Program exit with an exit code, asked for by the game.
  void requestExit(int code) { exitCode_ = code; }
  std::optional<int> exitCode() const { return exitCode_; }

  DrawList drawList() const;
  // Destroys every node on the stage and every timer, listener and tween.
  void clearStage();

  // Resting, for a back end on the real clock. Taps, keys, typing, timers, the
  // ends of tweens and new listeners stir the game; frame listeners that poll
  // only mirror what those changed. The runtime is at rest once enough frame
  // ticks in a row after the last stir left the stage drawn as before (one
  // for each listener, two at the least), while no tween runs and no listener
  // animates: a frame tick then would change nothing, so the back end may
  // sleep until the next timer or input.
  bool atRest() const;
  // When the runtime next has work: the next frame (or an earlier timer)
  // while it is not at rest, else the next timer; none while only polling
  // listeners wait for something to change.
  std::optional<Micros> nextDue() const;
  // Runs the clock to `time` as advanceTo does, except that the frame ticks
  // falling while the runtime is at rest are left out (the frame count still
  // follows the clock). The stage is checked after every frame tick it runs.
  void idleTo(Micros time);
  // Counts the changes of the drawn stage that idleTo's checks found: a back
  // end draws again when it moved.
  std::uint64_t sceneVersion() const { return sceneVersion_; }
  // Something outside the runtime's own calls changed the game (a dialog
  // answered later, a value set from outside): the runtime leaves its rest.
  void wake() { stirred_ = true; }

 private:
  struct Timer {
    Micros due;
    std::uint64_t seq;
    std::function<void()> fn;
    bool owned;
    std::weak_ptr<void> owner;
  };
  struct Listener {
    const Node* owner;
    std::weak_ptr<void> alive;
    std::function<void()> fn;
    FrameUse use;
  };
  struct Tween {
    Node* node;
    std::weak_ptr<void> alive;
    TweenProp prop;
    float from, to;
    Micros start, duration;
    std::function<void()> done;
  };

  void frameTick();
  void runTimer(std::map<std::pair<Micros, std::uint64_t>, Timer>::iterator it);
  void stepTweens();
  void flushGraveyard();
  void focus(TextField* field);
  bool animating() const;
  void checkStage();
  // Runs whichever comes first by `time`, a due timer or the next frame tick
  // (watching the stage for rest when asked); false when neither is due or
  // the game asked to end.
  bool runNext(Micros time, bool watchStage);

  Platform& platform_;
  std::unique_ptr<Node> root_;
  Micros now_ = 0;
  std::int64_t frames_ = 0;
  std::uint64_t seq_ = 0;
  std::map<std::pair<Micros, std::uint64_t>, Timer> timers_;
  std::map<TimerId, std::pair<Micros, std::uint64_t>> timerKeys_;
  std::map<ListenerId, Listener> listeners_;
  std::vector<Tween> tweens_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::weak_ptr<void> pressedAlive_;
  Node* pressed_ = nullptr;
  std::weak_ptr<void> focusAlive_;
  TextField* focused_ = nullptr;
  std::optional<int> exitCode_;
  // Resting: the stage as the last check drew it and its version, whether
  // anything but a frame tick ran since that check, and the quiet ticks since.
  DrawList checked_;
  std::uint64_t sceneVersion_ = 0;
  bool stirred_ = true;
  std::size_t quietTicks_ = 0;
};

}  // namespace fs::rt
