#pragma once
// The rules of the transfer market: paying for a card grade upgrade, selling a
// squad player, the buy list, and buying a player in his place. No display:
// the market screen `ZHUI` shows what these say.
//
// Money is counted in whole tenths (rules/career/Money.h), so the funds keep
// one decimal.
//
// An exchange lands in the store whole or not at all. The sale changes the
// career in memory only; the purchase that must follow it notes the squad,
// the grades, the money and the league pool, and the market screen saves
// them in one flush. A game stopped
// between the two comes back as it was before the sale: the refund is never
// kept without the sale, and the squad is never stored one short.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/career/Career.h"
#include "rules/players/BuyList.h"

namespace fs::market {

inline constexpr int kSquadSize = 5;
// The card grade of squad index 0..4; "Copper" where the grade list is
// shorter than the squad, as a store without grades loads them.
std::string gradeOf(const Career& c, int index);

// ---- Upgrade branch ----

enum class Pay {
  CanPay,     // his transfer value is at most the funds: an attempt can be paid for
  NotEnough,  // his transfer value is above the funds
  TopGrade,   // the card has no grade above its own ("Diamonds"): no attempt can succeed
  NoPlayer,   // no squad player at that index
};

struct Payment {
  Pay outcome = Pay::NoPlayer;
  std::string grade;  // the slot's card grade now (huanStr of ZHUI)
  double price = 0;   // what an attempt costs: his transfer value, in tenths
};

// What one grade upgrade attempt of squad index 0..4 costs now, and whether
// it can be paid for. Changes nothing: the attempt itself pays (grade::attempt),
// in the same flush as its outcome.
Payment upgradePrice(const Career& c, int index);

// ---- New-players branch ----

// A player sold and not yet replaced. The market holds it until the purchase.
struct Sale {
  int index = 0;      // the squad index he left; the players behind moved up
  Player sold;        // his record as the squad held it, trained values and grade bonuses included
  std::string grade;  // his card grade, lost with the sale
  double funds = 0;   // transfer funds refunded: his transfer value, in tenths
  double wages = 0;   // wage budget refunded: his wage, in tenths
};

// Sells the player of squad index 0..4: his record and grade leave the
// squad, the players behind him move up one slot, and the funds and wages
// gain his transfer value and wage as the squad record held them. In memory
// only: the purchase stores the exchange. Null when no player is at the index.
std::optional<Sale> sell(Career& c, int index);

// The buy list (rules/players/BuyList.h): the players on sale, as in the draft.
std::vector<std::int32_t> buyList();
// Whether an id is on the buy list.
bool onBuyList(std::int32_t id);

bool inSquad(const Career& c, std::int32_t id);

// What the funds and the wage budget lack to buy a player now; both 0 when he
// can be afforded.
using buylist::Shortfall;
Shortfall shortfall(const Career& c, const Player& p);

enum class Buy {
  Bought,     // he joined as slot 5 at "Copper"; the exchange is stored
  NotEnough,  // the funds or the wage budget do not pay for him: nothing changed
  InSquad,    // he is one of the players still in the squad
  NoSale,     // no player was sold first, or the squad is already whole
  NotOnList,  // not a player of the buy list
};

struct Purchase {
  Buy outcome = Buy::NoSale;
  Player joined;  // the record that joined the squad
};

// Buys the player of a database record (as a fresh widget loaded it) after a
// sale: the funds and wages lose his fee and wage (tenths rule), a copy of the
// record with the user's team name joins as the last slot at "Copper", the
// sold player takes his place in the league pool, and the squad, grades,
// funds, wages and pool are noted in `changed`: with the sale's refund, the
// whole exchange for one flush. A refusal notes nothing.
Purchase buy(Career& c, const Sale& sale, const Player& record, Changes& changed);

// The league pool after a transfer: the sold player takes the place where the
// bought player plays, so each database player plays in one place only. The
// pool keeps its length; a player bought back, or one who plays nowhere in
// the pool, leaves it as it was, and an id that is not a player on sale is
// never put in.
void takePlace(std::vector<std::int32_t>& pool, std::int32_t sold, std::int32_t bought);

}  // namespace fs::market
