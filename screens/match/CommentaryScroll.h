#pragma once
// Scrolling a match's commentary: the report's and the running match's panel
// show a text that keeps its latest lines, so a view is told by the number of
// lines it ends on. While it follows the match, the view ends on the latest.

namespace fs {

// The commentary of a match seen a few lines at a time: which lines a text
// that keeps its latest lines shows, from the end of the match or scrolled
// back towards its start.
class CommentaryScroll {
 public:
  static constexpr int kStep = 4;  // lines an Earlier or Later moves by
  // `first`: the lines the view holds at the start of the match, which the
  // panel shows whole (the view never ends before them).
  explicit CommentaryScroll(int first) : first_(first) {}
  // The lines so far; while following, the view moves on with new ones.
  void setCount(int count);
  // The first `end` lines are shown, their last at the bottom of the view.
  int end() const { return following_ ? count_ : end_; }
  int count() const { return count_; }
  bool following() const { return following_; }
  bool canGoEarlier() const { return end() > least(); }
  bool canGoLater() const { return !following_; }
  void earlier();
  void later();
  // Back to the start of the match: its first lines.
  void toStart();

 private:
  int least() const { return first_ < count_ ? first_ : count_; }
  int first_;
  int count_ = 0;
  int end_ = 0;
  bool following_ = true;
};

}  // namespace fs
