#pragma once
// The founding draft: a new career buys its first five players within the
// budget of 25 in transfer funds and 5 in wages. The user browses the players
// on sale in pages of ten, opens any player's record and buys him; after the
// fifth purchase the draft writes the new career and closes.
#include <array>
#include <functional>
#include <vector>

#include "players/RecordPanel.h"
#include "players/ZHK.h"
#include "shell/Screen.h"

namespace fs {

class CRD : public Screen {
 public:
  explicit CRD(App& app);
  std::function<void()> onCompleted;  // called once the draft has written the new career

  rt::TextField* zhsx = nullptr;   // funds line
  rt::TextField* gzsx = nullptr;   // wage line
  rt::TextField* ygrdy = nullptr;  // squad line
  ANN* previous = nullptr;         // "Previous" page
  ANN* next = nullptr;             // "Next" page
  RecordPanel* nxuan = nullptr;    // the record panel of the chosen player: "Buy", "Close"
  GGB& ggb;                        // every notice of the draft

  std::vector<std::int32_t> kArr;            // the candidate ids, in order
  std::array<std::array<ZHK*, 2>, 5> Arr{};  // the grid by column and row
  std::int32_t Xint = 5;                     // columns of the grid
  std::int32_t Yint = 2;                     // rows of the grid
  std::int32_t sb = 0;      // index in kArr just after the last candidate of the page shown
  std::int32_t lsNum = 0;   // id of the player whose record panel is open
  std::int32_t yjrInt = 0;  // players bought so far

 private:
  void frameFun();
  void buildGrid();
  void fillPage(std::int32_t first);
  void nextFun();
  void previousFun();
  void cardFun(const ZHK& card);
  void buyFun();
  void resetFun();
  void complete();

  bool completed_ = false;
};

}  // namespace fs
