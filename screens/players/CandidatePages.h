#pragma once
// The pages of players on offer that the draft and the market's buy list
// share: ten cards a page, filled column by column from a list of database
// ids, with the page buttons shown only where there is a page to go to, and a
// line "Page 2 / 5". A card can carry a dim cover with a short line: what the
// screen says about him (already signed, out of reach and by how much).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/players/PlayerCard.h"
#include "screens/ui/App.h"
#include "screens/ui/Button.h"

namespace fs {

class CandidatePages {
 public:
  struct Layout {
    float scale;  // of the cards
    float top;    // of the first row
    float gap;    // between two columns
  };
  // What a card's cover says; empty for no cover.
  using Mark = std::function<std::string(const PlayerCard& card)>;

  // Builds the ten cards `card1`..`card10` (column by column, top then bottom)
  // and the page line `page` on the screen; the screen's own page buttons go
  // back and forth. A tap on a card runs `tapped`.
  CandidatePages(rt::Node& screen, App& app, Layout layout, Button& back, Button& forward,
                 std::function<void(const PlayerCard&)> tapped, Mark mark);

  // Shows the first page of these ids.
  void open(std::vector<std::int32_t> ids);
  void forwardFun();  // the next page
  void backFun();     // the previous page
  // Marks every shown card again (after the money changed).
  void remark();

  std::vector<std::int32_t> kArr;                   // the candidate ids, in order
  std::array<std::array<PlayerCard*, 2>, 5> Arr{};  // the cards by column and row
  std::int32_t Xint = 5;                            // columns of a page
  std::int32_t Yint = 2;                            // rows of a page
  std::int32_t sb = 0;  // index in kArr just after the last candidate of the page shown

 private:
  void fillPage(std::int32_t first);
  void showPage();
  void markCard(PlayerCard& card);

  Button& back_;
  Button& forward_;
  Mark mark_;
  rt::TextField* page_ = nullptr;
};

}  // namespace fs
