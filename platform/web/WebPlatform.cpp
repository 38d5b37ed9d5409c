#include "platform/web/WebPlatform.h"

#include <cmath>

#include "platform/render/Click.h"
#include "platform/web/Page.h"

namespace fs::web {

namespace {
constexpr int kSoundRate = 44100;
}

void WebPlatform::setView(double cssWidth, double cssHeight, double pixelRatio) {
  ratio_ = pixelRatio > 0 ? pixelRatio : 1;
  device_ = render::letterbox(static_cast<float>(std::round(cssWidth * ratio_)),
                              static_cast<float>(std::round(cssHeight * ratio_)));
  if (inputRect_) placeInput();
}

rt::Rect WebPlatform::stageRectToCss(const rt::Rect& r) const {
  const auto k = static_cast<float>(ratio_);
  return rt::Rect{(device_.x + r.x * device_.scale) / k, (device_.y + r.y * device_.scale) / k,
                  r.w * device_.scale / k, r.h * device_.scale / k};
}

bool WebPlatform::cssToStage(double x, double y, float& sx, float& sy) const {
  if (device_.scale <= 0) return false;
  sx = static_cast<float>((x * ratio_ - device_.x) / device_.scale);
  sy = static_cast<float>((y * ratio_ - device_.y) / device_.scale);
  return true;
}

void WebPlatform::placeInput() {
  const rt::Rect css = stageRectToCss(*inputRect_);
  page::showInput(css.x, css.y, css.w, css.h, shownText_);
}

void WebPlatform::startTextInput(const rt::Rect& rect) {
  inputRect_ = rect;
  shownText_.clear();
  if (runtime_ != nullptr) {
    if (const rt::TextField* f = runtime_->focusedField()) shownText_ = f->text;
  }
  placeInput();
}

void WebPlatform::stopTextInput() {
  inputRect_.reset();
  page::hideInput();
}

void WebPlatform::inputChanged(const std::string& text) {
  if (runtime_ == nullptr) return;
  rt::TextField* f = runtime_->focusedField();
  if (f == nullptr) return;
  while (!f->text.empty()) runtime_->textBackspace();
  runtime_->textInput(text);
  // The element now holds what was typed; where the field kept less (cut at
  // its length), it is given the field's text, so both hold the same.
  shownText_ = text;
  syncInput();
}

void WebPlatform::syncInput() {
  if (!inputRect_ || runtime_ == nullptr) return;
  const rt::TextField* f = runtime_->focusedField();
  if (f == nullptr) {
    // The field went (its screen closed) or is hidden: the element goes with
    // it, so it neither takes taps meant for the stage nor keeps the keyboard up.
    stopTextInput();
    return;
  }
  if (f->text == shownText_) return;
  shownText_ = f->text;
  placeInput();
}

void WebPlatform::playSound(const std::string& name) {
  if (name != "didong") return;
  if (click_.empty()) click_ = render::clickSound(kSoundRate);
  page::playSamples(click_.data(), static_cast<int>(click_.size()), kSoundRate);
}

void WebPlatform::askDialog(const rt::DialogRequest& request,
                            std::function<void(const std::string&)> answered) {
  if (request.buttons.empty()) {
    if (answered) answered("");  // nothing to choose: answered at once, as a closed box is
    return;
  }
  dialog_.open(request, std::move(answered));
  std::string buttons;
  for (const std::string& b : request.buttons) {
    if (!buttons.empty()) buttons += '\n';
    buttons += b;
  }
  page::showDialog(request.title, request.message, buttons);
}

bool WebPlatform::answer(const std::string& label) {
  if (!dialog_.answer(label, [] { page::closeDialog(); })) return false;
  if (runtime_ != nullptr) runtime_->wake();
  return true;
}

bool WebPlatform::answerIndex(int index) {
  const std::optional<rt::DialogRequest>& open = dialog_.request();
  if (!open || index < 0 || static_cast<std::size_t>(index) >= open->buttons.size()) return false;
  return answer(open->buttons[static_cast<std::size_t>(index)]);
}

}  // namespace fs::web
