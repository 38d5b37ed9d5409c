#pragma once
// The review of a season: a panel over the screen that opens it with the
// season's places, playoff run, prize money and record, and its best players
// with their numbers. The hub opens the review of a season that has just
// ended (and one not yet seen at its next start); the Ranking List's seasons
// page opens any season's. Closed by `clo`, which notes a review as seen.
#include <cstddef>
#include <optional>

#include "rules/season/SeasonReview.h"
#include "screens/ui/Screen.h"

namespace fs {

class SeasonReviewScreen : public Screen {
 public:
  static constexpr const char* kNode = "SRV";  // its node name in the driver
  // `index`: the review's place in the career's reviews, noted as seen when
  // the screen closes; none for a season still being played (`soFar`) or one
  // the career keeps no review of.
  SeasonReviewScreen(App& app, const review::SeasonReview& shown, std::optional<std::size_t> index,
                     bool soFar = false);

  Button* clo = nullptr;  // closes the review

 private:
  void closeFun();

  std::optional<std::size_t> index_;
  bool closed_ = false;
};

}  // namespace fs
