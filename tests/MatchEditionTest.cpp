// The match and the press conference in each edition: the same draws make the
// same match and the same questions, only the words differ; English and 中文
// hold no word of the other language; a running match keeps the edition it
// started in, and the result box follows the edition the hub shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/MatchLines.h"
#include "content/PressTexts.h"
#include "content/SkillLines.h"
#include "content/Texts.h"
#include "platform/store/Store.h"
#include "rules/match/MatchEngine.h"
#include "rules/match/MatchResult.h"
#include "rules/season/Competition.h"
#include "rules/squad/Press.h"
#include "tests/EditionTexts.h"
#include "tests/MatchFixture.h"

namespace fs {
namespace {

using text::Edition;

// Every name a signature skill's line is given.
std::vector<std::string> skillNames() {
  std::vector<std::string> names;
  // Rows without a player add nothing. Where a player is set, the hero must be set too, because
  // both are turned into strings here.
  for (const auto& row : content::skillRows()) {
    if (row.player != nullptr) names.insert(names.end(), {row.player, row.hero});
  }
  return names;
}

// A match setup that meets every kind, every skill kind and every mood band:
// both sides hold every tactic a rule needs, and the cards carry plain and
// signature skills.
match::MatchSetup richSetup(Edition e) {
  // The base setup is made without the edition, so two rich setups differ in nothing but the
  // m.edition set at the end. That is what lets the tests compare matches across editions.
  match::MatchSetup m =
      test::databaseSetup(4, {match::kAsTheCarry, match::kFirstActor, match::kTeamBattles,
                              match::kPush, match::kProtectTheCarry});
  const char* ours[] = {"刷钱", "反杀", "一血必拿", "谋略", "游走"};
  const char* theirs[] = {"三杀", "嘲讽", "暴走", "孤身守高地", "战意"};
  const char* moods[] = {"感谢你", "努力训练中", "生气", "愤怒", "状态：一般"};
  // Position k takes entry k of all three lists, so the lists must keep five entries, one for each
  // card.
  for (std::size_t k = 0; k < 5; ++k) {
    m.A[k].rec.dazhao = ours[k];
    m.B[k].rec.dazhao = theirs[k];
    m.dyzt[k] = moods[k];
  }
  // kCover is not among the five tactics handed to databaseSetup, so one card of side B is
  // switched to it by hand.
  m.B[1].grzs = match::kCover;
  m.edition = e;
  return m;
}

// Collects the words a language check has to excuse: the ten cards' names and their heroes, plus
// the names from the signature rows, since a signature line may name a player who is in neither
// team.
std::vector<std::string> namesOf(const match::MatchSetup& m) {
  std::vector<std::string> names = skillNames();
  for (std::size_t k = 0; k < 5; ++k) {
    names.insert(names.end(), {m.A[k].rec.namea, m.B[k].rec.namea, m.Ahe1[k], m.Bhe1[k]});
  }
  return names;
}

// Plays the same seed once per edition and compares the logs event by event against the first
// edition's. Numbers, actors and lanes have to be equal, while the told lines have to differ.
TEST(MatchEdition, TheSameDrawsMakeTheSameMatchInEveryEdition) {
  std::set<int> kindsTold;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    std::vector<match::MatchEngine> played;
    for (Edition e : text::kEditions) {
      // A fresh generator for each edition. One shared generator would go on from where the last
      // match stopped, and the matches would differ for a reason that has nothing to do with the
      // edition.
      Random rng(seed);
      played.push_back(match::playMatch(richSetup(e), rng));
    }
    const match::MatchEngine& original = played[0];
    for (std::size_t ed = 1; ed < played.size(); ++ed) {
      const match::MatchEngine& other = played[ed];
      // This has to be an ASSERT: the loop below indexes the other log by the original's length
      // and would read past the end of a shorter one.
      ASSERT_EQ(other.log().size(), original.log().size()) << "seed " << seed;
      for (std::size_t i = 0; i < original.log().size(); ++i) {
        const match::MatchEvent& a = original.log()[i];
        const match::MatchEvent& b = other.log()[i];
        // The tie leaves out the line on purpose, as that is the one field allowed to depend on
        // the edition. A field added to MatchEvent is not compared until it is added to both ties.
        EXPECT_EQ(std::tie(a.minute, a.kind, a.side, a.actor, a.target, a.lane, a.drift, a.dZjyc,
                           a.dZjjc, a.dsqwf, a.dsqdf, a.noEvent, a.counted),
                  std::tie(b.minute, b.kind, b.side, b.actor, b.target, b.lane, b.drift, b.dZjyc,
                           b.dZjjc, b.dsqwf, b.dsqdf, b.noEvent, b.counted))
            << "seed " << seed << " event " << i;
        // An event that is silent in one edition must be silent in all of them. Where it is told,
        // the wording must differ from the first edition's, even between two editions that both
        // use Chinese characters.
        EXPECT_EQ(a.line.empty(), b.line.empty()) << "seed " << seed << " event " << i;
        if (!a.line.empty()) {
          EXPECT_NE(a.line, b.line) << "seed " << seed << " event " << i;
        }
      }
      EXPECT_EQ(other.outcome().row, original.outcome().row);
      EXPECT_EQ(other.state().Zjyc, original.state().Zjyc);
      EXPECT_EQ(other.state().Zjjc, original.state().Zjjc);
    }
    // Reading the first edition's log is enough here, since the check above already ties the
    // silent events of the others to it.
    for (const auto& ev : original.log()) {
      if (!ev.line.empty()) kindsTold.insert(ev.kind);
    }
  }
  // The comparison works both ways. The 40 seeds must between them tell a line for each of these
  // eight kinds, and a line told for kind 7, or for a number outside the set, fails as well.
  EXPECT_EQ(kindsTold, (std::set<int>{1, 2, 3, 4, 5, 6, 8, 9}));
}

TEST(MatchEdition, EnglishAndChineseCommentaryHoldNoWordOfTheOtherLanguage) {
  for (Edition e : {Edition::English, Edition::Chinese}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Random rng(seed);
      // The setup is kept in a variable because the match and the list of excused names must come
      // from the same cards.
      const match::MatchSetup setup = richSetup(e);
      const match::MatchEngine engine = match::playMatch(setup, rng);
      const std::vector<std::string> names = namesOf(setup);
      for (const auto& ev : engine.log()) {
        EXPECT_EQ(test::languageFault(ev.line, e, names), "")
            << text::editionName(e) << " seed " << seed << ": " << ev.line;
      }
      // These texts are read after the match has been played out, so they are checked with the
      // final numbers in them.
      for (const std::string& shown : {engine.panel(), engine.jycText(), engine.jjcText(),
                                       engine.wfsqText(), engine.dfsqText()}) {
        EXPECT_EQ(test::languageFault(shown, e, names), "")
            << text::editionName(e) << ": " << shown;
      }
    }
  }
}

// Calls the engine's event function directly with scripted draws and compares whole sentences.
// Side 2 is ours (the A cards) and side 1 is theirs (the B cards). Actors and targets count from
// 1, so actor 2 on side 2 is A[1], told as "A2".
TEST(MatchEdition, EnglishLinesReadAsSentences) {
  match::MatchSetup m = test::blankSetup();
  m.edition = Edition::English;
  // These tactics steer the cases below. With target 1 the carry B1 is attacked and B5, the card
  // with kProtectTheCarry, comes to save him. The push case passes actor 1, yet its line names A3,
  // because A[2] holds kPush.
  m.B[0].grzs = match::kAsTheCarry;
  m.B[4].grzs = match::kProtectTheCarry;
  m.A[2].grzs = match::kPush;
  m.A[0].rec.namea.clear();  // a card without a player is told by its hero
  match::MatchEngine engine(m);
  Random rng;
  struct Case {
    int kind, side, actor, target, lane;
    // The list does not own its numbers. They live as long as the cases array because that is
    // brace-initialised in place; copying a Case into a longer-lived container would leave its
    // draws dangling.
    std::initializer_list<test::Draw> draws;  // the drift, then the rule's own
    std::string line;
  };
  const Case cases[] = {
      {1,
       2,
       2,
       3,
       1,
       {{1, 99}, {2, 2}},
       "1': in the top lane, our A2 (HA2) tries to kill their B3 (HB3), and gets the kill."},
      {1,
       2,
       2,
       1,
       2,
       {{1, 99}, {1, 2}},
       "1': in the middle lane, our A2 (HA2) tries to kill their B1 (HB1), but B5 (HB5) arrives "
       "just in time to save him."},
      {2,
       1,
       4,
       1,
       4,
       {{1, 99}},
       "1': their B4 (HB4) places an observer ward in the Solvane jungle for a better view."},
      {6,
       2,
       1,
       1,
       5,
       {{1, 99}},
       "1': our A3 (HA3) pushes their tower in the top lane, but the defence holds and drives the "
       "attack off."},
      {8, 2, 1, 1, 1, {{1, 99}}, "1': our team makes a special play."},
      {9, 2, 1, 1, 1, {{1, 99}}, "On our side, HA1 plays an ordinary game, nothing special."},
  };
  for (const Case& c : cases) {
    // Draws are scripted anew before each call, so a case does not depend on what the case before
    // it used up.
    test::script(rng, c.draws);
    EXPECT_EQ(engine.t5Fun(c.kind, c.side, c.actor, c.target, c.lane, rng).line, c.line)
        << "kind " << c.kind;
  }
  // All six cases ran on one engine, so the gap is whatever they added up to. The expected text is
  // therefore built from the engine's state and not from a fixed number.
  EXPECT_EQ(engine.jycText(), "Experience gap: " + std::to_string(engine.state().Zjyc));
}

TEST(MatchEdition, EveryMatchAndPressTextKeepsToItsLanguage) {
  // The table's own texts, placeholders aside; the names they are filled with
  // are checked where they are shown.
  std::size_t checked = 0;
  for (const text::Entry& entry : text::table()) {
    const std::string_view id = entry.id;
    if (!(id.starts_with("match.") || id.starts_with("skill.") || id.starts_with("press.") ||
          id.starts_with("mood.word."))) {
      continue;
    }
    ++checked;
    for (Edition e : {Edition::English, Edition::Chinese}) {
      // The check works on a copy, so the failure message can still show the entry with its
      // placeholders.
      std::string bare(entry.in(e));
      for (const std::string& name : text::placeholders(bare)) {
        // "#" is a word of neither language, so the placeholders' own names are not judged as part
        // of the text.
        bare = text::fill(bare, {{name, "#"}});
      }
      EXPECT_EQ(test::languageFault(bare, e, {}), "")
          << id << " in " << text::editionName(e) << ": " << entry.in(e);
    }
  }
  // Guards against an empty pass: if the id prefixes changed, the loop would skip all entries and
  // report no fault.
  EXPECT_GT(checked, 100u);
}

// Saves hold the original words, and these functions turn them into the shown ones. The original
// edition gives the stored word back, the Chinese edition may reword it, and a word that is not
// known comes back unchanged.
TEST(MatchEdition, StoredWordsAreShownInTheEdition) {
  struct Case {
    std::string stored;
    Edition e;
    std::string shown;
  };
  const Case cases[] = {
      {"愤怒", Edition::Original, "愤怒"},
      {"愤怒", Edition::English, "Furious"},
      {"担扰被T", Edition::Chinese, "担心被换下"},
      {"状态：一般", Edition::English, "Mood: normal"},
      {"a word the game never gives", Edition::English, "a word the game never gives"},
  };
  for (const Case& c : cases) EXPECT_EQ(content::moodWord(c.stored, c.e), c.shown) << c.stored;
  EXPECT_EQ(content::tacticName(match::kFirstActor, Edition::English), "Initiator");
  EXPECT_EQ(content::tacticName(match::kFirstActor, Edition::Original), match::kFirstActor);
  // The stored name of a team tactic is the English "Fast Push", so here it is the Chinese edition
  // that needs the lookup.
  EXPECT_EQ(content::teamTacticName("Fast Push", Edition::Chinese), "快攻推进");
}

TEST(MatchEdition, TheRunningMatchKeepsItsEdition) {
  Random rng(7);
  // The record is made in the Chinese edition because a lost field is read as Original. Starting
  // from Original, a dropped edition would go unnoticed.
  const nlohmann::json english = match::runningJson(12, rng, richSetup(Edition::Chinese));
  const auto back = match::runningFromJson(english);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->setup.edition, Edition::Chinese);

  // A record of an older version, or one whose edition is of another type or
  // none there is, is told in the original edition.
  for (const nlohmann::json& edition :
       {nlohmann::json(), nlohmann::json("english"), nlohmann::json(7), nlohmann::json(-1)}) {
    // Each round damages a fresh copy, so one bad value does not carry over into the next.
    nlohmann::json old = english;
    // A null in the list stands for "no such key": the key is removed, and a stored null is not
    // what is tried here.
    if (edition.is_null()) {
      old.erase("edition");
    } else {
      old["edition"] = edition;
    }
    const auto read = match::runningFromJson(old);
    ASSERT_TRUE(read.has_value()) << edition.dump();
    EXPECT_EQ(read->setup.edition, Edition::Original) << edition.dump();
  }
}

TEST(MatchEdition, TheResultBoxFollowsTheEditionShown) {
  match::Aftermath a;
  a.resultText = std::string(content::resultText(3));
  // The row is what lets the box be told again in another edition; resultText alone holds the
  // original wording.
  a.row = 3;
  EXPECT_EQ(match::resultText(a, Edition::Original), content::resultText(3));
  EXPECT_EQ(match::resultText(a, Edition::English), content::resultText(3, Edition::English));
  EXPECT_EQ(match::resultText(a, Edition::Chinese), content::resultText(3, Edition::Chinese));

  // A record of an older version names no row: its stored text is shown.
  nlohmann::json old = match::toJson(a);
  old.erase("row");
  const auto read = match::aftermathFromJson(old);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->row, 0);
  // Row 0 means that no row is known. The English edition is asked for, yet the stored original
  // text comes back, since there is nothing to look up.
  EXPECT_EQ(match::resultText(*read, Edition::English), content::resultText(3));
  // A row outside the table is read as 0 too, so it falls back to the stored text in the same way.
  old["row"] = 9;
  EXPECT_EQ(match::aftermathFromJson(old)->row, 0);
}

// Gathers the fans lines, the closes and the playoff notices for one edition in a single list,
// then holds all of them to the same three checks: not empty, no missing id, no word of the other
// language.
TEST(MatchEdition, TheHubsNoticesAfterAMatchSpeakTheirEdition) {
  using competition::PlayoffNotice;
  const std::vector<std::string> names{"Copperline"};
  for (Edition e : {Edition::English, Edition::Chinese}) {
    std::vector<std::string> said{competition::fansLine(e, true, 3, 120),
                                  competition::fansLine(e, false, 1, 7)};
    for (bool won : {true, false}) {
      const competition::Notice n = competition::qualifierCloseNotice(e, won);
      said.insert(said.end(), {n.text, n.ok});
    }
    // Place 0 is included along with 1 to 16, so a close without a real place must have a text as
    // well.
    for (int place = 0; place <= 16; ++place) {
      const competition::Notice n = competition::groupCloseNotice(e, place);
      said.insert(said.end(), {n.text, n.ok});
    }
    for (int week = 44; week <= 50; ++week) {
      said.push_back(competition::playoffNotice(e, week, PlayoffNotice::Lost, ""));
      // Week 50 is the last one, so there is no next opponent to name; winning it is told by the
      // Champion notice added after the loop.
      if (week < 50) {
        said.push_back(competition::playoffNotice(e, week, PlayoffNotice::NobodyLeft, ""));
        said.push_back(competition::playoffNotice(e, week, PlayoffNotice::Next, "Copperline"));
      }
    }
    said.push_back(competition::playoffNotice(e, 50, PlayoffNotice::Champion, ""));
    for (const std::string& t : said) {
      EXPECT_FALSE(t.empty()) << text::editionName(e);
      EXPECT_EQ(t.find('['), std::string::npos) << t;  // no id the table lacks
      EXPECT_EQ(test::languageFault(t, e, names), "") << text::editionName(e) << ": " << t;
    }
  }
  // The 16 characters compared are exactly the length of "You finished 2nd", which pins the
  // English ordinal ending.
  EXPECT_EQ(competition::groupCloseNotice(Edition::English, 2).text.substr(0, 16),
            "You finished 2nd");
  EXPECT_EQ(
      competition::groupCloseNotice(Edition::Chinese, 2).text.find("第2名") != std::string::npos,
      true);
}

// An aftermath stores both its original texts and the numbers behind them. With told set,
// inEdition builds the texts again from the numbers; without it, the stored texts are shown as
// they are.
TEST(MatchEdition, TheAftermathIsToldInTheEditionShown) {
  match::Aftermath a;
  a.week = 18;
  a.won = true;
  a.signal = 1;
  a.row = 1;
  a.resultText = std::string(content::resultText(1));
  a.league = true;
  a.told = true;
  // The fields and the call to fansLine must carry the same values, a win, streak 4 and change
  // 250, or the rebuilt text could not equal the stored one.
  a.fansStreak = 4;
  a.fansChange = 250;
  a.fansText = competition::fansLine(Edition::Original, true, 4, 250);
  a.close = 1;
  a.closeWon = true;
  const competition::Notice q = competition::qualifierCloseNotice(Edition::Original, true);
  a.closeText = q.text;
  a.closeOk = q.ok;

  // The record goes through JSON first, so the checks below also prove that the numbers survive
  // being stored.
  const auto read = match::aftermathFromJson(match::toJson(a));
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->told);
  const match::Aftermath original = match::inEdition(*read, Edition::Original);
  EXPECT_EQ(original.fansText, a.fansText);
  EXPECT_EQ(original.closeText, a.closeText);
  EXPECT_EQ(original.closeOk, "Ok");
  const match::Aftermath chinese = match::inEdition(*read, Edition::Chinese);
  EXPECT_EQ(chinese.resultText, content::resultText(1, Edition::Chinese));
  EXPECT_EQ(chinese.fansText, competition::fansLine(Edition::Chinese, true, 4, 250));
  EXPECT_EQ(chinese.closeText, competition::qualifierCloseNotice(Edition::Chinese, true).text);

  // A playoff week names its next opponent in the edition's words.
  match::Aftermath p;
  // Playoff weeks start at 44, so week 45 is told as the second round.
  p.week = 45;
  p.signal = 2;
  p.told = true;
  p.playoffKind = static_cast<int>(competition::PlayoffNotice::Next);
  p.playoffNext = "Owlmere";
  p.playoffText = competition::playoffNotice(Edition::Original, 45,
                                             competition::PlayoffNotice::Next, "Owlmere");
  EXPECT_EQ(match::inEdition(p, Edition::English).playoffText,
            "You won the second round. Next opponent: Owlmere");

  // A record of an older version, or one whose account is damaged, keeps its stored texts.
  for (const nlohmann::json& told :
       {nlohmann::json(), nlohmann::json("x"), nlohmann::json{{"fansStreak", "4"}},
        nlohmann::json{{"fansStreak", 4},
                       {"fansChange", 250},
                       {"closeWon", true},
                       {"closePlace", 0},
                       {"playoffKind", 9},
                       {"playoffNext", ""}}}) {
    // The account is dropped as a whole. In the last entry fansStreak and fansChange still match
    // a's 4 and 250, but with playoffKind 9 told reads back false, and even the fans line stays in
    // its stored wording.
    nlohmann::json old = match::toJson(a);
    if (told.is_null()) {
      old.erase("told");
    } else {
      old["told"] = told;
    }
    const auto back = match::aftermathFromJson(old);
    ASSERT_TRUE(back.has_value()) << told.dump();
    EXPECT_FALSE(back->told) << told.dump();
    const match::Aftermath shown = match::inEdition(*back, Edition::English);
    EXPECT_EQ(shown.fansText, a.fansText) << told.dump();
    EXPECT_EQ(shown.closeText, a.closeText) << told.dump();
  }
}

// Gives the press questions a career and five cards in each of three groups. The made-up names
// have a different prefix per group, so a failure message shows which group a name came from.
class PressEdition : public ::testing::Test {
 protected:
  PressEdition() {
    c.dsmc = "Vorn";
    c.ZDMC = "Harbor Lights";
    c.heroArr.resize(5);
    cls.am1.resize(5);
    cls.am2.resize(5);
    for (int k = 0; k < 5; ++k) {
      c.heroArr[k].namea = "Slot" + std::to_string(k);
      cls.am1[k].namea = "Pos" + std::to_string(k);
      cls.am2[k].namea = "Rival" + std::to_string(k);
    }
  }
  // Must list each name the constructor sets; one left out would be reported as a foreign word in
  // a Chinese question.
  std::vector<std::string> names() const {
    std::vector<std::string> n{c.dsmc, c.ZDMC};
    for (int k = 0; k < 5; ++k) {
      n.insert(n.end(), {c.heroArr[k].namea, cls.am1[k].namea, cls.am2[k].namea});
    }
    return n;
  }
  Career c = test::freshCareer();
  ClassFields cls;
};

TEST_F(PressEdition, EveryQuestionDrawsAlikeAndSpeaksItsEdition) {
  // The first three answers of sets 13 to 16 count as names, so they may appear as they are in
  // either language.
  std::vector<std::string> quizTeams;
  for (int s = 13; s <= 16; ++s) {
    for (int k = 0; k < 3; ++k) quizTeams.emplace_back(content::pressSetText(s)->answers[k]);
  }
  for (int number = 1; number <= kPressNumberCount; ++number) {
    std::vector<PressQuestion> asked;
    for (Edition e : text::kEditions) {
      Random rng;
      // Aims at the middle of the number's share of the range 0 to 1: number 1 gives 0.5 /
      // kPressNumberCount, number 2 gives 1.5 / kPressNumberCount. Staying half a step from both
      // edges keeps rounding from picking a neighbour.
      rng.queue((number - 0.5) / kPressNumberCount);
      // Two more fixed draws for the choices made after the number. Each edition gets the same
      // three, so a difference in what was drawn can come only from the edition.
      rng.queue(0.5);
      rng.queue(0.7);
      asked.push_back(drawPressQuestion(c, cls, rng, e));
    }
    std::vector<std::string> shownNames = names();
    shownNames.insert(shownNames.end(), quizTeams.begin(), quizTeams.end());
    for (std::size_t ed = 1; ed < asked.size(); ++ed) {
      const PressQuestion& q = asked[ed];
      const Edition e = text::kEditions[ed];
      // Everything but the wording must agree, including the moods and the target, so the language
      // does not change what an answer leads to.
      EXPECT_EQ(std::tie(q.number, q.set, q.h, q.g, q.moods, q.target),
                std::tie(asked[0].number, asked[0].set, asked[0].h, asked[0].g, asked[0].moods,
                         asked[0].target))
          << "number " << number;
      EXPECT_EQ(test::languageFault(q.text, e, shownNames), "") << q.text;
      for (const std::string& answer : q.answers) {
        EXPECT_FALSE(answer.empty()) << "number " << number;
        EXPECT_EQ(test::languageFault(answer, e, shownNames), "") << answer;
      }
    }
    // The indexes follow the order of text::kEditions, so reordering that list changes which two
    // editions are compared here.
    EXPECT_NE(asked[2].text, asked[0].text) << "number " << number;
  }
  EXPECT_STREQ(pressHeading(1, Edition::Chinese), "赛前新闻发布会");
}

}  // namespace
}  // namespace fs
