#pragma once
// The words of a match as the engine and the match screen read them from the
// text table (content/texts/MatchTexts.cpp): the commentary line of every
// event kind, the tails the event rules put at its end, the lanes, the side
// words, the mood bands, the closing lines and the result texts.
//
// A line is a template. Its slots are filled by the match engine; everything else is literal and
// joined without added spaces:
//   {M}    the match minute, in decimal
//   {S}    the side word of the acting side ("We" or "Opponent")
//   {O}    the side word of the other side
//   {A}    the actor text: the acting card's name and its hero
//   {T}    the target text, built the same way from the target card
//   {C}    the text of a helping card of the other side (the rescuer or the cover)
//   {L}    the lane name
//   {B}    the sentence of a mood band
//   {tail} the tail that the event's rule chose
// Every edition holds the same slots, in the order its language needs.
#include <array>
#include <string>
#include <string_view>

#include "content/Texts.h"

namespace fs::content {

// A text of the table in an edition as it stands, its slots unfilled; empty
// for an id the table lacks. The view stays valid for the whole run.
std::string_view words(text::Edition e, std::string_view id);

inline constexpr int kEventKinds = 9;  // kinds 1 to 9 of the match clock

// The pending line of kind 1 to 9; the line of kind 7 (a quiet minute) is empty, and so is the
// template of any other number.
std::string_view eventLine(int kind, text::Edition e = text::Edition::Original);

// Lane 1 to 5; empty for any other number.
std::string_view laneName(int lane, text::Edition e = text::Edition::Original);

// The ids of the tails the event rules choose.
namespace tail {
inline constexpr std::string_view kRescue = "match.tail.rescue";
inline constexpr std::string_view kCover = "match.tail.cover";
inline constexpr std::string_view kKill = "match.tail.kill";
inline constexpr std::string_view kKillFailed = "match.tail.killFailed";
inline constexpr std::string_view kKillerKilled = "match.tail.killerKilled";
inline constexpr std::string_view kInitiationKill = "match.tail.initiationKill";
inline constexpr std::string_view kInitiationMiss = "match.tail.initiationMiss";
inline constexpr std::string_view kInitiatorKilled = "match.tail.initiatorKilled";
inline constexpr std::string_view kFightWon = "match.tail.fightWon";
inline constexpr std::string_view kFightLost = "match.tail.fightLost";
inline constexpr std::string_view kBossSpotted = "match.tail.bossSpotted";
inline constexpr std::string_view kBossKilled = "match.tail.bossKilled";
inline constexpr std::string_view kTowerFalls = "match.tail.towerFalls";
inline constexpr std::string_view kPushRepelled = "match.tail.pushRepelled";
inline constexpr std::string_view kMood = "match.mood.tail";
// A tower push told in one of the jungles happens on the lane beside it.
inline constexpr std::string_view kPushLaneForNokhar = "match.pushlane.nokhar";
inline constexpr std::string_view kPushLaneForSolvane = "match.pushlane.solvane";
}  // namespace tail

// The side words, and a card as the commentary names it: its player's name
// and his hero ("{name}`s{hero}" in the original edition), or the hero alone
// for a card without a player.
inline constexpr std::string_view kSideWeId = "match.side.we";
inline constexpr std::string_view kSideOpponentId = "match.side.opponent";
std::string actorText(text::Edition e, std::string_view name, std::string_view hero);

// The original edition's words, as the rules tests and the bench compare the lines.
inline const std::string_view kPushLaneForNokhar =
    words(text::Edition::Original, tail::kPushLaneForNokhar);
inline const std::string_view kPushLaneForSolvane =
    words(text::Edition::Original, tail::kPushLaneForSolvane);
inline const std::string_view kSideWe = words(text::Edition::Original, kSideWeId);
inline const std::string_view kSideOpponent = words(text::Edition::Original, kSideOpponentId);
inline const std::string_view kTailRescue = words(text::Edition::Original, tail::kRescue);
inline const std::string_view kTailCover = words(text::Edition::Original, tail::kCover);
inline const std::string_view kTailKill = words(text::Edition::Original, tail::kKill);
inline const std::string_view kTailKillFailed = words(text::Edition::Original, tail::kKillFailed);
inline const std::string_view kTailKillerKilled =
    words(text::Edition::Original, tail::kKillerKilled);
inline const std::string_view kTailInitiationKill =
    words(text::Edition::Original, tail::kInitiationKill);
inline const std::string_view kTailInitiationMiss =
    words(text::Edition::Original, tail::kInitiationMiss);
inline const std::string_view kTailInitiatorKilled =
    words(text::Edition::Original, tail::kInitiatorKilled);
inline const std::string_view kTailFightWon = words(text::Edition::Original, tail::kFightWon);
inline const std::string_view kTailFightLost = words(text::Edition::Original, tail::kFightLost);
inline const std::string_view kTailBossSpotted = words(text::Edition::Original, tail::kBossSpotted);
inline const std::string_view kTailBossKilled = words(text::Edition::Original, tail::kBossKilled);
inline const std::string_view kTailTowerFalls = words(text::Edition::Original, tail::kTowerFalls);
inline const std::string_view kTailPushRepelled =
    words(text::Edition::Original, tail::kPushRepelled);
inline const std::string_view kMoodTail = words(text::Edition::Original, tail::kMood);

// Mood bands of a mood event: the mood texts a band holds, the gain it gives our side (both gaps
// alike; negative is a loss) and its sentence. The last band, none, holds every text the others
// do not.
struct MoodBand {
  const char* name;                  // good, very good, bad, very bad, none
  std::array<const char*, 6> moods;  // the mood texts of the band; unused places are null
  int gain;                          // gain for our side on both gaps, before the drift
  std::string_view textId;           // the id of its sentence in the text table
  const char* text;                  // the sentence in the original edition
  // The sentence after the side word and the actor text, in an edition.
  std::string_view in(text::Edition e) const { return words(e, textId); }
};
inline constexpr int kMoodBands = 5;
const std::array<MoodBand, kMoodBands>& moodBands();
// The band of a mood text: the first band that lists it, else the band none.
const MoodBand& moodBand(std::string_view mood);

// A stored mood text as an edition names it: the original edition shows it
// as stored; the others show their word for it, or the text as stored when
// it is none the game gives.
std::string moodWord(std::string_view stored, text::Edition e);

// The end of a match: result rows 1 to 8 of the outcome, each with the line that closes the
// commentary (after a line break) and the text of the result box. Empty outside 1 to 8.
std::string_view closingLine(int row, text::Edition e = text::Edition::Original);
std::string_view resultText(int row, text::Edition e = text::Edition::Original);

// An individual tactic (one of match::kIndividualTactics, as the cards keep
// it) or a team tactic (match::kTeamTactics) as an edition names it; any
// other text as it is.
std::string tacticName(std::string_view stored, text::Edition e);
std::string teamTacticName(std::string_view stored, text::Edition e);

}  // namespace fs::content
