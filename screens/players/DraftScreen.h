#pragma once
// The founding draft: a new career buys its first five players within the
// budget of 25 in transfer funds and 5 in wages. The user browses the players
// on sale in pages of ten, opens any player's record and buys him; after the
// fifth purchase the draft writes the new career and closes.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "screens/players/CandidatePages.h"
#include "screens/players/PlayerCard.h"
#include "screens/players/RecordPanel.h"
#include "screens/ui/Screen.h"

namespace fs {

class DraftScreen : public Screen {
 public:
  static constexpr const char* kNode = "CRD";  // its node name in the driver
  explicit DraftScreen(App& app);
  std::function<void()> onCompleted;  // called once the draft has written the new career

  rt::TextField* zhsx = nullptr;   // funds line
  rt::TextField* gzsx = nullptr;   // wage line
  rt::TextField* ygrdy = nullptr;  // squad line
  Button* previous = nullptr;      // "Previous" page
  Button* next = nullptr;          // "Next" page
  RecordPanel* nxuan = nullptr;    // the record panel of the chosen player: "Buy", "Close"
  NoticeBox& ggb;                  // every notice of the draft

  std::int32_t lsNum = 0;   // id of the player whose record panel is open
  std::int32_t yjrInt = 0;  // players bought so far

 private:
  void frameFun();
  void buildGrid();
  std::string leftText() const;
  // What a card of the grid says: signed already, or what the money lacks.
  std::string markFun(const PlayerCard& card) const;
  void cardFun(const PlayerCard& card);
  void buyFun();
  void resetFun();
  void complete();

  bool completed_ = false;
  // The grid of players on sale: ten cards a page, from the intro's Ok on,
  // with the page buttons from the start (made in the constructor, in place).
  std::optional<CandidatePages> pages_;
  rt::TextField* left_ = nullptr;  // what is left to spend, on the record panel
};

}  // namespace fs
