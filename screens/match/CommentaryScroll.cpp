/*
 * Moves the end of the view by kStep lines between the opening lines and the newest; arriving at
 * the newest turns following on, stopping short turns it off.
 */
#include "screens/match/CommentaryScroll.h"

#include <algorithm>

namespace fs {

void CommentaryScroll::setCount(int count) {
  count_ = std::max(count, 0);
  if (!following_ && end_ >= count_) following_ = true;
}

void CommentaryScroll::earlier() {
  const int from = end();
  end_ = std::max(std::min(from - kStep, count_), least());
  following_ = end_ >= count_;
}

void CommentaryScroll::later() {
  if (following_) return;
  end_ += kStep;
  following_ = end_ >= count_;
}

void CommentaryScroll::toStart() {
  end_ = least();
  following_ = end_ >= count_;
}

}  // namespace fs
