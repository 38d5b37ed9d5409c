#include "screens/season/ScheduleScreen.h"

#include <string>

#include "content/DayTexts.h"
#include "rules/match/MatchReport.h"
#include "rules/season/Calendar.h"
#include "screens/match/MatchReportScreen.h"

namespace fs {

namespace {
constexpr int kCells = ScheduleScreen::Xint * ScheduleScreen::Yint;
constexpr float kCellW = 94, kCellH = 64, kGap = 8;
constexpr float kGridX =
    (rt::kStageWidth - (ScheduleScreen::Xint * kCellW + (ScheduleScreen::Xint - 1) * kGap)) / 2;
constexpr float kGridY = 72;
constexpr double kSlideMs = 500;
constexpr float kPopupX = (rt::kStageWidth - DayPopup::kWidth) / 2;
constexpr float kPopupY = 150;

// A small legend entry: a day picture at a frame and its caption.
void legend(rt::Node& screen, const char* name, float x, int frame, const std::string& caption) {
  rt::addPicture(screen, name, "daycell", 6, x, 26, 30, 22).gotoAndStop(frame);
  auto& t =
      rt::addText(screen, std::string(name) + "Text", caption, x + 38, 27, 100, 22, look::kBody);
  t.wrap = false;
  t.color = look::kSecondary;
}
}  // namespace

bool ScheduleScreen::isMatchCell(int n, int groupRank) {
  // The rules apply in order, a later one overriding an earlier one.
  bool match = false;
  if (n % 2 == 0 && n < 20) {
    match = true;  // 1. the qualifier's even weeks
  } else {
    match = false;  // 2. every other week trains
  }
  if (n > kLastPlayoffWeek) match = false;  // 3. the rest weeks after the playoffs
  if (n >= 37 && n <= 39) match = false;    // 4. the weeks after the group
  if (n >= kFirstGroupWeek && n <= kLastGroupWeek) match = true;  // 5. the group
  // 6. The playoff weeks from the rank's first playoff week; rank 0 (or any
  // rank without a playoff place) changes nothing.
  const int first = firstPlayoffWeek(groupRank);
  if (first != 0 && n >= first && n <= kLastPlayoffWeek) match = true;
  return match;
}

ScheduleScreen::ScheduleScreen(App& app) : Screen(app, kNode) {
  // The heading, the legend and the close button along the top, then the weeks.
  text("title", tr("schedule.title"), kGridX, 18, 180, 36, look::kTitle);
  legend(*this, "legendTraining", 270, 1, tr("hub.training"));
  legend(*this, "legendMatch", 410, 2, tr("hub.match"));
  legend(*this, "legendNow", 550, 6, tr("schedule.thisWeek"));
  gb = &button("gb", tr("ui.closeZh"), 816, 14, 120, 48);
  gb->onTap([this] { guanbiFun(); });
  creat(career_.jhspm);
}

void ScheduleScreen::creat(int groupRank) {
  for (int row = 0; row < Yint; ++row) {
    for (int col = 0; col < Xint; ++col) {
      const int n = row * Xint + col + 1;
      auto& cell = make<ScheduleDay>(n, kCellW, kCellH, app_.edition);
      cell.x = kGridX + col * (kCellW + kGap);
      cell.y = kGridY + row * (kCellH + kGap);
      cell.setMatch(isMatchCell(n, groupRank));
      cell.visible = n <= kSeasonWeeks;
      cell.onTap([this, &cell] { dayFun(cell); });
      Arr[row][col] = &cell;
    }
  }
  // This week's marker: a ring over the current week's cell, read once like
  // the cells. It takes no taps, so the cell under it still does.
  auto& now = rt::addPicture(*this, "now", "daycell", 6, 0, 0, kCellW, kCellH);
  now.gotoAndStop(6);
  const int week = career_.dqz;
  now.visible = week >= 1 && week <= kSeasonWeeks;
  if (now.visible) {
    const ScheduleDay& cell = *Arr[(week - 1) / Xint][(week - 1) % Xint];
    now.x = cell.x;
    now.y = cell.y;
  }

  auto popup = std::make_unique<DayPopup>(app_.edition);
  popup->layer = layer::kPopup;  // on top of the viewer's cells
  rizhi_ = popup.get();
  spareRizhi_ = std::move(popup);
  rizhi_->onTap([this] { rizhiFun(); });
  static_assert(kCells == 54);
}

void ScheduleScreen::dayFun(const ScheduleDay& cell) {
  const int n = cell.Num;
  if (n >= 2 && n <= kLastQualifierWeek && n % 2 == 0) {
    rizhi_->fill(n, content::qualifierDayHeading(app_.edition),
                 content::qualifierDayText(app_.edition, shown(career_.lsJBa[n / 2 - 1])), 2);
  } else if (n >= kFirstGroupWeek && n <= kLastGroupWeek) {
    rizhi_->fill(n, content::groupDayHeading(app_.edition),
                 content::groupDayText(app_.edition, shown(career_.lsJBb[n - 22])), 2);
  } else {
    rizhi_->fill(n, content::trainingDayHeading(app_.edition),
                 content::trainingDayText(app_.edition), 1);
  }
  // A day of this season that was played opens its report.
  if (auto report = match::reportOf(career_, career_.season, n)) {
    rizhi_->offerReport(app_.tr("report.open"),
                        [this, r = std::move(*report)] { make<MatchReportScreen>(app_, r); });
  } else {
    rizhi_->offerReport({}, nullptr);
  }
  // The same week of the season before, whose reports are kept too.
  if (auto earlier = match::reportOf(career_, career_.season - 1, n)) {
    rizhi_->offerLastSeason(app_.tr("report.lastSeason"),
                            [this, r = std::move(*earlier)] { make<MatchReportScreen>(app_, r); });
  } else {
    rizhi_->offerLastSeason({}, nullptr);
  }
  // On top of the viewer, sliding in from the right.
  if (spareRizhi_) addChild(std::move(spareRizhi_));
  rizhi_->x = rt::kStageWidth;
  rizhi_->y = kPopupY;
  app_.rt.tween(*rizhi_, rt::TweenProp::X, kPopupX, kSlideMs);
}

void ScheduleScreen::rizhiFun() {
  if (rizhi_->parent() == this) spareRizhi_ = detachChild(rizhi_);
}

void ScheduleScreen::guanbiFun() { closeScreen(); }

}  // namespace fs
