#pragma once
// The rules of the founding draft: which players are on sale, what a purchase
// costs and when it is refused, the reset, and the completion that writes the
// new career. No display: the draft screen `CRD` shows what these say.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/career/Career.h"

namespace fs::draft {

inline constexpr int kSquadSize = 5;

// The ids on sale: the buy list (rules/players/BuyList.h), as the market has it.
std::vector<std::int32_t> candidates();

bool inSquad(const Career& c, std::int32_t id);

enum class Outcome {
  Bought,       // the player joined; funds and wages were paid in tenths
  FeeTooHigh,   // his fee is 25 or more: never affordable in the draft
  WageTooHigh,  // his wage is 5 or more
  BothTooHigh,  // both
  NoBalance,    // what is left does not pay for him
  Failure,      // the payment went below zero: everything was reset
  SquadFull,    // five are bought: the draft is complete
};

struct Purchase {
  Outcome outcome = Outcome::SquadFull;
  double funds = 0;  // transfer funds after the purchase
  double wages = 0;  // wage budget after the purchase
};

// These rules change the career and note in `changed` what the store must
// take; the draft screen saves it in one flush.

// Buys the player of `record` (his team already set to the user's name). On a
// purchase the record joins the squad as a copy, in memory only: nothing of
// the new squad is stored before the completion, so nothing is noted. On a
// failure the draft resets.
Purchase buy(Career& c, const Player& record, Changes& changed);

// The draft's reset: funds 25, wages 5, no squad; the stored squad removed.
void reset(Career& c, Changes& changed);

// The text of the message each bought player leaves in the queue.
std::string joinMessage(const Career& c, const Player& p);

// The completion after the fifth purchase: the messages queued, the legends in
// the bought players' places of the league pool, the fans of the five added;
// notes the squad, money, fans, messages, pool and name, so that the new
// career lands in one flush, whole or not at all.
void complete(Career& c, Changes& changed);

}  // namespace fs::draft
