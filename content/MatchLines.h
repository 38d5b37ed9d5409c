#pragma once
// The words of a match: the commentary line of every event kind, the tails the event rules put at
// its end, the lanes, the side words, the mood bands, the closing lines and the result texts.
//
// A line is a template. Its slots are filled by the match engine; everything else is literal and
// joined without added spaces:
//   {M}    the match minute, in decimal
//   {S}    the side word of the acting side ("We" or "Opponent")
//   {O}    the side word of the other side
//   {A}    the actor text: the acting card's name, a backtick, the letter s and its hero
//   {T}    the target text, built the same way from the target card
//   {C}    the text of a helping card of the other side (the rescuer or the cover)
//   {L}    the lane name
//   {B}    the sentence of a mood band
//   {tail} the tail that the event's rule chose
#include <array>
#include <string_view>

namespace fs::content {

inline constexpr int kEventKinds = 9;  // kinds 1 to 9 of the match clock

// The pending line of kind 1 to 9; the line of kind 7 (a quiet minute) is empty, and so is the
// template of any other number.
std::string_view eventLine(int kind);

// Lane 1 to 5; empty for any other number.
std::string_view laneName(int lane);
// A tower push told in one of the jungles happens on the lane beside it.
inline constexpr std::string_view kPushLaneForNokhar = " top lane";
inline constexpr std::string_view kPushLaneForSolvane = " bottom lane";

inline constexpr std::string_view kSideWe = "We";
inline constexpr std::string_view kSideOpponent = "Opponent";

// Kill attempt (kind 1).
inline constexpr std::string_view kTailRescue = "But{C} support in time to rescue him";
inline constexpr std::string_view kTailCover = "But{C} Timely support, he killed the opponent.";
inline constexpr std::string_view kTailKill = " And success will be its kill.";
inline constexpr std::string_view kTailKillFailed = "But Failed。";
inline constexpr std::string_view kTailKillerKilled =
    "But the level of no, was killed by the enemy.";
// Initiation (kind 3).
inline constexpr std::string_view kTailInitiationKill = " And success will be its kill";
inline constexpr std::string_view kTailInitiationMiss =
    "，But Because the operation error, lost the opportunity to kill.";
inline constexpr std::string_view kTailInitiatorKilled =
    "，But Because of the serious mistakes, be carrying anti kill.";
// Team fight (kind 4).
inline constexpr std::string_view kTailFightWon =
    " Not ready to fight team, were killed three people";
inline constexpr std::string_view kTailFightLost =
    " But because the ability to have a gap, the defeated two people.";
// Boss attempt (kind 5).
inline constexpr std::string_view kTailBossSpotted = " Has been found, gorvath failure.";
inline constexpr std::string_view kTailBossKilled = "kill gorvath.";
// Tower push (kind 6).
inline constexpr std::string_view kTailTowerFalls = " Give up defense";
inline constexpr std::string_view kTailPushRepelled = " Successful challenge, fight off an attack.";

// The tail of a mood event of our side.
inline constexpr std::string_view kMoodTail = "{S}{A}{B}";

// Mood bands of a mood event: the mood texts a band holds, the gain it gives our side (both gaps
// alike; negative is a loss) and its sentence. The last band, none, holds every text the others
// do not.
struct MoodBand {
  const char* name;                  // good, very good, bad, very bad, none
  std::array<const char*, 6> moods;  // the mood texts of the band; unused places are null
  int gain;                          // gain for our side on both gaps, before the drift
  const char* text;                  // the sentence after the side word and the actor text
};
inline constexpr int kMoodBands = 5;
const std::array<MoodBand, kMoodBands>& moodBands();
// The band of a mood text: the first band that lists it, else the band none.
const MoodBand& moodBand(std::string_view mood);

// The end of a match: result rows 1 to 8 of the outcome, each with the line that closes the
// commentary (after a line break) and the text of the result box. Empty outside 1 to 8.
std::string_view closingLine(int row);
std::string_view resultText(int row);

// The opening notice of the match screen, around the opponent's tag.
inline constexpr std::string_view kOpeningBefore = "此轮对阵的对手是";
inline constexpr std::string_view kOpeningAfter = "战队！请布置你的战术。";
// The start notice, once the last individual tactic is chosen.
inline constexpr std::string_view kStartNotice =
    "Start the game, where you can see both sides of the ability, click on the <start> button, "
    "the game mode is automatic battle, you will see the written reports.";

// Labels of the four running values; the number follows without a space.
inline constexpr std::string_view kLabelExperienceGap = "Experience gap";
inline constexpr std::string_view kLabelEconomicGap = "Economic gap";
inline constexpr std::string_view kLabelOurMorale = "We志气";
inline constexpr std::string_view kLabelTheirMorale = "Opponent志气";

}  // namespace fs::content
