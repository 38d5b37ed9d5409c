#include "screens/career/NameEntry.h"

#include "platform/Cat.h"
#include "screens/players/DraftScreen.h"

namespace fs {

namespace {
// Whether a name holds anything but spaces.
bool hasSign(const std::string& name) { return name.find_first_not_of(" \t") != std::string::npos; }
}  // namespace

NameEntry::NameEntry(App& app, std::function<void()> onClosed)
    : Screen(app, kNode), ggb(noticeBox()), onClosed_(std::move(onClosed)) {
  text("title", tr("name.title"), 180, 110, 600, 40, look::kTitle, rt::Align::Center);
  text("hint", tr("name.hint"), 180, 160, 600, 30, look::kBody, rt::Align::Center).color =
      look::kSecondary;

  // The name field inside its frame.
  auto& frame = make<rt::Node>("zdmcbox");
  frame.panel = look::kFieldLook;
  frame.setBounds(250, 220, 460, 52);
  frame.mouseEnabled = false;
  // The hint stands in the field until the first tap, and again whenever the
  // field is empty; it is drawn as a hint, never as typed text.
  placeholder_ = &text("placeholder", tr("name.tapHere"), 262, 230, 436, 44, look::kHeading,
                       rt::Align::Center);
  placeholder_->color = look::kSecondary;
  zdmc = &text("zdmc", tr("name.tapHere"), 262, 230, 436, 44, look::kHeading, rt::Align::Center);
  zdmc->color = look::kSecondary;
  zdmc->editable = true;
  zdmc->mouseEnabled = true;
  zdmc->wrap = false;
  zdmc->maxChars = 16;
  zdmc->onTap([this] { zdmcFun(); });
  zdmc->onSubmit = [this] {
    if (qd->visible) qdFun();
  };
  // How much of the 16 characters the name uses; at the limit, typing stops.
  count_ = &text("count", "", 250, 276, 460, 22, look::kBody, rt::Align::Right);
  count_->color = look::kSecondary;

  // "确定" shows once the field holds a name.
  qd = &button("qd", tr("ui.confirm"), 400, 310, 160, 52);
  qd->visible = false;
  qd->onTap([this] { qdFun(); });

  watch([this] { frameFun(); });
}

void NameEntry::zdmcFun() {
  if (firstTapDone_ || draftCompleted_) return;
  firstTapDone_ = true;
  zdmc->text.clear();
  zdmc->color = look::kText;
}

void NameEntry::qdFun() {
  // One draft per name entry: none while it is open, none after it completed.
  if (gmdy != nullptr || draftCompleted_) return;
  const std::string name = zdmc->text;
  if (!hasSign(name)) {
    ggb.notice(tr("name.onlySpaces"), tr("ui.ok"));
    return;
  }
  ggb.ask(
      tr("name.check", {{"name", name}}), tr("ui.ok"),
      [this, name] {
        career_.ZDMC = name;
        auto& draft = make<DraftScreen>(app_);
        gmdy = &draft;
        draft.onCompleted = [this] {
          draftCompleted_ = true;
          gmdy = nullptr;
          if (app_.onCareerFounded) app_.onCareerFounded();
          // Handed over: nothing here takes a tap until the screen closes.
          mouseChildren = false;
        };
      },
      tr("ui.cancel"), [this] { zdmc->text.clear(); });
}

void NameEntry::frameFun() {
  if (firstTapDone_) qd->visible = !zdmc->text.empty();
  placeholder_->visible = firstTapDone_ && zdmc->text.empty();
  const std::size_t used = rt::codePoints(zdmc->text);
  setText(*count_, firstTapDone_ ? tr("name.count", {{"used", std::to_string(used)},
                                                     {"most", std::to_string(zdmc->maxChars)}})
                                 : std::string());
  count_->color = used >= zdmc->maxChars ? look::kWarning : look::kSecondary;
  if (career_.heroArr.size() == 5 && draftCompleted_) {
    stopWatching();
    career_.gogogo = 1;
    if (onClosed_) onClosed_();
    closeScreen();
  }
}

}  // namespace fs
