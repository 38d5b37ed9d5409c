/*
 * Builds the panel once in the constructor; after that only texts, visibility and button states
 * change. `messages_` is a newest-first copy of the archive and `first_` the index of its top row,
 * and fill() redraws the page from these two. Turning a page moves `first_`, and a tapped row is
 * mapped back to its message by adding `first_`. A watcher compares the career's archive with
 * `seen_` and rebuilds the list when they differ.
 */
#include "screens/season/MessageArchive.h"

#include <algorithm>

#include "rules/season/Inbox.h"

namespace fs {

namespace {

constexpr float kBoxX = 120, kBoxY = 36, kBoxW = 720, kBoxH = 468;
// Five rows end at 96 + 4 * 60 + 54 = 390 and the page buttons start at 404, so a sixth row would
// run under them.
constexpr float kRowX = 24, kRowY = 96, kRowW = kBoxW - 48, kRowH = 54, kRowGap = 6;
constexpr float kTurnY = kBoxH - 16 - 48, kTurnW = 140;

// A page's buttons take taps only where there is a page to turn to.
void offer(Button& b, bool can) {
  b.mouseEnabled = can;
  b.alpha = can ? 1.0f : 0.4f;
}

}  // namespace

MessageArchive::MessageArchive(App& app) : Screen(app, kNode, false), ggb_(noticeBox()) {
  // A veil over the hub takes every tap that misses the panel.
  veil("veil").visible = true;

  auto& box = make<rt::Node>("box");
  box.panel = look::kPopupLook;
  box.setBounds(kBoxX, kBoxY, kBoxW, kBoxH);
  box.onTap([] {});
  rt::addText(box, "title", app_.tr("inbox.title"), 24, 18, 400, 36, look::kTitle);
  rt::addText(box, "hint", app_.tr("inbox.hint"), 24, 60, 520, 22, look::kCaption).color =
      look::kSecondary;
  close = &box.make<Button>("close", app_.tr("inbox.close"), 120, 48);
  close->place(kBoxW - 24 - 120, 16);
  close->bind([this] { closeScreen(); });

  for (std::size_t r = 0; r < kRows; ++r) {
    auto& row =
        rt::addPanel(box, "msg" + std::to_string(r + 1),
                     rt::PanelLook{r % 2 == 0 ? look::kPanel : look::kStripe, look::kBorder,
                                   look::kSmallRadius, 1},
                     kRowX, kRowY + static_cast<float>(r) * (kRowH + kRowGap), kRowW, kRowH);
    row.mouseEnabled = true;
    // A tap on the preview text counts as a tap on the row, which holds the handler.
    row.mouseChildren = false;
    row.onTap([this, r] { readFun(r); });
    // Two lines of a message; a longer one is cut and read whole by a tap.
    rowTexts_[r] = &rt::fitted(
        rt::addText(row, "preview", "", 16, 5, kRowW - 32, kRowH - 8, look::kBody), look::kBody);
    rows_[r] = &row;
  }
  empty_ =
      &rt::addText(box, "empty", app_.tr("inbox.empty"), 24, kRowY + 16, kRowW, 48, look::kBody);
  empty_->color = look::kSecondary;

  newer = &box.make<Button>("newer", app_.tr("inbox.newer"), kTurnW, 48);
  newer->place(24, kTurnY);
  newer->bind([this] { turn(-1); });
  older = &box.make<Button>("older", app_.tr("inbox.older"), kTurnW, 48);
  older->place(kBoxW - 24 - kTurnW, kTurnY);
  older->bind([this] { turn(1); });
  page_ = &rt::addText(box, "page", "", 24 + kTurnW, kTurnY + 13, kBoxW - 48 - 2 * kTurnW, 22,
                       look::kBody, rt::Align::Center);

  // Taken together with the list, so the watcher's first check finds no difference and leaves the
  // page alone.
  seen_ = career_.readMessages;
  messages_ = inbox::newestFirst(career_);
  fill();
  watch([this] { frameFun(); });
}

void MessageArchive::frameFun() {
  // The contents are compared, not just the counts. Without this early return each check would
  // throw the user back to the first page.
  if (career_.readMessages == seen_) return;
  // A message the hub's reader let go just now: the list starts again at the newest.
  seen_ = career_.readMessages;
  messages_ = inbox::newestFirst(career_);
  first_ = 0;
  fill();
}

void MessageArchive::fill() {
  const std::size_t count = messages_.size();
  for (std::size_t r = 0; r < kRows; ++r) {
    const std::size_t at = first_ + r;
    rows_[r]->visible = at < count;
    rowTexts_[r]->text = at < count ? app_.shown(messages_[at]) : std::string();
  }
  empty_->visible = count == 0;
  // With 12 messages and `first_` at 10, `last` is min(12, 15) = 12: the page reads 11 to 12,
  // "older" is off and "newer" is on.
  const std::size_t last = std::min(count, first_ + kRows);
  page_->text = count == 0 ? std::string()
                           : app_.tr("inbox.page", {{"from", std::to_string(first_ + 1)},
                                                    {"to", std::to_string(last)},
                                                    {"count", std::to_string(count)}});
  offer(*newer, first_ > 0);
  offer(*older, last < count);
}

void MessageArchive::turn(int pages) {
  const std::size_t count = messages_.size();
  if (pages < 0) {
    // The index is unsigned, so it stops at 0 instead of wrapping round.
    first_ = first_ >= kRows ? first_ - kRows : 0;
  } else if (first_ + kRows < count) {
    first_ += kRows;
  }
  fill();
}

void MessageArchive::readFun(std::size_t row) {
  const std::size_t at = first_ + row;
  // A page that is not full has rows without a message.
  if (at >= messages_.size()) return;
  ggb_.setTitle(app_.tr("inbox.message", {{"number", std::to_string(at + 1)},
                                          {"count", std::to_string(messages_.size())}}));
  // The callback clears the title, so that this message's number does not stay on the notice box.
  ggb_.notice(app_.shown(messages_[at]), app_.tr("inbox.back"), [this] { ggb_.setTitle({}); });
}

}  // namespace fs
