#include "screens/season/ResultsBoard.h"

#include "platform/Cat.h"
#include "rules/season/Competition.h"

namespace fs {

namespace {
constexpr float kFooterH = 48;  // the fans line: two lines of 16
constexpr float kMarkerW = 52, kMarkerH = 24;
}  // namespace

ResultsBoard::ResultsBoard(App& app, int week, const std::array<std::int32_t, 8>& results,
                           const std::string& fans)
    : PairsBoard(app, kNode, kFooterH),
      fszj(rt::addText(*this, "fszj", fans, 0, 0, kBoxW - 32, kFooterH, look::kBody)) {
  const int rows = fill(week, "board.results");
  const float left = boxX() + 24, right = boxX() + kBoxW - 24 - kMarkerW;
  for (int k = 1; k <= rows; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const bool leftWon = results[i] == 1;
    // The marker: a gold tag at the winner's end of the row.
    auto& marker = rt::addPanel(
        *this, cat("who", k), rt::PanelLook{look::kWarning, look::kWarning, look::kSmallRadius, 0},
        leftWon ? left : right, rowTop(k) + 6.5f, kMarkerW, kMarkerH);
    rt::addText(marker, "wz", app.tr("board.win"), 0, 2, kMarkerW, kMarkerH - 2, look::kBody,
                rt::Align::Center)
        .color = look::kBackground;
    who.push_back(&marker);
    // The loser's text dims; the user's name keeps our colour.
    rt::TextField& loser = leftWon ? *b[i] : *a[i];
    if (!(k == 1 && !leftWon)) loser.color = look::kSecondary;
    (leftWon ? *a[i] : *b[i]).color = k == 1 && leftWon ? look::kAccent : look::kText;
  }
  fszj.setBounds(boxX() + 16, footerTop(), kBoxW - 32, kFooterH);
  onTap([this] { closeScreen(); });
}

}  // namespace fs
