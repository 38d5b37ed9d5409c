/*
 * Lays a veil and a panel over the menu with one button per edition, and reports the outcome
 * through a single callback. Edition buttons, the close button and the veil all end in close,
 * which passes on the chosen edition or nothing; the language itself is not changed here.
 */
#include "screens/career/LanguageChoice.h"

#include <string>

namespace fs {

namespace {
constexpr float kBoxW = 440, kBoxH = 330;
constexpr float kBoxX = (rt::kStageWidth - kBoxW) / 2, kBoxY = 90;
constexpr float kChoiceW = 320, kChoiceH = 48, kChoiceGap = 14;
constexpr float kChoiceX = kBoxX + (kBoxW - kChoiceW) / 2;
// Three choices start at 170, 232 and 294 and the close button at 362, in a box ending at 420; a
// fourth would push that button out.
constexpr float kFirstChoiceY = kBoxY + 80;

// The id of an edition's name in the text table.
const char* nameId(text::Edition e) {
  switch (e) {
    case text::Edition::English:
      return "edition.english";
    case text::Edition::Chinese:
      return "edition.chinese";
    case text::Edition::Original:
      break;
  }
  return "edition.original";
}
}  // namespace

const char* LanguageChoice::buttonName(text::Edition e) {
  switch (e) {
    case text::Edition::English:
      return "english";
    case text::Edition::Chinese:
      return "chinese";
    case text::Edition::Original:
      break;
  }
  return "original";
}

LanguageChoice::LanguageChoice(App& app, std::function<void(std::optional<text::Edition>)> onClosed)
    : Screen(app, kNode, false), onClosed_(std::move(onClosed)) {
  auto& v = veil("veil");
  v.visible = true;
  v.onTap([this] { close(std::nullopt); });
  auto& box = rt::addPanel(*this, "box", look::kPopupLook, kBoxX, kBoxY, kBoxW, kBoxH);
  box.onTap([] {});  // a tap on the panel between its buttons changes nothing
  text("title", tr("menu.languageTitle"), kBoxX + look::kMargin, kBoxY + 24,
       kBoxW - 2 * look::kMargin, 32, look::kHeading, rt::Align::Center);
  float y = kFirstChoiceY;
  for (text::Edition e : text::kEditions) {
    // Six units wider than the button on each side, and deaf to taps so that they reach the
    // button.
    if (e == app.edition) {
      // The edition in use stands in an accent frame.
      rt::addPanel(*this, "current", look::kFrameLook, kChoiceX - 6, y - 6, kChoiceW + 12,
                   kChoiceH + 12)
          .mouseEnabled = false;
    }
    button(buttonName(e), tr(nameId(e)), kChoiceX, y, kChoiceW, kChoiceH).onTap([this, e] {
      close(e);
    });
    y += kChoiceH + kChoiceGap;
  }
  button("close", tr("ui.close"), kBoxX + (kBoxW - look::kButtonW) / 2, y + 6).onTap([this] {
    close(std::nullopt);
  });
}

void LanguageChoice::close(std::optional<text::Edition> chosen) {
  // Later taps are ignored, so the callback runs at most once.
  if (closed_) return;
  closed_ = true;
  app_.rt.playSound("didong");
  // Moved to a local first, so the call after closeScreen does not depend on this screen's
  // members.
  auto onClosed = std::move(onClosed_);
  closeScreen();
  if (onClosed) onClosed(chosen);
}

}  // namespace fs
