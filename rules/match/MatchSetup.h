#pragma once
// Everything a match needs before its clock runs: the ten match cards, the opponent drawn from the
// league player pool and placed on positions, the opponent's tactic, the hero pools' new order and
// the user's draft of one hero and one individual tactic per position. Rules only: nothing here
// draws on screen, and every draw comes from the random source passed in.
//
// The match screen makes these calls in this order, and a match replays from its seed only when
// they keep it: `dsjlFun`, `setupMatch` (the screen makes its cards, which draw their portraits),
// `dszs`, `xwfun`; the press conference; at the tap on a team tactic `tddjFun`; then the draft
// (`TacticsDraft`) and `addgrzs`; at the tap on Start the mood texts and the engine
// (rules/match/MatchEngine.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Texts.h"
#include "rules/career/Career.h"
#include "rules/career/Random.h"
#include "rules/players/Player.h"

namespace fs::match {

inline constexpr int kLineup = 5;  // cards a side fields, positions 1 to 5

// Individual tactics, in the order of the dialog's buttons.
inline constexpr const char* kAsTheCarry = "As the carry";
inline constexpr const char* kFirstActor = "The first actor";
inline constexpr const char* kCover = "Cover";
inline constexpr const char* kTeamBattles = "team battles";
inline constexpr const char* kPush = "Push";
inline constexpr const char* kProtectTheCarry = "protect the carry";
inline constexpr std::array<const char*, 6> kIndividualTactics{
    kAsTheCarry, kFirstActor, kCover, kTeamBattles, kPush, kProtectTheCarry};

// Team tactics, in the order of the dialog's buttons (the user's choice has no further effect).
inline constexpr std::array<const char*, 4> kTeamTactics{"One carry", "Two carry", "Three carry",
                                                         "Fast Push"};

// The opponent's tactic table: row d-1 for the draw d (1 to 4) gives the individual tactic of
// positions 1 to 5 under team tactic `kTeamTactics[d-1]`.
inline constexpr std::array<std::array<const char*, kLineup>, 4> kOpponentTactics{{
    {kAsTheCarry, kFirstActor, kTeamBattles, kProtectTheCarry, kProtectTheCarry},
    {kAsTheCarry, kAsTheCarry, kFirstActor, kCover, kProtectTheCarry},
    {kAsTheCarry, kAsTheCarry, kTeamBattles, kFirstActor, kCover},
    {kAsTheCarry, kPush, kTeamBattles, kPush, kPush},
}};

// Championship places whose tag can be a playoff opponent, and the pool slot of place 0.
inline constexpr int kPlayoffPlaces = 15;
inline constexpr std::int32_t kFirstGroupSlot = 45;
inline constexpr std::int32_t kFirstPlayoffWeek = 37;  // from this week dsint follows the playoffs

// One match card: the record it shows and the individual tactic it plays.
struct Card {
  Player rec;        // the player's values as the card holds them (ours: trained, not the row)
  std::string grzs;  // `grzs`: the card's individual tactic, empty until set
  bool hasPlayer{};  // false for an own card whose lineup name matched no squad player
};
using Cards = std::array<Card, kLineup>;

// The hero pools `hero1`..`hero5` of `GAME`: pool p serves lineup position p.
using HeroPools = std::array<std::vector<std::string>, kLineup>;

// Everything the engine plays a match from.
struct MatchSetup {
  Cards A;                                        // `A1`..`A5`: ours, card p on lineup position p
  Cards B;                                        // `B1`..`B5`: the opponent's, in draw order
  std::array<int, kLineup> dswan{0, 1, 2, 3, 4};  // `dswan`: entry p-1 is the card (0..4) on p
  std::array<std::string, kLineup> Ahe1;          // `Ahe1`: our hero of lineup position p at p-1
  std::array<std::string, kLineup> Bhe1;          // `Bhe1`: the opponent's hero of card `B`k at k-1
  std::array<std::string, kLineup> dyzt;          // mood texts `dyzt1`..`dyzt5`, by lineup position
  text::Edition edition = text::Edition::Original;  // the edition the commentary is told in
};

// --- The opponent -------------------------------------------------------------------------

// The opponent slot s: below week 37 `dsint` as the hub reloaded it; from week 37 the place j
// (0 to 14) of the next playoff opponent (entry 0 of `tidsArr`) in the championship table gives
// 45 + 5j. A name outside the table's fifteen opponents, or no playoff opponent at all, keeps
// `dsint`.
std::int32_t opponentSlot(const Career& c);

// `creatds`: the record of pool entry s, the database row of id `zdArr`[s]. An entry outside the
// pool or an id without a row gives an empty player (empty name, all values 0, ability 0).
Player creatds(const std::vector<std::int32_t>& zdArr, std::int64_t s);

// `dsjlFun`: sets `dsint` to the opponent slot (it changes only from week 37 on) and fills `dsArr`
// with the five records of pool entries s to s+4, in this order, replacing what it held. Returns s.
std::int32_t dsjlFun(Career& c);
// The match is over once its result shows: the opponent's five records leave the career
// (`dsArr` is kept by no store key). A record panel opened after it shows the cards' own copies.
void releaseOpponent(Career& c);

// --- The cards ----------------------------------------------------------------------------

// Our cards: card p is the squad player whose name is `zrArr` entry p-1, with his squad record's
// values. A position without an entry or whose name matches no squad player is an empty card.
Cards ourCards(const Career& c);
// The opponent's cards: card k from `dsArr` entry k-1 (an empty player where the list is short).
Cards opponentCards(const std::vector<Player>& dsArr);

// Position ratings `dswz1`..`dswz5`: entry [p-1][k-1] is rating `wz`p of drawn player k.
using Ratings = std::array<std::array<std::int32_t, kLineup>, kLineup>;
Ratings dswz(const Cards& B);

// `dshuan`..`dshuan4`: the scan. For each position the candidate starts as drawn player 1, even
// when an earlier position took him; a later player replaces him only with a strictly higher
// rating and when no earlier position holds him. Two positions can thus name one player.
std::array<int, kLineup> dshuan(const Ratings& r);
// `bcfFun`: the repair, five times: k is the j of the last pair (i, j), i != j, of equal entries
// (0 when none), and entry k takes in turn each player index no entry holds.
void bcfFun(std::array<int, kLineup>& dswan);
// The position of opponent card k (0..4) under `dswan`: 1 to 5; 0 when no position names him.
int positionOfCard(const std::array<int, kLineup>& dswan, int k);

// `creat` as a rule: both rows of cards, the opponent's positions (scan and repair) and the mood
// texts as they stand. Heroes and tactics are empty until the calls below set them.
MatchSetup setupMatch(const Career& c);

// The opening notice around this week's opponent ("此轮对阵的对手是", the tag and
// "战队！请布置你的战术。" in the original edition). Below week 37 the opponent is `dsmc`, from
// week 37 the first playoff opponent (none: empty).
std::string openingNotice(const Career& c, text::Edition e = text::Edition::Original);

// The grade badge frame (1 "Copper" to 5 "Diamonds") of the squad player with this name, by his
// own squad slot in `herodjArr`; 0 when he is not in the squad or his grade is another text,
// which leaves the badge as it is.
int gradeFrame(const Career& c, std::string_view name);

// --- Tactics and heroes -------------------------------------------------------------------

// The draw of the opponent's tactic: a whole number from 1 to 4.
int drawOpponentTactic(Random& rng);
// `dszs`: the opponent card that plays position p gets row `row`'s tactic for p (1 to 4; any other
// row changes nothing).
void dszs(MatchSetup& m, int row);
// Both at once, the way the match screen builds: one draw, then the cards. Returns the row.
int dszs(MatchSetup& m, Random& rng);

// `randomizeArray`: reorders one hero pool at random in place (Fisher–Yates on the game's random
// source, one draw for each place from the last down to the second). Every hero keeps his place
// in the pool's membership; a hero listed twice stays listed twice.
void randomizeArray(std::vector<std::string>& pool, Random& rng);
// At the tap on a team tactic: pools 1 to 5 are reordered in turn, then opponent card k gets the
// first hero of pool k (an empty pool gives an empty name).
void tddjFun(MatchSetup& m, HeroPools& pools, Random& rng);

// The draft of the individual tactics dialog `GRZS`: for positions 1 to 5 in turn, one hero out
// of the first six of the position's pool, then one individual tactic. The cover hides the
// tactic buttons while a hero is to be picked and the hero buttons while a tactic is.
class TacticsDraft {
 public:
  enum class Phase { Hero, Tactic, Done };
  // Both are kept by reference: the setup receives the picks, the pools give the offers.
  TacticsDraft(MatchSetup& m, const HeroPools& pools) : m_(m), pools_(pools) {}

  Phase phase() const { return phase_; }
  int position() const { return position_; }  // 1 to 5; 6 once done
  bool coversTactics() const { return phase_ == Phase::Hero; }
  bool coversHeroes() const { return phase_ == Phase::Tactic; }
  // Hero button b (1 to 6) for the current position: the pool's b-th hero, empty past its end
  // (such a button does not react).
  std::string_view offer(int b) const;
  // `yxselFun`: a tap on hero button b. Picks the hero it shows; false when it does not react.
  bool yxselFun(int b);
  // `grdjFun`..`grdjFun4`: a tap on tactic button b (1 to 6). Makes it the position's tactic and
  // moves on; false when the tactic buttons are covered.
  bool grdjFun(int b);
  // Our individual tactics `grzs1`..`grzs5`, by position.
  const std::array<std::string, kLineup>& grzs() const { return grzs_; }

 private:
  MatchSetup& m_;
  const HeroPools& pools_;
  Phase phase_ = Phase::Hero;
  int position_ = 1;
  std::array<std::string, kLineup> grzs_;
};

// `addgrzs`: for each position p the own card whose player's name is `zrArr` entry p-1 gets
// tactic `grzs`[p-1]; an empty card gets none.
void addgrzs(MatchSetup& m, const std::vector<std::string>& zrArr,
             const std::array<std::string, kLineup>& grzs);

// `xwfun`: the press conference's lists: `am1` our cards' records, `am2` the opponent's, in card
// order, replacing any earlier match's.
void xwfun(ClassFields& cls, const MatchSetup& m);

}  // namespace fs::match
