#include "screens/season/PairingsBoard.h"

#include <algorithm>
#include <cmath>

#include "platform/Cat.h"
#include "platform/runtime/Utf8.h"
#include "rules/season/Competition.h"

namespace fs {

namespace {

constexpr float kPad = 16;
constexpr float kTitleY = 14, kTitleH = 28;
constexpr float kWeekY = 44, kWeekH = 22;
constexpr float kRowsY = 70;  // the first row, inside the panel
constexpr float kRowH = 37, kRowGap = 2;
constexpr float kHintH = 22;
constexpr float kAboveBanner = 506;  // the banner advertisement takes the stage's bottom
constexpr float kTagW = 220;         // room for a team's text on either side of "vs"
constexpr float kTagSize = look::kHeading, kSmallestTag = look::kBody;

// A font size at which the text fits the width on one line: wide (Chinese)
// characters take a full em, others a little over half. A team name of
// sixteen wide characters is shrunk instead of running into "vs".
float fittingSize(const std::string& text, float width) {
  float ems = 0;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    i += std::max<std::size_t>(1, rt::decodeUtf8(text, i, cp));
    ems += cp >= 0x2E80 ? 1.0f : 0.6f;
  }
  if (ems * kTagSize <= width) return kTagSize;
  return std::max(kSmallestTag, std::floor(width / ems));
}

}  // namespace

PairsBoard::PairsBoard(App& app, const std::string& className, float footer)
    : Screen(app, className, false),
      title([this]() -> rt::TextField& {
        // The board covers the stage with a veil that takes every tap, and
        // its panel comes first so that everything else draws on it.
        picture = "veil";
        rt::addPanel(*this, "box", look::kPopupLook, 0, 0, kBoxW, 0);
        return rt::addText(*this, "title", "", 0, 0, kBoxW - 2 * kPad, kTitleH, look::kHeading);
      }()),
      week(rt::addText(*this, "week", "", 0, 0, kBoxW - 2 * kPad, kWeekH, look::kBody)),
      box_(*child("box")),
      hint_(rt::addText(*this, "hint", app.tr("ui.tapToContinue"), 0, 0, kBoxW - 2 * kPad, kHintH,
                        look::kCaption, rt::Align::Right)),
      footer_(footer) {
  week.color = look::kSecondary;
  hint_.color = look::kSecondary;
  for (int r = 0; r < kRows; ++r) {
    auto& stripe = rt::addPanel(*this, cat("row", r + 1),
                                rt::PanelLook{r % 2 == 0 ? look::kPanel : look::kStripe,
                                              look::kPanel, look::kSmallRadius, 0},
                                0, 0, kBoxW - 2 * kPad, kRowH);
    stripes_[static_cast<std::size_t>(r)] = &stripe;
    auto& left =
        rt::addText(*this, cat("a", r + 1), "", 0, 0, kTagW, kRowH, kTagSize, rt::Align::Right);
    auto& right = rt::addText(*this, cat("b", r + 1), "", 0, 0, kTagW, kRowH, kTagSize);
    left.wrap = right.wrap = false;
    // What the estimate below still leaves too wide is cut with "…".
    rt::fitted(left, kSmallestTag);
    rt::fitted(right, kSmallestTag);
    auto& vs = rt::addText(*this, cat("vs", r + 1), app.tr("board.vs"), 0, 0, 52, kRowH,
                           look::kBody, rt::Align::Center);
    vs.color = look::kSecondary;
    a[static_cast<std::size_t>(r)] = &left;
    b[static_cast<std::size_t>(r)] = &right;
  }
}

float PairsBoard::boxX() const { return (rt::kStageWidth - kBoxW) / 2; }

float PairsBoard::rowTop(int row) const {
  return box_.y + kRowsY + static_cast<float>(row - 1) * (kRowH + kRowGap);
}

float PairsBoard::footerTop() const { return rowTop(rows_ + 1) + 4; }

int PairsBoard::fill(int weekNumber, const char* heading) {
  const std::vector<competition::Pair> pairs = competition::pairs(career_, weekNumber);
  if (pairs.empty()) return 0;
  week_ = weekNumber;
  rows_ = static_cast<int>(pairs.size());
  // The panel holds the rows shown, the footer and the hint, in the middle of the stage.
  const float boxH =
      kRowsY + static_cast<float>(rows_) * (kRowH + kRowGap) + 4 + footer_ + kHintH + kPad;
  // Clear of the banner at the bottom of the stage.
  box_.setBounds(boxX(), std::max(8.0f, (kAboveBanner - boxH) / 2), kBoxW, boxH);
  const float x = box_.x + kPad;
  title.setBounds(x, box_.y + kTitleY, kBoxW - 2 * kPad, kTitleH);
  week.setBounds(x, box_.y + kWeekY, kBoxW - 2 * kPad, kWeekH);
  hint_.setBounds(x, box_.y + boxH - kPad - kHintH + 4, kBoxW - 2 * kPad, kHintH);

  const bool qualifier = competition::leagueOf(weekNumber) == competition::League::Qualifier;
  const int round = qualifier ? weekNumber / 2 : weekNumber - 21;
  title.text = app_.tr(qualifier ? "board.qualifierRound" : "board.groupRound",
                       {{"round", std::to_string(round)}, {"rounds", qualifier ? "9" : "15"}});
  week.text =
      app_.tr("board.week", {{"week", std::to_string(weekNumber)}, {"heading", app_.tr(heading)}});

  // A row: the left team right-aligned up to "vs", the right team after it,
  // with room at both ends for the results board's winner markers.
  const float centre = box_.x + kBoxW / 2;
  for (int r = 1; r <= kRows; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    const bool shown = r <= rows_;
    rt::TextField& left = *a[i];
    rt::TextField& right = *b[i];
    rt::Node& vs = *child(cat("vs", r));
    stripes_[i]->visible = left.visible = right.visible = vs.visible = shown;
    if (!shown) {
      // Rows 6 to 8 of a qualifier week stay empty.
      left.text.clear();
      right.text.clear();
      continue;
    }
    const float top = rowTop(r);
    stripes_[i]->setBounds(x, top, kBoxW - 2 * kPad, kRowH);
    // Texts sit in the middle of their row: a line of 20 is about 28 high.
    left.setBounds(centre - 26 - kTagW, top + 5, kTagW, kRowH - 5);
    right.setBounds(centre + 26, top + 5, kTagW, kRowH - 5);
    vs.setBounds(centre - 26, top + 11, 52, kRowH - 11);
    const competition::Pair& p = pairs[i];
    left.text = app_.shown(p.left);
    right.text = app_.shown(p.right);
    left.fontSize = fittingSize(p.left, kTagW);
    right.fontSize = fittingSize(p.right, kTagW);
    // A smaller text moves down to stay in the middle of the row.
    left.y += (kTagSize - left.fontSize) * 0.7f;
    right.y += (kTagSize - right.fontSize) * 0.7f;
    // Row 1 is the user's match, in our colour.
    left.color = r == 1 ? look::kAccent : look::kText;
    right.color = look::kText;
    stripes_[i]->panel->border = r == 1 ? look::kAccent : look::kPanel;
    stripes_[i]->panel->borderWidth = r == 1 ? 1.0f : 0.0f;
  }
  return rows_;
}

PairingsBoard::PairingsBoard(App& app) : PairsBoard(app, kNode, 0) {}

bool PairingsBoard::creat() {
  // The week being opened: the opponent's tag becomes `dsmc` for the match.
  if (competition::openWeek(career_).empty()) return false;
  return fill(career_.dqz, "board.pairings") > 0;
}

}  // namespace fs
