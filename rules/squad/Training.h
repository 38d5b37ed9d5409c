#pragma once
// The rules of a training week: the upgrade card's random attribute order,
// the chain of chance attempts that raises it, and applying it to one player.
// The end of the week is the season's (rules/season/Turnover.h). No display:
// the training screen `XLZR` shows what these say, and saves what they note
// in the change.
#include <array>
#include <cstdint>
#include <string>

#include "content/Texts.h"
#include "rules/career/Career.h"
#include "rules/career/Random.h"

namespace fs::training {

inline constexpr int kMostRises = 10;  // a full card raises ten attributes

// The thirty attribute numbers in the card's order: the first `rises` rise,
// the next one drops.
using Order = std::array<int, kAttributeCount>;

// The card's order, drawn once as the screen opens: a shuffle of 1 to 30.
Order drawOrder(Random& rng);

// The chance of success at attempt levels 2 to 9 is the training total out
// of this divisor; 0 for the levels without a draw.
int divisor(int level);
// The hint after an attempt at a level from 2 to 9: the integer part of
// (total / divisor) x 100, computed in double precision in that order.
std::string hintFor(std::int64_t total, int level);
// The squad's training total: training, work rate and ambition of every player.
std::int64_t total(const Career& c);

enum class Result {
  Success,  // the card rises by one more attribute
  Failure,  // the week's training is lost
  NoDraw,   // the card is full: the attempt only plays its clips
};

struct Attempt {
  Result result = Result::NoDraw;
  std::string hint;  // the success-rate line to show, in the original edition; empty when it stays
  bool remind = false;  // the first success of the career: the reminder is due
};

// One attempt at level `rises` (the card's rise count, 1 to 10). A success
// raises `rises`; the first success of the career sets `xlcs` and notes it.
Attempt attempt(Career& c, Random& rng, std::int32_t& rises, Changes& changed);

// The rise count in its range 1 to 10.
int risesOf(std::int32_t rises);

// A copy of the record with the card applied: the first `rises` attributes of
// the order +1, the next one -1. Nothing bounds the values but their type.
Player applied(const Player& p, const Order& order, int rises);
// The summary of an applied card, in an edition: the rises one after another, then the drop.
std::string summary(const Player& p, const Order& order, int rises,
                    text::Edition e = text::Edition::Original);
// Puts the trained record in its squad slot (1 to 5) and notes the squad.
// Returns false, and changes nothing, for a slot outside the squad.
bool apply(Career& c, int slot, Player trained, Changes& changed);

}  // namespace fs::training
