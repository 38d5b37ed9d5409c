// The pre-match press conference as rules: which set a number asks, the names it draws and in
// what order, which mood each answer sets and for whom, and a whole conference of three
// questions replayed from scripted draws.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/DayTexts.h"
#include "content/PressTexts.h"
#include "rules/squad/Press.h"

namespace fs {
namespace {

// The draw that gives the whole number k of 1 to n: the middle of its range.
double drawFor(int k, int n) { return (k - 0.5) / n; }

class PressTest : public ::testing::Test {
 protected:
  PressTest() {
    c.dsmc = "Vorn";
    c.ZDMC = "Harbor Lights";
    c.dyzt.fill(kMoodGeneral);
    c.heroArr.resize(5);
    cls.am1.resize(5);
    cls.am2.resize(5);
    for (int k = 0; k < 5; ++k) {
      c.heroArr[k].namea = "Slot" + std::to_string(k);
      cls.am1[k].namea = "Pos" + std::to_string(k);
      cls.am2[k].namea = "Rival" + std::to_string(k);
    }
  }

  // Queues the draws of one question: its number, then h and g when given (indices 0..4).
  void script(int number, int h = -1, int g = -1) {
    rng.queue(drawFor(number, kPressNumberCount));
    if (h >= 0) rng.queue(drawFor(h + 1, 5));
    if (g >= 0) rng.queue(drawFor(g + 1, 5));
  }

  PressQuestion ask(int number, int h = -1, int g = -1) {
    script(number, h, g);
    return drawPressQuestion(c, cls, rng);
  }

  // Applies an answer: a mood set notes the five mood texts for the save, and nothing else.
  bool apply(const PressQuestion& q, int i) {
    Changes changed;
    const bool set = applyPressAnswer(c, q, i, changed);
    EXPECT_EQ(changed.written, set ? std::vector<Field>{Field::dyzt} : std::vector<Field>{});
    EXPECT_TRUE(changed.removed.empty());
    return set;
  }

  // One tap on an answer of a conference: whether it was taken, and whether it noted the mood
  // texts for the save (nothing else is ever noted).
  struct Given {
    bool counted = false;
    bool moods = false;
  };
  static Given give(PressSession& conf, int i) {
    Changes changed;
    const bool counted = conf.answer(i, changed);
    EXPECT_TRUE(changed.removed.empty());
    EXPECT_TRUE(changed.written.empty() || changed.written == std::vector<Field>{Field::dyzt});
    return {counted, !changed.written.empty()};
  }

  MemoryStore store;
  Career c{store};
  ClassFields cls;
  Random rng{7};
};

// Every number: the set it asks, which names it draws and how many draws the question takes.
TEST_F(PressTest, EachNumberAsksItsSetWithItsDraws) {
  struct Row {
    int number, set;
    bool h, g;
  };
  const std::vector<Row> rows{
      {1, 1, false, false},   {2, 2, false, false},   {3, 3, false, false},
      {4, 4, true, false},    {5, 5, true, false},    {6, 6, false, false},
      {7, 6, false, false},   {8, 8, false, false},   {9, 9, false, true},
      {10, 10, false, true},  {11, 11, true, true},   {12, 12, true, true},
      {13, 13, false, false}, {14, 14, false, false}, {15, 15, false, false},
      {16, 16, false, false},
  };
  std::map<int, int> numbersPerSet;
  for (const Row& row : rows) {
    SCOPED_TRACE("number " + std::to_string(row.number));
    rng.queue(drawFor(row.number, kPressNumberCount));
    for (int k = 0; k < 4; ++k) rng.queue(0.5);  // spare draws: whatever is left was not taken
    const PressQuestion q = drawPressQuestion(c, cls, rng);
    const std::size_t taken = 5 - rng.queued();
    EXPECT_EQ(q.number, row.number);
    EXPECT_EQ(q.set, row.set);
    EXPECT_EQ(q.h >= 0, row.h);
    EXPECT_EQ(q.g >= 0, row.g);
    EXPECT_EQ(taken, 1u + row.h + row.g);
    ++numbersPerSet[q.set];
    while (rng.queued() > 0) rng.next();
  }
  // Fifteen sets: 6 and 7 together come with chance 2/16, every other set with 1/16.
  EXPECT_EQ(numbersPerSet.size(), 15u);
  for (const auto& [set, numbers] : numbersPerSet) EXPECT_EQ(numbers, set == 6 ? 2 : 1) << set;
}

TEST_F(PressTest, DrawsOfZeroGiveTheFirstNumberAndIndex) {
  rng.queue(0.0);
  EXPECT_EQ(drawPressQuestion(c, cls, rng).number, 1);
  rng.queue(drawFor(4, kPressNumberCount));
  rng.queue(0.0);
  EXPECT_EQ(drawPressQuestion(c, cls, rng).h, 0);
  // The top of the range is the last number.
  rng.queue(0.999999);
  EXPECT_EQ(drawPressQuestion(c, cls, rng).number, 16);
}

// Sets 11 and 12 draw h first, then g: h names our lineup card, g the opponent's card.
TEST_F(PressTest, BothNamesDrawHThenG) {
  for (int number : {11, 12}) {
    SCOPED_TRACE("number " + std::to_string(number));
    const PressQuestion q = ask(number, 3, 1);
    EXPECT_EQ(q.h, 3);
    EXPECT_EQ(q.g, 1);
    EXPECT_NE(q.text.find("Pos3"), std::string::npos) << q.text;
    EXPECT_NE(q.text.find("Rival1"), std::string::npos) << q.text;
    EXPECT_EQ(q.text.find("Pos1"), std::string::npos) << q.text;
    EXPECT_EQ(q.text.find("Rival3"), std::string::npos) << q.text;
    EXPECT_NE(q.text.find("Vorn"), std::string::npos) << q.text;
    EXPECT_NE(q.text.find("Harbor Lights"), std::string::npos) << q.text;
  }
}

// Sets 9 and 10 name the squad player of slot g, not a lineup card.
TEST_F(PressTest, SquadSetsNameTheSquadSlot) {
  for (int number : {9, 10}) {
    const PressQuestion q = ask(number, -1, 2);
    EXPECT_NE(q.text.find("Slot2"), std::string::npos) << q.text;
    EXPECT_EQ(q.text.find("Pos2"), std::string::npos) << q.text;
  }
}

// Every answer of every set: which mood text it sets, or none. h is 1 and g is 3, so the index
// shows whether the set targets by lineup position or by squad slot.
TEST_F(PressTest, AnswersSetTheMoodsOfTheTable) {
  struct Row {
    int number;
    int target;                        // mood index that changes, -1 for none
    std::array<const char*, 4> moods;  // nullptr: the answer changes nothing
  };
  const std::vector<Row> withMoods{
      {4, 1, {"感谢你", "对你满意", "训练中", "生气你的回答"}},
      {5, 1, {"担扰被T", "满意", "努力训练中", nullptr}},
      {9, 3, {"担扰被T", "满意", "努力训练中", "愤怒"}},
      {10, 3, {"非常高兴", "满意", "不高兴", "愤怒"}},
      {11, 1, {"加倍努力", "充满战意", nullptr, "沮丧"}},
      {12, 1, {"洋洋自得", "生气", "自我感觉不错", "泄气皮球"}},
  };
  std::map<int, Row> byNumber;
  for (const Row& row : withMoods) byNumber.emplace(row.number, row);

  for (int number = 1; number <= kPressNumberCount; ++number) {
    const PressSetRule& rule = pressSetRule(number);
    for (int answer = 1; answer <= 4; ++answer) {
      SCOPED_TRACE("number " + std::to_string(number) + " answer " + std::to_string(answer));
      c.dyzt.fill(kMoodGeneral);
      const PressQuestion q = ask(number, rule.drawsH ? 1 : -1, rule.drawsG ? 3 : -1);
      const bool changed = apply(q, answer);
      std::array<std::string, 5> expected;
      expected.fill(kMoodGeneral);
      const auto it = byNumber.find(number);
      const char* mood = it == byNumber.end() ? nullptr : it->second.moods[answer - 1];
      if (mood != nullptr) expected[it->second.target] = mood;
      EXPECT_EQ(changed, mood != nullptr);
      EXPECT_EQ(c.dyzt, expected);
      if (it == byNumber.end()) {
        EXPECT_FALSE(q.moods.has_value());
        EXPECT_FALSE(q.target.has_value());
      } else {
        ASSERT_TRUE(q.target.has_value());
        EXPECT_EQ(*q.target, it->second.target);
      }
    }
  }
}

// "不变" keeps the target's mood whatever it was; a mood word equal to the current one still
// counts as set, so the screen stores the five texts as after every mood answer.
TEST_F(PressTest, UnchangedKeepsTheMoodAndAnEqualWordStillCounts) {
  c.dyzt[2] = "愤怒";
  EXPECT_FALSE(apply(ask(5, 2), 4));
  EXPECT_FALSE(apply(ask(11, 2, 0), 3));
  EXPECT_EQ(c.dyzt[2], "愤怒");

  c.dyzt[0] = "满意";
  EXPECT_TRUE(apply(ask(5, 0), 2));
  EXPECT_EQ(c.dyzt[0], "满意");
}

TEST_F(PressTest, AnswersOutsideOneToFourChangeNothing) {
  const PressQuestion q = ask(4, 0);
  for (int answer : {0, 5, -1}) EXPECT_FALSE(apply(q, answer));
  for (const auto& mood : c.dyzt) EXPECT_EQ(mood, kMoodGeneral);
}

// Every set has a question and four different answers with its names filled in where the table
// lists them, and no name it does not draw.
TEST_F(PressTest, EverySetFillsItsNamesAndLeavesNoToken) {
  const std::string opp = "Vorn", ours = "Harbor Lights", lineup = "Pos2", squad = "Slot4",
                    rival = "Rival4";
  const std::vector<std::string> all{opp, ours, lineup, squad, rival, "Pos", "Slot", "Rival"};
  struct Row {
    int number;
    std::vector<std::string> inQuestion;
    std::set<int> answersWithName;  // answers that name at least one of inQuestion
  };
  const std::vector<Row> named{
      {1, {opp}, {3}},
      {2, {ours}, {}},
      {4, {lineup}, {}},
      {9, {squad}, {}},
      {10, {squad}, {}},
      {11, {opp, rival, lineup}, {1, 2, 4}},
      {12, {opp, rival, lineup}, {1, 2, 3, 4}},
  };
  std::map<int, Row> byNumber;
  for (const Row& row : named) byNumber.emplace(row.number, row);

  for (int number = 1; number <= kPressNumberCount; ++number) {
    SCOPED_TRACE("number " + std::to_string(number));
    const PressSetRule& rule = pressSetRule(number);
    const PressQuestion q = ask(number, rule.drawsH ? 2 : -1, rule.drawsG ? 4 : -1);
    const auto it = byNumber.find(number);
    const Row row = it == byNumber.end() ? Row{number, {}, {}} : it->second;

    EXPECT_FALSE(q.text.empty());
    EXPECT_EQ(q.text.find('{'), std::string::npos) << q.text;
    for (const auto& name : row.inQuestion) {
      EXPECT_NE(q.text.find(name), std::string::npos) << name << " in " << q.text;
    }
    if (row.inQuestion.empty()) {
      for (const auto& name : all) EXPECT_EQ(q.text.find(name), std::string::npos) << q.text;
    }

    std::set<std::string> distinct;
    for (int a = 1; a <= 4; ++a) {
      const std::string& answer = q.answers[a - 1];
      EXPECT_FALSE(answer.empty()) << a;
      EXPECT_EQ(answer.find('{'), std::string::npos) << answer;
      distinct.insert(answer);
      bool names = false;
      for (const auto& name : all) names = names || answer.find(name) != std::string::npos;
      EXPECT_EQ(names, row.answersWithName.count(a) == 1) << answer;
    }
    EXPECT_EQ(distinct.size(), 4u);
  }
}

// The quiz sets ask about the championship; their fourth answer is the manager not knowing.
TEST(PressTexts, QuizSetsEndWithNotKnowing) {
  for (int s = 13; s <= 16; ++s) {
    const content::PressSetText* texts = content::pressSetText(s);
    ASSERT_NE(texts, nullptr);
    EXPECT_NE(std::string(texts->question).find(content::kChampionshipName), std::string::npos)
        << s;
    EXPECT_NE(std::string(texts->answers[3]).find("know"), std::string::npos) << s;
  }
  EXPECT_EQ(content::pressSetText(7), content::pressSetText(6));
  EXPECT_EQ(content::pressSetText(0), nullptr);
  EXPECT_EQ(content::pressSetText(17), nullptr);
}

// A name is shown as it stands, even one that looks like a token; a list shorter than the drawn
// index gives an empty name and no crash, and the mood still goes to the drawn index.
TEST_F(PressTest, NamesAreShownAsTheyStandAndShortListsGiveEmptyNames) {
  c.ZDMC = "{lineupPlayer}";
  const PressQuestion own = ask(2);
  EXPECT_NE(own.text.find("{lineupPlayer}"), std::string::npos) << own.text;

  c.ZDMC = "Harbor Lights";
  cls.am1.clear();
  cls.am2.resize(1);
  c.heroArr.resize(2);
  const PressQuestion q = ask(11, 4, 3);
  EXPECT_EQ(q.text.find('{'), std::string::npos) << q.text;
  EXPECT_EQ(q.text.find("Pos"), std::string::npos) << q.text;
  EXPECT_EQ(q.text.find("Rival"), std::string::npos) << q.text;
  EXPECT_TRUE(apply(q, 4));
  EXPECT_EQ(c.dyzt[4], "沮丧");
  const PressQuestion squad = ask(9, -1, 4);
  EXPECT_EQ(squad.text.find("Slot"), std::string::npos) << squad.text;
}

// A whole conference: three questions drawn one by one, the later of two answers about the same
// player wins, the closing state after the third answer, and taps after it do nothing.
TEST_F(PressTest, ConferenceOfThreeQuestions) {
  script(4, 2);
  PressSession conf(c, cls, rng);
  EXPECT_STREQ(conf.heading(), "Pre-match press conference");
  EXPECT_EQ(conf.answered(), 0);
  EXPECT_EQ(conf.question().set, 4);
  EXPECT_EQ(rng.queued(), 0u);  // only the first question is drawn on opening

  EXPECT_FALSE(give(conf, 0).counted);
  EXPECT_EQ(conf.answered(), 0);

  script(7);
  Given out = give(conf, 1);
  EXPECT_TRUE(out.counted);
  EXPECT_TRUE(out.moods);
  EXPECT_EQ(c.dyzt[2], "感谢你");
  EXPECT_EQ(conf.answered(), 1);
  EXPECT_EQ(conf.question().number, 7);
  EXPECT_EQ(conf.question().set, 6);
  EXPECT_FALSE(conf.question().moods.has_value());  // cleared for the new question

  script(12, 2, 0);
  out = give(conf, 3);
  EXPECT_TRUE(out.counted);
  EXPECT_FALSE(out.moods);
  EXPECT_EQ(conf.question().set, 12);
  EXPECT_FALSE(conf.over());

  out = give(conf, 4);
  EXPECT_TRUE(out.moods);
  EXPECT_EQ(c.dyzt[2], "泄气皮球");
  EXPECT_TRUE(conf.over());
  EXPECT_EQ(conf.answered(), 3);

  rng.queue(0.5);
  out = give(conf, 1);
  EXPECT_FALSE(out.counted);
  EXPECT_FALSE(out.moods);
  EXPECT_EQ(rng.queued(), 1u);  // no fourth question is drawn
  EXPECT_EQ(c.dyzt[2], "泄气皮球");
  EXPECT_STREQ(content::kPressClosing, "Our teammates seems to be affected by some.");
  EXPECT_STREQ(content::kPressCloseLabel, "Close");
}

TEST_F(PressTest, ConferenceWithoutMoodsChangesNothing) {
  const auto before = c.dyzt;
  script(1);
  PressSession conf(c, cls, rng);
  script(8);
  EXPECT_FALSE(give(conf, 1).moods);
  script(14);
  EXPECT_FALSE(give(conf, 2).moods);
  EXPECT_FALSE(give(conf, 4).moods);
  EXPECT_TRUE(conf.over());
  EXPECT_EQ(c.dyzt, before);
}

// One seed replays one conference: the same questions with the same names and the same moods.
TEST_F(PressTest, SeedReplaysTheConference) {
  auto run = [this](std::uint64_t seed) {
    Career career = c;
    Random source(seed);
    PressSession conf(career, cls, source);
    std::vector<std::string> asked;
    for (int answer : {1, 2, 4}) {
      asked.push_back(std::to_string(conf.question().number) + conf.question().text);
      give(conf, answer);
    }
    return std::make_pair(asked, career.dyzt);
  };
  for (std::uint64_t seed : {1u, 42u, 2024u}) EXPECT_EQ(run(seed), run(seed)) << seed;
}

// The conference before the second match names that match's players, read when each question
// is drawn.
TEST_F(PressTest, SecondMatchNamesItsOwnPlayers) {
  script(4, 1);
  PressSession first(c, cls, rng);
  EXPECT_NE(first.question().text.find("Pos1"), std::string::npos);

  for (int k = 0; k < 5; ++k) cls.am1[k].namea = "Next" + std::to_string(k);
  script(4, 1);
  PressSession second(c, cls, rng);
  EXPECT_NE(second.question().text.find("Next1"), std::string::npos);
  EXPECT_EQ(second.question().text.find("Pos1"), std::string::npos);
}

}  // namespace
}  // namespace fs
