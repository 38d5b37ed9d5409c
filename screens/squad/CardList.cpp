/*
 * Shows a finished upgrade card as a grid of cells, built once and then refilled. The constructor
 * makes the nine cells and keeps pointers to them; fill() translates the labels and hands each
 * used cell its text and a marker frame. The cell's show() derives both the visible lamp and the
 * text colour from that frame, so the two cannot disagree.
 */
#include "screens/squad/CardList.h"

#include "platform/Cat.h"
#include "screens/squad/DrawPanel.h"
#include "screens/ui/Look.h"

namespace fs {

namespace {
// Three cells and two gaps take 878 by 182, which from (20, 44) ends at 898 by 226, inside the 920
// by 234 panel.
constexpr float kCellW = 286, kCellH = 54, kGap = 10, kTop = 44, kLeft = 20;
constexpr float kMarker = 30;

rt::Node& lampChild(rt::Node& parent, const char* name, int lampFrame) {
  auto& n = rt::addPicture(parent, name, "lamp", 5, 0, 0, kMarker, kMarker);
  n.gotoAndStop(lampFrame);
  return n;
}

// The marker clip: frame 1 shows the rise arrow, frame 2 the drop arrow.
rt::Node& marker(rt::Node& cell) {
  auto& m = cell.make<rt::Node>("aa", "marker");
  m.x = 14;
  m.y = (kCellH - kMarker) / 2;
  m.w = kMarker;
  m.h = kMarker;
  // The marker draws nothing itself. Its frame is a state that show() reads to pick one of the two
  // lamps.
  m.totalFrames = 2;
  m.mouseEnabled = false;
  lampChild(m, "up", 4);
  lampChild(m, "down", 5);
  return m;
}
}  // namespace

// The text starts at 56, clear of the marker that ends at 44, and stops 10 short of the cell's
// right edge.
CardListCell::CardListCell(std::string n)
    : Node(std::move(n), kNode),
      wz(rt::addText(*this, "wz", "", 56, (kCellH - 26) / 2, kCellW - 66, 28, look::kHeading)),
      aa(marker(*this)) {
  panel = rt::PanelLook{look::kRaised, look::kBorder, look::kSmallRadius, 1};
  w = kCellW;
  h = kCellH;
  wz.wrap = false;
  // Both lamps are visible when made, so this first call brings them in line with frame 1.
  show("", 1);
}

void CardListCell::show(const std::string& text, int markerFrame) {
  wz.text = text;
  aa.gotoAndStop(markerFrame);
  const bool drop = aa.frame() == 2;
  aa.child("up")->visible = !drop;
  aa.child("down")->visible = drop;
  wz.color = drop ? look::kFailure : look::kText;
}

CardList::CardList(text::Edition e) : Node(kNode, kNode), edition(e) {
  // Takes the draw panel's place and size exactly, so a change to those constants moves this list
  // as well.
  panel = look::kSheetLook;
  x = DrawPanel::kX;
  y = DrawPanel::kY;
  w = DrawPanel::kWidth;
  h = DrawPanel::kHeight;
  auto& hint = rt::addText(*this, "hint", text::get(e, "training.listHint"), kLeft, 12,
                           w - 2 * kLeft, 24, look::kBody);
  hint.color = look::kSecondary;
  hint.wrap = false;
  for (int i = 0; i < 9; ++i) {
    auto& cell = make<CardListCell>(cat("t", i + 1));
    // Column is i % 3 and row is i / 3: cell t6 has i = 5, so column 2 and row 1, at x 612 and y
    // 108.
    cell.x = kLeft + static_cast<float>(i % 3) * (kCellW + kGap);
    cell.y = kTop + static_cast<float>(i / 3) * (kCellH + kGap);
    cells[i] = &cell;
  }
}

void CardList::fill(const std::vector<std::string>& rises, const std::string& drop) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    CardListCell& cell = *cells[i];
    // An earlier fill with fewer rises may have hidden this cell.
    cell.visible = true;
    if (i < rises.size()) {
      cell.show(
          text::get(edition, "training.rise", {{"label", text::translate(edition, rises[i])}}), 1);
    } else if (i == rises.size()) {
      cell.show(text::get(edition, "training.drop", {{"label", text::translate(edition, drop)}}),
                2);
    } else {
      cell.visible = false;
    }
  }
}

}  // namespace fs
