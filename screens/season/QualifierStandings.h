#pragma once
// The standings boards on the hub. A board builds one row per team in the
// order of its team table (tag and points), sorts the rows by points and
// shows place 1 at the top, with each team's played, won and lost beside its
// points (rules/season/LeagueRecord.h): the one-column qualifier board in
// columns of their own, the two-column group board as won-lost. `lspm` is the qualifier board (the
// hub's `jfb1`); `lspmz` (screens/season/GroupStandings.h) is the championship board (the hub's
// `jfb2`).
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/Node.h"
#include "rules/season/League.h"
#include "rules/season/LeagueRecord.h"
#include "screens/ui/App.h"

namespace fs {

// The places of a board, as the league rules order them (rules/season/League.h).
using league::placeOrder;

// What both boards share: the place texts, the drawing and the refill.
class StandingsBoard : public rt::Node {
 public:
  // places: how many place rows the board holds; columns: 1 or 2 columns of rows.
  StandingsBoard(App& app, std::string name, std::string kind, int places, int columns);

  std::vector<rt::TextField*> paim;   // paim1..: the tag in place P is paim[P-1]
  std::vector<rt::TextField*> jifen;  // jifen1..: the points in place P are jifen[P-1]
  // Beside the points: on a one-column board played, won and lost of place P
  // (playedP, wonP, lostP); on a two-column board its won-lost (recordP).
  std::vector<rt::TextField*> played, won, lost, record;
  rt::TextField& title;  // the heading above the rows

  // The tag shown in place P (1-based), or an empty text for a place the board lacks.
  const std::string& placeTag(int place) const;
  // Rebuilds the board from the career; runs on every frame tick, shown or hidden.
  virtual void refresh() = 0;
  // While held, the board shows these points (the counters of the week just
  // played, in table order) instead of the career's, which a close may
  // already have cleared; release() goes back to the career's.
  void hold(const std::array<double, 16>& points) { held_ = points; }
  void release() { held_.reset(); }

 protected:
  // Fills places 1..tags.size() from the rows in table order, with the
  // competition's played, won and lost; places after them keep what they showed.
  void fill(std::span<const std::string> tags, std::span<const double> points,
            league::Competition which);
  // The points to show for a table: the held ones while the board is held.
  std::span<const double> shown(const league::Standings& table) const;

  App& app_;
  Career& career_;

 private:
  std::array<int, 16>
      order_{};  // scratch for the place order, kept to spare the tick an allocation
  std::array<league::TeamRecord, 16> record_{};  // scratch for the played, won and lost
  std::optional<std::array<double, 16>> held_;   // the points shown while held
};

class QualifierStandings : public StandingsBoard {
 public:
  static constexpr const char* kNode = "lspm";  // its node name in the driver
  QualifierStandings(App& app, std::string name = "jfb1");
  // The ten qualifier rows (lsJBa with zdjf1..zdjf10) while `Lsjb` is 1.
  void refresh() override;
};

}  // namespace fs
