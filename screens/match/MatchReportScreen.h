#pragma once
// The report of one played match: when and in which competition it was
// played, against whom and how it ended, the gaps and morale at the end, both
// lineups with their heroes, tactics and numbers, and the whole commentary a
// few lines at a time. Opened on the screen the player asked from (the result
// box, the schedule's day popup); closing it goes back there.
#include <array>
#include <functional>
#include <string>

#include "rules/match/MatchReport.h"
#include "screens/match/CommentaryScroll.h"
#include "screens/ui/Screen.h"

namespace fs {

class MatchReportScreen : public Screen {
 public:
  static constexpr const char* kNode = "BSBG";  // its node name in the driver
  MatchReportScreen(App& app, match::MatchReport report, std::function<void()> closed = {});

  const match::MatchReport& report() const { return report_; }
  Button* gb = nullptr;             // "Close"
  Button* tabLineups = nullptr;     // the lineups page
  Button* tabCommentary = nullptr;  // the commentary page
  rt::Node* lineups = nullptr;      // the page of both lineups and their numbers
  rt::Node* commentary = nullptr;   // the page of the commentary
  rt::TextField* lines = nullptr;   // the commentary's lines shown
  Button* earlier = nullptr;
  Button* later = nullptr;
  rt::TextField* where = nullptr;  // which line the view reaches

 private:
  void buildLineup(rt::Node& page, const std::string& name, float x, const std::string& team,
                   const std::array<match::ReportPlayer, match::kLineup>& five, bool ours);
  void showPage(bool showLineups);
  void showLines();
  void guanbiFun();

  match::MatchReport report_;
  std::function<void()> closed_;
  CommentaryScroll scroll_;
};

// The heading of a report: season, week and competition.
std::string reportHeading(const App& app, const match::MatchReport& r);

}  // namespace fs
