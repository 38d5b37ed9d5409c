#pragma once
// The pages of players on offer that the draft and the market's buy list
// share: ten cards a page, filled column by column from a list of database
// ids, with the two page buttons below them shown only where there is a page
// to go to, and a line "Page 2 / 5" between them. A card can carry a dim cover
// with a short line: what the screen says about him (already signed, out of
// reach and by how much).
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
  // A page button: its node name and its label.
  struct PageButton {
    std::string name;
    std::string label;
  };
  // What a card's cover says; empty for no cover.
  using Mark = std::function<std::string(const PlayerCard& card)>;

  // Puts the two page buttons on the screen at once, hidden, `back` to the
  // previous page and `forward` to the next. The ten cards `card1`..`card10`
  // (column by column, top then bottom) and the page line `page` come with the
  // first open(), so that their portraits are drawn only once they show. A tap
  // on a card runs `tapped`.
  CandidatePages(rt::Node& screen, App& app, Layout layout, const PageButton& back,
                 const PageButton& forward, std::function<void(const PlayerCard&)> tapped,
                 Mark mark);
  // The buttons and cards react through this object: it stays where it was made.
  CandidatePages(const CandidatePages&) = delete;
  CandidatePages& operator=(const CandidatePages&) = delete;

  // Shows the first page of these ids.
  void open(std::vector<std::int32_t> ids);
  void forwardFun();  // the next page
  void backFun();     // the previous page
  // Marks every shown card again (after the money changed).
  void remark();

  Button& backButton() { return back_; }
  Button& forwardButton() { return forward_; }

  std::vector<std::int32_t> kArr;                   // the candidate ids, in order
  std::array<std::array<PlayerCard*, 2>, 5> Arr{};  // the cards by column and row
  std::int32_t Xint = 5;                            // columns of a page
  std::int32_t Yint = 2;                            // rows of a page
  std::int32_t sb = 0;  // index in kArr just after the last candidate of the page shown

 private:
  void buildCards();
  void fillPage(std::int32_t first);
  void showPage();
  void markCard(PlayerCard& card);

  rt::Node& screen_;
  App& app_;
  Layout layout_;
  Button& back_;
  Button& forward_;
  std::function<void(const PlayerCard&)> tapped_;
  Mark mark_;
  rt::TextField* page_ = nullptr;  // made with the cards
};

}  // namespace fs
