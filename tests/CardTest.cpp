// The player card and the record panel: the display operations, the band
// lamps, the copies between records and widgets, the tap flash.
#include <gtest/gtest.h>

#include "platform/Cat.h"
#include "platform/runtime/Runtime.h"
#include "rules/career/Random.h"
#include "rules/players/PlayerDatabase.h"
#include "screens/players/PlayerCard.h"
#include "screens/players/RecordPage.h"
#include "screens/ui/Screen.h"

namespace fs {
namespace {

// A record whose attribute k holds 10 + k, so every line shows which field it read.
Player numbered() {
  Player p;
  p.IDa = 42;
  p.namea = "Quill";
  p.zd = "Team";
  p.gj = "China";
  // Attribute 1 holds 11 and attribute 30 holds 40, so a wrong number in a line names the field it
  // came from.
  for (int k = 1; k <= kAttributeCount; ++k) *p.attr(k) = 10 + k;
  p.yux = 0.5;
  p.zhf = 25;
  p.pzz = 77;
  p.fssl = 900;
  p.scyx = {"Ember", "Frost", "Gale"};
  return p;
}

class CardTest : public ::testing::Test {
 protected:
  // Each call adds a new card to the stage, already filled from the numbered record.
  PlayerCard& card() {
    auto& c = rt.root().make<PlayerCard>("card", rt, rng);
    GEIZI(c, numbered());
    return c;
  }
  // The platform is declared before the runtime that is built on it, since members are initialised
  // in declaration order.
  rt::NullPlatform platform;
  rt::Runtime rt{platform};
  // A fixed seed keeps the draws the same from run to run.
  Random rng{3};
};

// Expected numbers follow from the record: 16 to 20 are attributes 6 to 10, one for each position,
// and 21 is attribute 11. Labels are compared letter by letter, including the capital and the
// spacing that differ in the fivea line.
TEST_F(CardTest, DisplayOperationsWriteTheirLines) {
  PlayerCard& c = card();
  struct Case {
    const char* op;
    std::function<void()> run;
    const char* zh;
    const char* gz;
    const char* nl;
  };
  const Player r = numbered();
  const Case cases[] = {
      {"ONE1", [&] { c.ONE1(); }, "Position 1:   16", "technique:   21", "Anticipation:   23"},
      {"TWO", [&] { c.TWO(); }, "Position 2:   17", "technique:   21", "Farm:   15"},
      {"THREE", [&] { c.THREE(); }, "Position 3:   18", "technique:   21", "Aggression:   26"},
      {"FOUR", [&] { c.FOUR(); }, "Position 4:   19", "technique:   21", "GANK:   11"},
      {"FIVE", [&] { c.FIVE(); }, "Position 5:   20", "technique:   21", "Teamwork:   31"},
      {"onea", [&] { c.onea(r); }, "Position 1:   16", "technique:   21", "Anticipation:   23"},
      {"foura", [&] { c.foura(r); }, "Position 4:   19", "technique:   21", "GANK:   11"},
      {"fivea", [&] { c.fivea(r); }, "Position 5:   20", "Technique:  21", "Teamwork:   31"},
      // The own cards of a match and a layout: onea .. fivea by the lineup index.
      {"GEITT 0", [&] { GEITT(c, r, "Quill", 0); }, "Position 1:   16", "technique:   21",
       "Anticipation:   23"},
      {"GEITT 4", [&] { GEITT(c, r, "Quill", 4); }, "Position 5:   20", "Technique:  21",
       "Teamwork:   31"},
      {"XLZ", [&] { c.XLZ(); }, "Training:   32", "Work Rate:   24", "Ambition:   40"},
      {"SHUZI", [&] { c.SHUZI(); }, "Transfer:   25  K", "Wage:   0.5  K", "Ability:   77"},
  };
  // All operations run on the same card in turn, so each has to overwrite the three lines its
  // predecessor left.
  for (const auto& k : cases) {
    k.run();
    EXPECT_EQ(c.xmtext.text, "Name:  Quill") << k.op;
    EXPECT_EQ(c.zhtext.text, k.zh) << k.op;
    EXPECT_EQ(c.gztext.text, k.gz) << k.op;
    EXPECT_EQ(c.nltext.text, k.nl) << k.op;
  }
}

TEST_F(CardTest, GeiLoadsTheDatabaseRowFirst) {
  PlayerCard& c = card();
  // The card still holds the numbered record with id 42. Only a load of row 7 can make the name
  // and the values below match the database.
  c.dh = 7;
  c.GEI();
  const Player* row = databaseRow(7);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(c.namea, row->namea);
  EXPECT_EQ(c.gztext.text, "Wage:   " + num(row->yux) + "  K");
  EXPECT_EQ(c.nltext.text, cat("Ability:   ", row->pzz));
}

TEST_F(CardTest, CopyShowsTrainedValuesAndWriteBackMakesARecordOfItsOwn) {
  PlayerCard& c = card();
  Player trained = numbered();
  trained.wz1 = 120;  // training has no bound
  GEIZI(c, trained);
  c.ONE1();
  EXPECT_EQ(c.dh, 42);
  EXPECT_EQ(c.wz1, 120);
  EXPECT_EQ(c.zhtext.text, "Position 1:   120");

  Player scratch;
  // The card's fields go through the scratch record into a separate copy. Equality with the
  // trained record shows that no field is lost on the way, the 120 included.
  Player back = sjFun(c, scratch);
  EXPECT_EQ(back, trained);
  // Growing the copy's list to four must leave the other two at three.
  back.scyx.push_back("Hail");
  EXPECT_EQ(scratch.scyx.size(), 3u);  // nothing shared with the scratch record
  EXPECT_EQ(c.scyx.size(), 3u);
}

TEST_F(CardTest, GradeBadgeFollowsKnownGradesOnly) {
  PlayerCard& c = card();
  const std::pair<const char*, int> grades[] = {
      {"Copper", 1}, {"Silver", 2}, {"Gold", 3}, {"Titanium", 4}, {"Diamonds", 5}};
  // The grades run upwards, so the badge ends on frame 5, which the unknown grade is then checked
  // against.
  for (const auto& [grade, frame] : grades) {
    c.setGrade(grade);
    EXPECT_EQ(c.nml.frame(), frame) << grade;
  }
  c.setGrade("Platinum");
  EXPECT_EQ(c.nml.frame(), 5);  // an unknown grade leaves the badge as it was
}

TEST_F(CardTest, PortraitIsDrawnOnceWithinItsThirteenFrames) {
  // Queued values stand in for the next random draws. With thirteen portraits, 0.999 gives 12.987,
  // rounded up to 13, and 0.5 gives 6.5, rounded up to 7; 0.0 has to be lifted to 1.
  rng.queue(0.0);  // the lowest draw still gives the first portrait
  auto& low = rt.root().make<PlayerCard>("low", rt, rng);
  EXPECT_EQ(low.ramzb, 1);
  rng.queue(0.999);
  auto& high = rt.root().make<PlayerCard>("high", rt, rng);
  EXPECT_EQ(high.tx.frame(), 13);
  rng.queue(0.5);
  auto& mid = rt.root().make<PlayerCard>("mid", rt, rng);
  EXPECT_EQ(mid.tx.frame(), 7);
}

TEST_F(CardTest, CompactFormLiftsTheTextsAndHidesThePortrait) {
  PlayerCard& c = card();
  // The starting height is remembered so that the way back to form 1 is checked too, not just the
  // lift by 100.
  const float fullY = c.xmtext.y;
  c.setForm(2);
  EXPECT_EQ(c.frame(), 2);
  EXPECT_FLOAT_EQ(c.xmtext.y, fullY - 100);
  EXPECT_FALSE(c.tx.visible);
  c.setForm(1);
  EXPECT_FLOAT_EQ(c.xmtext.y, fullY);
}

TEST_F(CardTest, TapFlashDarkensAndRefusesTapsForHalfASecond) {
  PlayerCard& c = card();
  int taps = 0;
  c.onTap([&] { ++taps; });
  const rt::Rect b = c.stageBounds();
  const float x = b.x + b.w / 2, y = b.y + 20;
  EXPECT_EQ(rt.tap(x, y), &c);
  EXPECT_EQ(taps, 1);
  ASSERT_TRUE(c.filter.has_value());
  EXPECT_DOUBLE_EQ(c.filter->saturation, 0.4);
  EXPECT_DOUBLE_EQ(c.filter->brightness, -20);
  // Times are in microseconds: 0.4 s here, then another 0.1 s that reaches the half second
  // exactly, when the filter must be gone and taps count again.
  rt.advanceBy(400'000);
  rt.tap(x, y);  // a second tap within half a second does nothing
  EXPECT_EQ(taps, 1);
  rt.advanceBy(100'000);
  EXPECT_FALSE(c.filter.has_value());
  rt.tap(x, y);
  EXPECT_EQ(taps, 2);
}

TEST_F(CardTest, RecordPanelShowsEveryFieldAndLampsByBand) {
  RecordPage& panel = rt.root().make<RecordPage>();
  Player p = numbered();
  // The first four attributes sit on both sides of the two band edges: 59 is the last value on
  // frame 3, 60 and 79 are the ends of frame 2, and 80 is the first on frame 1.
  p.gank = 59;
  p.zl = 60;
  p.lsl = 79;
  p.ysl = 80;
  GEIZIz(panel, p);
  panel.xianshi();
  EXPECT_EQ(panel.lamp(1).frame(), 3);
  EXPECT_EQ(panel.lamp(2).frame(), 2);
  EXPECT_EQ(panel.lamp(3).frame(), 2);
  EXPECT_EQ(panel.lamp(4).frame(), 1);
  // Attribute 30 keeps its 40 from the numbered record, which shows that the value texts reach the
  // end of the list.
  EXPECT_EQ(panel.valueText(30).text, "40");
  EXPECT_EQ(panel.d0->text, "77");
  EXPECT_EQ(panel.d1->text, "Quill");
  EXPECT_EQ(panel.d4->text, "0.5   K");
  EXPECT_EQ(panel.d5->text, "25   K");
  EXPECT_EQ(panel.e1->text, "Ember,Frost,Gale");

  // sjxsFun rewrites the texts and leaves the lamps as they were.
  panel.lamp(1).gotoAndStop(kLampRise);
  // 61 belongs to the band of frame 2, so a lamp still on kLampRise proves that sjxsFun didn't
  // redraw it.
  panel.gank = 61;
  panel.sjxsFun();
  EXPECT_EQ(panel.valueText(1).text, "61");
  EXPECT_EQ(panel.lamp(1).frame(), kLampRise);
}

}  // namespace
}  // namespace fs
