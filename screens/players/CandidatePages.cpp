/*
 * Pages through a list of player ids on ten reusable cards: turning a page refills the same cards
 * instead of making new ones. open() builds the cards on its first call, stores the ids and shows
 * page one; the two button handlers then move the shared index sb and refill from it. Each filled
 * card is passed to the screen's mark callback, whose text decides whether the dim cover shows.
 * open() has to run before either page handler can do anything, since an empty list stops both.
 */
#include "screens/players/CandidatePages.h"

#include <algorithm>

#include "platform/Cat.h"
#include "screens/ui/Look.h"

namespace fs {

namespace {
// Must equal Xint * Yint, the slots fillPage() walks; otherwise paging would skip or repeat
// candidates.
constexpr int kPerPage = 10;
constexpr float kPortraitMiddle = 60;  // on the card, in its own units
// The page buttons, below the grid at either side.
constexpr float kBackX = 40, kForwardX = 760, kButtonsY = 470;

Button& pageButton(rt::Node& screen, const CandidatePages::PageButton& which, float x) {
  auto& b = screen.make<Button>(which.name, which.label);
  b.place(x, kButtonsY);
  b.visible = false;
  return b;
}

}  // namespace

CandidatePages::CandidatePages(rt::Node& screen, App& app, Layout layout, const PageButton& back,
                               const PageButton& forward,
                               std::function<void(const PlayerCard&)> tapped, Mark mark)
    : screen_(screen),
      app_(app),
      layout_(layout),
      back_(pageButton(screen, back, kBackX)),
      forward_(pageButton(screen, forward, kForwardX)),
      tapped_(std::move(tapped)),
      mark_(std::move(mark)) {
  back_.bind([this] { backFun(); });
  forward_.bind([this] { forwardFun(); });
}

void CandidatePages::buildCards() {
  const float cardW = PlayerCard::kWidth * layout_.scale,
              cardH = PlayerCard::kFullHeight * layout_.scale;
  // Centres the columns on the stage: five card widths and the four gaps between them are taken
  // from the stage width, and half the rest is the left margin.
  const float left =
      (rt::kStageWidth - (static_cast<float>(Xint) * cardW + (Xint - 1) * layout_.gap)) / 2;
  int n = 0;
  for (int col = 0; col < Xint; ++col) {
    for (int row = 0; row < Yint; ++row) {
      auto& card = screen_.make<PlayerCard>(cat("card", ++n), app_.rt, app_.rng);
      card.edition = app_.edition;
      card.scaleX = card.scaleY = layout_.scale;
      card.readableAt(layout_.scale);
      card.x = left + static_cast<float>(col) * (cardW + layout_.gap);
      card.y = layout_.top + static_cast<float>(row) * (cardH + 12);
      card.onTap([this, &card] { tapped_(card); });
      // The cover: the card dimmed, with what the screen says about him.
      auto& cover = card.make<rt::Node>("short");
      cover.panel = rt::PanelLook{look::kCover, look::kClear, look::kLargeRadius, 0};
      cover.setBounds(0, 0, PlayerCard::kWidth, PlayerCard::kFullHeight);
      // The cover takes no mouse input, so a covered card can still be tapped.
      cover.mouseEnabled = false;
      cover.mouseChildren = false;
      cover.visible = false;
      // At body size on the stage, whatever the card's scale; room for four
      // lines over the portrait (both shortfalls with their amounts).
      rt::addText(cover, "wz", "", 8, 14, PlayerCard::kWidth - 16, 104, card.xmtext.fontSize,
                  rt::Align::Center)
          .color = look::kWarning;
      card.visible = false;
      Arr[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = &card;
    }
  }
  // The page line between the two page buttons.
  page_ = &rt::addText(screen_, "page", "", back_.x + back_.w, back_.y + (back_.h - 24) / 2,
                       forward_.x - back_.x - back_.w, 24, look::kBody, rt::Align::Center);
  page_->color = look::kSecondary;
}

void CandidatePages::open(std::vector<std::int32_t> ids) {
  // page_ is set at the end of buildCards(), so it doubles as the sign that the cards exist; later
  // calls reuse them.
  if (page_ == nullptr) buildCards();
  kArr = std::move(ids);
  back_.visible = false;
  forward_.visible = static_cast<std::int32_t>(kArr.size()) > kPerPage;
  fillPage(0);
  sb = kPerPage;
  showPage();
}

void CandidatePages::forwardFun() {
  if (sb >= static_cast<std::int32_t>(kArr.size())) return;
  back_.visible = true;
  fillPage(sb);
  // sb moves by a whole page even when the last one is short: with 23 ids it goes 10, 20, 30, and
  // 30 >= 23 hides the forward button.
  sb += kPerPage;
  if (sb >= static_cast<std::int32_t>(kArr.size())) forward_.visible = false;
  showPage();
}

void CandidatePages::backFun() {
  if (sb <= kPerPage) return;
  forward_.visible = true;
  sb -= kPerPage;
  // After the step back sb is the end of the page wanted, so its start is one page lower: from 30,
  // sb becomes 20 and slots fill from index 10.
  fillPage(sb - kPerPage);
  if (sb <= kPerPage) back_.visible = false;
  showPage();
}

void CandidatePages::remark() {
  for (auto& column : Arr) {
    for (PlayerCard* card : column) {
      // Before the first open() the slots are still null, and hidden cards may hold a player from
      // an earlier page.
      if (card != nullptr && card->visible) markCard(*card);
    }
  }
}

void CandidatePages::fillPage(std::int32_t first) {
  std::int32_t k = first;
  for (int col = 0; col < Xint; ++col) {
    for (int row = 0; row < Yint; ++row, ++k) {
      PlayerCard& card = *Arr[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
      if (k >= 0 && k < static_cast<std::int32_t>(kArr.size())) {
        card.dh = kArr[static_cast<std::size_t>(k)];
        card.GEI();
        card.visible = true;
        // Marked last, so that the callback sees the new player on the card.
        markCard(card);
      } else {
        card.visible = false;
      }
    }
  }
}

void CandidatePages::showPage() {
  // Rounds up: 23 ids give 32 / 10 = 3 pages. As sb is the page's end, sb / kPerPage counts from
  // 1, which is why callers update sb first. One page or none leaves the line blank.
  const auto pages = (static_cast<std::int32_t>(kArr.size()) + kPerPage - 1) / kPerPage;
  page_->text = pages > 1 ? app_.tr("draft.page", {{"page", std::to_string(sb / kPerPage)},
                                                   {"pages", std::to_string(pages)}})
                          : std::string();
}

void CandidatePages::markCard(PlayerCard& card) {
  rt::Node* cover = card.child("short");
  auto* why = cover != nullptr ? dynamic_cast<rt::TextField*>(cover->child("wz")) : nullptr;
  if (why == nullptr) return;
  why->text = mark_ ? mark_(card) : std::string();
  cover->visible = !why->text.empty();
  // The lines stand in the middle of the portrait, however many there are
  // (a line of the game's font is about 1.2 times its size high).
  const auto lines = static_cast<float>(std::count(why->text.begin(), why->text.end(), '\n') + 1);
  // At font size 20, two lines start at 60 - 24 = 36; five would reach 0 and are held at 4.
  why->y = std::max(4.0f, kPortraitMiddle - lines * why->fontSize * 1.2f / 2);
}

}  // namespace fs
