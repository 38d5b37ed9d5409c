#pragma once
// The browser back end: the page's text input element over a focused field,
// the click through the browser's audio, the page's own dialog, and the
// transform from the stage to the canvas that input and drawing share.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/runtime/PendingDialog.h"
#include "platform/runtime/Platform.h"
#include "platform/runtime/Runtime.h"

namespace fs::web {

class WebPlatform : public rt::Platform {
 public:
  void startTextInput(const rt::Rect& rect) override;
  void stopTextInput() override;
  void playSound(const std::string& name) override;
  void askDialog(const rt::DialogRequest& request,
                 std::function<void(const std::string&)> answered) override;

  // The runtime whose focused field the input element edits.
  void setRuntime(rt::Runtime* runtime) { runtime_ = runtime; }
  // The canvas: its size in CSS pixels and the device's pixels per CSS pixel.
  void setView(double cssWidth, double cssHeight, double pixelRatio);
  const render::Transform& deviceTransform() const { return device_; }
  double pixelRatio() const { return ratio_; }
  // A point of the canvas in CSS pixels on the stage.
  rt::Rect stageRectToCss(const rt::Rect& r) const;
  bool cssToStage(double x, double y, float& sx, float& sy) const;

  // The input element's text became `text`: the field takes it (cut as the
  // field cuts), and the element shows what the field kept.
  void inputChanged(const std::string& text);
  // Shows the field's text in the element after the game changed it, and
  // takes the element away once no field has the focus.
  void syncInput();
  bool inputShown() const { return inputRect_.has_value(); }

  // The open dialog, if any.
  const std::optional<rt::DialogRequest>& dialog() const { return dialog_.request(); }
  // Answers the open dialog with one of its labels, or with its button of
  // that index; false when none is open or it has no such button.
  bool answer(const std::string& label);
  bool answerIndex(int index);

 private:
  void placeInput();

  rt::Runtime* runtime_ = nullptr;
  render::Transform device_{1, 0, 0};
  double ratio_ = 1;
  std::optional<rt::Rect> inputRect_;  // the focused field on the stage
  std::string shownText_;              // what the element holds: last given or last typed
  std::vector<float> click_;
  rt::PendingDialog dialog_;
};

}  // namespace fs::web
