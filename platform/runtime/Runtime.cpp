#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace fs::rt {

namespace {
// Quiet frame ticks in a row before the runtime rests, at the least. A
// listener may only raise a flag that an earlier listener reads on the next
// tick, so a change handed on through the career can take a tick per listener
// to show: the runtime waits as many quiet ticks as it has listeners.
constexpr std::size_t kFewestQuietTicks = 2;

Micros frameTime(std::int64_t n) { return n * 1'000'000 / kFramesPerSecond; }

// The last frame that falls at or before a time.
std::int64_t lastFrameBy(Micros time) {
  std::int64_t n = std::max<Micros>(0, time) * kFramesPerSecond / 1'000'000;
  while (n > 0 && frameTime(n) > time) --n;
  while (frameTime(n + 1) <= time) ++n;
  return n;
}
}  // namespace

double easeInOutCubic(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

Runtime::Runtime(Platform& platform) : platform_(platform), root_(std::make_unique<Node>("stage")) {
  root_->root_ = this;
  root_->w = kStageWidth;
  root_->h = kStageHeight;
}

Runtime::~Runtime() {
  // Destroy the scene before the queues its nodes may refer to.
  timers_.clear();
  listeners_.clear();
  tweens_.clear();
  graveyard_.clear();
  root_.reset();
}

Micros Runtime::nextFrameTime() const { return frameTime(frames_ + 1); }

bool Runtime::runNext(Micros time, bool watchStage) {
  const Micros frameAt = nextFrameTime();
  const bool timerFirst = !timers_.empty() && timers_.begin()->first.first < frameAt;
  const Micros next = timerFirst ? timers_.begin()->first.first : frameAt;
  if (next > time) return false;
  now_ = std::max(now_, next);
  if (timerFirst) {
    runTimer(timers_.begin());
    flushGraveyard();
  } else {
    ++frames_;
    frameTick();
    if (watchStage) checkStage();
  }
  return !exitCode_;
}

void Runtime::advanceTo(Micros time) {
  while (runNext(time, false)) {
  }
  now_ = std::max(now_, time);
}

void Runtime::runFrames(int n) {
  for (int i = 0; i < n && !exitCode_; ++i) advanceTo(nextFrameTime());
}

void Runtime::frameTick() {
  // One fixed order: frame listeners, timers due now, tweens, then destruction.
  // A listener added during the pass runs from the next pass on.
  std::vector<ListenerId> ids;
  ids.reserve(listeners_.size());
  for (const auto& [id, l] : listeners_) ids.push_back(id);
  for (ListenerId id : ids) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    if (it->second.alive.expired()) {
      listeners_.erase(it);
      continue;
    }
    if (!it->second.owner->onStage()) continue;
    auto fn = it->second.fn;  // the listener may remove itself
    fn();
    if (exitCode_) return;
  }
  while (!timers_.empty() && timers_.begin()->first.first <= now_) runTimer(timers_.begin());
  stepTweens();
  flushGraveyard();
}

Runtime::ListenerId Runtime::onFrame(const Node& owner, std::function<void()> fn, FrameUse use) {
  const ListenerId id = ++seq_;
  listeners_.emplace(id, Listener{&owner, owner.lifetime(), std::move(fn), use});
  stirred_ = true;  // it has not run yet
  return id;
}

void Runtime::offFrame(ListenerId id) { listeners_.erase(id); }

Runtime::TimerId Runtime::after(double ms, std::function<void()> fn, const Node* owner) {
  const TimerId id = ++seq_;
  const Micros due = now_ + static_cast<Micros>(std::llround(std::max(0.0, ms) * 1000.0));
  Timer t{due, id, std::move(fn), owner != nullptr,
          owner != nullptr ? owner->lifetime() : std::weak_ptr<void>{}};
  timers_.emplace(std::make_pair(due, id), std::move(t));
  timerKeys_.emplace(id, std::make_pair(due, id));
  return id;
}

void Runtime::cancel(TimerId id) {
  auto it = timerKeys_.find(id);
  if (it == timerKeys_.end()) return;
  timers_.erase(it->second);
  timerKeys_.erase(it);
}

void Runtime::runTimer(std::map<std::pair<Micros, std::uint64_t>, Timer>::iterator it) {
  Timer t = std::move(it->second);
  timers_.erase(it);
  timerKeys_.erase(t.seq);
  now_ = std::max(now_, t.due);
  stirred_ = true;
  if (t.owned && t.owner.expired()) return;
  t.fn();
}

void Runtime::tween(Node& node, TweenProp prop, float to, double ms, std::function<void()> done) {
  // A new tween of the same property replaces the running one.
  std::erase_if(tweens_, [&](const Tween& t) { return t.node == &node && t.prop == prop; });
  float from = 0;
  switch (prop) {
    case TweenProp::X:
      from = node.x;
      break;
    case TweenProp::Y:
      from = node.y;
      break;
    case TweenProp::Alpha:
      from = node.alpha;
      break;
    case TweenProp::ScaleX:
      from = node.scaleX;
      break;
    case TweenProp::ScaleY:
      from = node.scaleY;
      break;
  }
  tweens_.push_back(Tween{&node, node.lifetime(), prop, from, to, now_,
                          static_cast<Micros>(std::llround(std::max(0.0, ms) * 1000.0)),
                          std::move(done)});
}

void Runtime::stepTweens() {
  std::vector<std::function<void()>> finished;
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    if (it->alive.expired()) {
      it = tweens_.erase(it);
      continue;
    }
    const double t = it->duration <= 0 ? 1.0
                                       : static_cast<double>(now_ - it->start) /
                                             static_cast<double>(it->duration);
    const bool end = t >= 1.0;
    const float v =
        end ? it->to : it->from + static_cast<float>((it->to - it->from) * easeInOutCubic(t));
    Node& n = *it->node;
    switch (it->prop) {
      case TweenProp::X:
        n.x = v;
        break;
      case TweenProp::Y:
        n.y = v;
        break;
      case TweenProp::Alpha:
        n.alpha = v;
        break;
      case TweenProp::ScaleX:
        n.scaleX = v;
        break;
      case TweenProp::ScaleY:
        n.scaleY = v;
        break;
    }
    if (end) {
      if (it->done) finished.push_back(std::move(it->done));
      it = tweens_.erase(it);
    } else {
      ++it;
    }
  }
  if (!finished.empty()) stirred_ = true;  // what runs at a tween's end is like a timer
  for (auto& f : finished) f();
}

void Runtime::destroyLater(Node& node) {
  if (focused_ != nullptr) {
    for (const Node* at = focused_; at != nullptr; at = at->parent()) {
      if (at == &node) {
        focus(nullptr);
        break;
      }
    }
  }
  if (node.parent() == nullptr) return;
  graveyard_.push_back(node.parent()->detachChild(&node));
}

void Runtime::flushGraveyard() { graveyard_.clear(); }

namespace {
Node* hitIn(const Node& n, float x, float y) {
  if (!n.visible) return nullptr;
  if (n.mouseChildren) {
    const auto& kids = n.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (Node* hit = hitIn(**it, x, y)) return hit;
    }
  }
  if (n.mouseEnabled && n.hitsSelf() && n.stageBounds().contains(x, y)) {
    return const_cast<Node*>(&n);
  }
  return nullptr;
}
}  // namespace

Node* Runtime::hitTest(float x, float y) const {
  const auto& kids = root_->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (Node* hit = hitIn(**it, x, y)) return hit;
  }
  return nullptr;
}

void Runtime::press(float x, float y) {
  stirred_ = true;
  if (pressed_ != nullptr && !pressedAlive_.expired()) pressed_->pressed = false;
  pressed_ = hitTest(x, y);
  if (pressed_ != nullptr) pressed_->pressed = true;
  pressedAlive_ = pressed_ != nullptr ? pressed_->lifetime() : std::weak_ptr<void>{};
}

Node* Runtime::release(float x, float y) {
  stirred_ = true;
  Node* target = pressed_;
  const bool alive = !pressedAlive_.expired();
  if (target != nullptr && alive) target->pressed = false;
  pressed_ = nullptr;
  pressedAlive_.reset();
  if (target == nullptr || !alive || hitTest(x, y) != target) return nullptr;
  if (auto* field = dynamic_cast<TextField*>(target); field != nullptr && field->editable) {
    focus(field);
  } else {
    focus(nullptr);
  }
  const std::weak_ptr<void> targetAlive = target->lifetime();
  target->fireTap();
  flushGraveyard();
  // A handler may have closed the target's screen: never hand out a freed node.
  return targetAlive.expired() ? nullptr : target;
}

Node* Runtime::tap(float x, float y) {
  press(x, y);
  return release(x, y);
}

void Runtime::backKey() {
  stirred_ = true;
  if (onBackKey) onBackKey();
  flushGraveyard();
}

void Runtime::focus(TextField* field) {
  if (field == focused_ && (field == nullptr || !focusAlive_.expired())) return;
  if (focused_ != nullptr && !focusAlive_.expired()) focused_->focused = false;
  focused_ = field;
  focusAlive_ = field != nullptr ? field->lifetime() : std::weak_ptr<void>{};
  if (field != nullptr) {
    field->focused = true;
    platform_.startTextInput(field->stageBounds());
  } else {
    platform_.stopTextInput();
  }
}

TextField* Runtime::focusedField() const {
  if (focused_ == nullptr || focusAlive_.expired() || !focused_->shownOnStage()) return nullptr;
  return focused_;
}

void Runtime::textInput(const std::string& utf8) {
  stirred_ = true;
  if (TextField* f = focusedField()) f->typeText(utf8);
}

void Runtime::textBackspace() {
  stirred_ = true;
  if (TextField* f = focusedField()) f->backspace();
}

void Runtime::textSubmit() {
  stirred_ = true;
  TextField* f = focusedField();
  if (f == nullptr || !f->onSubmit) return;
  // A copy: the handler may close the screen that holds the field.
  auto submit = f->onSubmit;
  submit();
}

void Runtime::clearStage() {
  focus(nullptr);
  pressed_ = nullptr;
  timers_.clear();
  timerKeys_.clear();
  listeners_.clear();
  tweens_.clear();
  graveyard_.clear();
  stirred_ = true;
  while (!root_->children().empty()) root_->detachChild(root_->children().back().get()).reset();
}

DrawList Runtime::drawList() const {
  DrawList out;
  root_->emit(out, 0, 0, 1, 1, std::nullopt);
  return out;
}

bool Runtime::animating() const {
  return std::any_of(listeners_.begin(), listeners_.end(), [](const auto& entry) {
    const Listener& l = entry.second;
    return l.use == FrameUse::Animates && !l.alive.expired() && l.owner->onStage();
  });
}

bool Runtime::atRest() const {
  return !stirred_ && quietTicks_ >= std::max(kFewestQuietTicks, listeners_.size()) &&
         tweens_.empty() && !animating();
}

std::optional<Micros> Runtime::nextDue() const {
  std::optional<Micros> due;
  if (!timers_.empty()) due = timers_.begin()->first.first;
  if (!atRest()) due = std::min(due.value_or(nextFrameTime()), nextFrameTime());
  return due;
}

void Runtime::idleTo(Micros time) {
  for (;;) {
    if (atRest()) {
      // The frames up to `time`, or before the next timer, would change
      // nothing: they pass without a tick. A frame falling right on the timer
      // still ticks, so the timer runs inside it as advanceTo would run it.
      const bool timerDue = !timers_.empty() && timers_.begin()->first.first <= time;
      frames_ = std::max(
          frames_, timerDue ? lastFrameBy(timers_.begin()->first.first - 1) : lastFrameBy(time));
    }
    if (!runNext(time, true)) break;
  }
  now_ = std::max(now_, time);
}

void Runtime::checkStage() {
  // A tick is quiet when it left the stage as the last one drew it and nothing
  // but frame listeners ran since that one: its listeners then saw nothing new.
  DrawList now = drawList();
  const bool changed = now != checked_;
  if (changed) {
    checked_ = std::move(now);
    ++sceneVersion_;
  }
  quietTicks_ = changed || stirred_ ? 0 : quietTicks_ + 1;
  stirred_ = false;
}

}  // namespace fs::rt
