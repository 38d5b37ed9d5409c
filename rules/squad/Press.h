#pragma once
// The pre-match press conference `DUIHUA` as rules: three questions, each with four answers.
// Some questions are about one of our players, and the answer chosen sets that player's mood
// text, which the match later turns into better or worse play. Nothing here draws or stores:
// the screen shows what a question says and passes the tapped answer back; an answer that sets a
// mood notes the five mood texts in the change, and the screen saves it in one flush.
//
// Draws, in this order for each question: the number 1 to 16, then the names the set needs, h
// before g, each a whole number from 1 to 5 less one. A seed or a queue of draws therefore
// replays a whole conference.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "content/Texts.h"
#include "rules/career/Career.h"
#include "rules/career/Random.h"

namespace fs {

inline constexpr const char* kMoodUnchanged = "不变";  // a mood-list entry that changes nothing
inline constexpr int kPressQuestionCount = 3;          // questions per conference
inline constexpr int kPressNumberCount = 16;           // a question is drawn as a number 1 to 16

// Whose mood an answer of a set sets.
enum class PressTarget {
  None,          // the set carries no moods
  LineupPlayer,  // the player on the drawn lineup position h, mood index h
  SquadPlayer,   // the player in the drawn squad slot g, mood index g
};

// What a question set needs and does, apart from its wording.
struct PressSetRule {
  bool drawsH = false;  // draws h, an index 0..4 into our lineup cards `am1`
  bool drawsG = false;  // draws g, an index 0..4 into the squad `heroArr` and the opponent's `am2`
  std::optional<std::array<const char*, 4>> moods;  // the mood each answer gives, if any
  PressTarget target = PressTarget::None;
};

// The set a drawn number asks: the number itself, except 7, which asks set 6. Numbers outside
// 1 to 16 give 0.
int pressSet(int number);
// The rule of set s (1 to 16; 7 is the same as 6). Any other s has no draws and no moods.
const PressSetRule& pressSetRule(int s);

// One question as the screen shows it.
struct PressQuestion {
  int number = 0;                      // the number drawn, 1 to 16
  int set = 0;                         // the set it asks: 6 for both 6 and 7
  int h = -1;                          // drawn lineup index 0..4, -1 when the set draws none
  int g = -1;                          // drawn squad / opponent index 0..4, -1 when none
  std::string text;                    // the question `wz`, names filled in
  std::array<std::string, 4> answers;  // the answers on `a1`..`a4`, names filled in
  std::optional<std::array<std::string, 4>> moods;  // the current mood list, one per answer
  std::optional<int> target;                        // the mood index 0..4 the answers set
};

// Draws one question: its number, then the names its set needs (h, then g). The names come from
// the lists as they stand now: `dsmc`, `ZDMC`, entry h of `am1`, entry g of `heroArr` and entry
// g of `am2`; an entry the list does not have gives an empty name. The texts are in edition `e`.
PressQuestion drawPressQuestion(const Career& c, const ClassFields& cls, Random& rng,
                                text::Edition e = text::Edition::Original);

// Applies answer i (1 to 4) of question q: when q has a mood list and a target and entry i is
// not "不变", mood text target+1 becomes that entry and the five mood texts are noted in
// `changed`. True when a mood text was set this way, even to the word it already held. False,
// and nothing changed or noted, for a question without moods, for "不变" and for i outside 1 to 4.
bool applyPressAnswer(Career& c, const PressQuestion& q, int i, Changes& changed);

// The heading `sm` of the conference for occasion `jd`. The pre-match conference (1) is the only
// occasion there is, so every value shows its heading.
const char* pressHeading(std::int32_t jd, text::Edition e = text::Edition::Original);

// One conference: the answers given so far and the current question. Opening it draws the first
// question; every answer below the third draws the next one. After the third answer the
// conference is over and the screen shows the closing notice ("press.closing", with the one
// button "press.close") whose button removes it.
class PressSession {
 public:
  // The career, the class-wide fields and the random source must outlive the conference. The
  // names of each question are read when it is drawn; its texts are in edition `e`.
  PressSession(Career& c, const ClassFields& cls, Random& rng,
               text::Edition e = text::Edition::Original);

  const char* heading() const { return pressHeading(cls_.jd, edition_); }
  // The question on screen; after the third answer, the last one asked.
  const PressQuestion& question() const { return question_; }
  std::int32_t answered() const { return Num; }
  bool over() const { return Num >= kPressQuestionCount; }

  // Answer i (1 to 4) of the current question: sets a mood if it carries one (noted in
  // `changed`), counts the answer and, below three answers, draws the next question. True when
  // the answer was taken; once the conference is over, or for i outside 1 to 4, nothing happens.
  bool answer(int i, Changes& changed);

 private:
  Career& career_;
  const ClassFields& cls_;
  Random& rng_;
  text::Edition edition_;
  std::int32_t Num = 0;  // answers given so far, 0 to 3
  PressQuestion question_;
};

}  // namespace fs
