// The transfer market and the card grade upgrade played by taps through the
// driver: the choice, the upgrade branch with its payments and attempts
// (scripted draws), the sale and the purchase, the buy list, what the store
// holds at every step, and the squad panel afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/Cat.h"
#include "rules/career/Money.h"
#include "rules/career/Numbers.h"
#include "rules/squad/Market.h"
#include "screens/career/Game.h"

namespace fs::testing {
namespace {

using nlohmann::json;

const std::string kMarket = "index/GAME/ZHUI";
const std::string kPanel = kMarket + "/XUANS";
const std::string kUpgrade = kMarket + "/HEC";

constexpr const char* kChoice =
    "You can buy a card for players to upgrade, also can buy a new teammate, a but must sell "
    "side. Please choose your way now.";
constexpr const char* kOdds =
    "Upgrading probability：Copper->Silver，100%。Silver->Gold，50%。Gold->Titanium，25%。"
    "Titanium->Diamonds，10%。Failure does not decrease。";

class MarketScreen : public GameTest {
 protected:
  // The hub with the squad panel up, then the market in the given branch.
  void openMarket(const std::string& branch, json keys = json::object()) {
    openHub(keys);
    run("wait 600");
    ASSERT_TRUE(exists("index/GAME/MYZR"));
    run("press Transfer market");
    ASSERT_TRUE(exists(kMarket));
    run("wait 250");
    run("press " + branch);
  }
  std::string card(int k) { return cat(kMarket, "/A", k); }
  std::string text(const std::string& path) { return node(path)["text"].get<std::string>(); }
  bool shown(const std::string& path) { return exists(path) && node(path)["visible"].get<bool>(); }
  std::string noticeText() { return text(kMarket + "/ggb/box/wz"); }
  bool noticeOpen() { return shown(kMarket + "/ggb"); }
  Career& live() { return drive->game().app.career; }
  ClassFields& cls() { return drive->game().app.cls; }
  std::vector<int> squadIds() {
    std::vector<int> ids;
    for (const Player& p : live().heroArr) ids.push_back(p.IDa);
    return ids;
  }
  std::vector<int> storedSquadIds() {
    std::vector<int> ids;
    const json squad = store()["heroarr"];
    for (const auto& p : squad) ids.push_back(p["IDa"].get<int>());
    return ids;
  }
  // The database row of an id as a fresh record loads it.
  json dbRow(int id) {
    if (db_.is_null()) db_ = run("db")["db"];
    for (const auto& row : db_) {
      if (row["dh"] == id) return row;
    }
    return {};
  }
  json db_;  // the player database as the driver lists it

  // One attempt from the open upgrade panel: pay, queue the draw once the
  // upgrade screen is up, start it and wait for the cards to meet.
  void attempt(double draw) {
    run("tap " + kPanel + "/upgrade");
    ASSERT_TRUE(exists(kUpgrade));
    run(cat("rng ", std::to_string(draw)));
    run("press Ok");
    run("wait 2000");
  }

  // From the sale panel of slot k to the buy list: "Sell out", "Yew", "Yes".
  void sellSlot(int k) {
    run("tap " + card(k));
    run("press Sell out");
    run("press Yew");
    ASSERT_TRUE(noticeOpen());
    EXPECT_EQ(noticeText(), "Buy a new player!");
    run("press Yes");
  }
  // Pages to the listed player (the list holds ids 1 to 120 in order) and taps him.
  void openListed(int id) {
    const int page = (id - 1) / 10;
    for (int p = 0; p < page; ++p) run("press Right");
    run("tick 31");
    run(cat("tap ", kMarket, "/card", (id - 1) % 10 + 1));
    ASSERT_TRUE(shown(kPanel));
  }
};

TEST_F(MarketScreen, ChoiceSlidesInAndEitherBranchShowsTheSquadWithMoneyAndMoods) {
  openHub({{"dyzt2", "状态：兴奋"}, {"zhiji", 12.5}});
  run("press Transfer market");
  // The notice comes in from the left over 0.2 s.
  const double start = node(kMarket + "/ggb/box")["bounds"][0];
  EXPECT_LT(start, 0);
  EXPECT_EQ(noticeText(), kChoice);
  EXPECT_EQ(node(kMarket + "/ggb/box/a1")["label"], "Upgrade card");
  EXPECT_EQ(node(kMarket + "/ggb/box/a2")["label"], "new players");
  EXPECT_FALSE(shown(card(1)));
  EXPECT_FALSE(shown(kMarket + "/zhsx"));
  run("wait 250");
  EXPECT_EQ(node(kMarket + "/ggb/box")["bounds"][0], 180);

  run("press Upgrade card");
  EXPECT_FALSE(noticeOpen());
  EXPECT_EQ(text(kMarket + "/zhsx"), "Transfer：12.5  K");
  EXPECT_EQ(text(kMarket + "/gzsx"), "Wage：5  K");
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(shown(card(k)));
    EXPECT_EQ(text(card(k) + "/xmtext"), cat("Name:  Player", k));
    EXPECT_EQ(text(card(k) + "/zhtext"), "Transfer:   3  K");
    EXPECT_EQ(text(card(k) + "/gztext"), "Wage:   0.5  K");
    EXPECT_EQ(text(card(k) + "/nltext"), cat("Ability:   ", 60 + 5 * k));
    EXPECT_EQ(text(card(k) + "/GRZST/wz"), k == 2 ? "状态：兴奋" : "Status: General");
  }
  // Money and moods follow the career on every tick.
  live().dyzt[4] = "状态：低落";
  live().gongzi = 4.2;
  run("tick");
  EXPECT_EQ(text(card(5) + "/GRZST/wz"), "状态：低落");
  EXPECT_EQ(text(kMarket + "/gzsx"), "Wage：4.2  K");
  // The close button leaves the market.
  run("tap " + kMarket + "/clo");
  EXPECT_FALSE(exists(kMarket));

  run("press Transfer market");
  run("wait 250");
  run("press new players");
  EXPECT_TRUE(shown(card(3)));
  run("tap " + card(3));
  EXPECT_TRUE(shown(kPanel + "/sell"));
  EXPECT_EQ(node(kPanel + "/sell")["label"], "Sell out");
  EXPECT_FALSE(shown(kPanel + "/upgrade"));
  run("press Close");
  run("tap " + kMarket + "/clo");
  EXPECT_FALSE(exists(kMarket));
}

TEST_F(MarketScreen, CopperBecomesSilverAndThePanelShowsWhatChanged) {
  openMarket("Upgrade card", {{"zhiji", 10.3}});
  run("tap " + card(2));
  EXPECT_EQ(text(kPanel + "/d1"), "Player2");
  EXPECT_EQ(node(kPanel + "/upgrade")["label"], "UpgradeCopper");
  EXPECT_EQ(node(kPanel + "/close")["label"], "Close");
  EXPECT_EQ(career()["ZHUI.huan"], 1);
  // The price and the chance show before anything is tapped.
  EXPECT_EQ(text(kPanel + "/change"), "An attempt costs 3  K of your 10.3  K; chance 100%.");

  run("tap " + kPanel + "/upgrade");
  // The odds come first; nothing is paid for them.
  EXPECT_DOUBLE_EQ(live().zhiji, 10.3);
  EXPECT_EQ(store()["zhiji"], 10.3);
  EXPECT_EQ(career()["ZHUI.huanStr"], "Copper");
  ASSERT_TRUE(exists(kUpgrade));
  EXPECT_EQ(text(kUpgrade + "/ggb/box/wz"), kOdds);
  EXPECT_FALSE(shown(kUpgrade + "/ggb/box/a1"));
  EXPECT_TRUE(shown(kPanel)) << "the panel stays open under the upgrade";

  run("rng 0.9999");  // Copper needs no luck
  run("press Ok");
  // Paid in tenths as the attempt starts, and stored with its outcome.
  EXPECT_DOUBLE_EQ(live().zhiji, 7.3);
  EXPECT_EQ(store()["zhiji"], 7.3);
  // The result shows at once, with the cards setting off from the sides.
  EXPECT_TRUE(shown(kUpgrade + "/SJJT"));
  EXPECT_FALSE(shown(kUpgrade + "/JJJT"));
  EXPECT_TRUE(shown(kUpgrade + "/done"));
  EXPECT_EQ(text(kUpgrade + "/A1/xmtext"), "Name:  Player2");
  EXPECT_EQ(text(kUpgrade + "/A2/zhtext"), "Transfer:   3  K") << "as he was before the step";
  const double a1Start = node(kUpgrade + "/A1")["bounds"][0];
  const double a2Start = node(kUpgrade + "/A2")["bounds"][0];
  run("wait 1000");
  const double a1Half = node(kUpgrade + "/A1")["bounds"][0];
  run("wait 1050");
  const double a1End = node(kUpgrade + "/A1")["bounds"][0];
  const double a2End = node(kUpgrade + "/A2")["bounds"][0];
  EXPECT_LT(a1Start, a1Half);
  EXPECT_LT(a1Half, a1End);
  EXPECT_GT(a2Start, a2End);
  EXPECT_NEAR((a1End + 168 + a2End) / 2, 480, 1) << "they meet in the middle";

  const json squad = store()["heroarr"];
  EXPECT_EQ(store()["herodjArr"][1], "Silver");
  EXPECT_EQ(squad[1]["gank"], 71);
  EXPECT_EQ(squad[1]["yex"], 71);
  EXPECT_EQ(squad[1]["zhf"], 5);
  EXPECT_EQ(squad[1]["pzz"], 70) << "the ability stays";
  EXPECT_EQ(squad[0]["gank"], 65) << "only his slot";

  run("press Done");
  EXPECT_FALSE(exists(kUpgrade));
  // The panel shows him as he is now and what he gained.
  EXPECT_EQ(node(kPanel + "/upgrade")["label"], "UpgradeSilver");
  EXPECT_EQ(text(kPanel + "/a1"), "71");
  EXPECT_EQ(text(kPanel + "/ma1"), "+1");
  EXPECT_EQ(text(kPanel + "/mc10"), "+1");
  EXPECT_EQ(text(kPanel + "/d5"), "5   K");
  EXPECT_EQ(text(kPanel + "/change"),
            "Copper->Silver: every attribute +1, transfer value +2  K.\n"
            "An attempt costs 5  K of your 7.3  K; chance 50%.");
  // The market's card and the hub's squad panel show the new grade and value.
  EXPECT_EQ(node(card(2) + "/nml")["frame"], 2);
  EXPECT_EQ(text(card(2) + "/zhtext"), "Transfer:   5  K");
  run("tick");
  EXPECT_EQ(node("index/GAME/MYZR/A2/nml")["frame"], 2);
  EXPECT_EQ(text("index/GAME/MYZR/A2/zhtext"), "Transfer:   5  K");
}

TEST_F(MarketScreen, FourStepsAddFifteenAndEachAttemptCostsTwoMore) {
  openMarket("Upgrade card", {{"zhiji", 100}});
  run("tap " + card(4));
  double funds = 100;
  for (const char* grade : {"Silver", "Gold", "Titanium", "Diamonds"}) {
    SCOPED_TRACE(grade);
    const double price = live().heroArr[3].zhf;
    attempt(0);
    funds -= price;
    EXPECT_DOUBLE_EQ(live().zhiji, funds);
    EXPECT_EQ(live().herodjArr[3], grade);
    run("press Done");
  }
  EXPECT_DOUBLE_EQ(100 - funds, 3 + 5 + 7 + 9) << "each step raised the next price by 2";
  const json p = store()["heroarr"][3];
  EXPECT_EQ(p["gank"], 80 + 15);
  EXPECT_EQ(p["zhf"], 3 + 8);
  EXPECT_EQ(text(kPanel + "/ma1"), "+15");
  EXPECT_EQ(text(kPanel + "/change"),
            "Copper->Diamonds: every attribute +15, transfer value +8  K.\n"
            "Diamonds is the top grade: no upgrade left.");
  EXPECT_EQ(node(kPanel + "/upgrade")["label"], "UpgradeDiamonds");
}

TEST_F(MarketScreen, FailedAttemptsAreStillPaidAndChangeNothing) {
  struct Case {
    const char* grade;
    double draw;
    const char* chance;
  };
  for (const Case& k : {Case{"Silver", 0.51, "50%"}, Case{"Titanium", 0.11, "10%"}}) {
    SCOPED_TRACE(k.grade);
    openMarket("Upgrade card",
               {{"herodjArr", {"Copper", "Copper", k.grade, "Copper", "Copper"}}, {"zhiji", 9}});
    run("tap " + card(3));
    EXPECT_EQ(node(kPanel + "/upgrade")["label"], std::string("Upgrade") + k.grade);
    EXPECT_EQ(text(kPanel + "/change"),
              cat("An attempt costs 3  K of your 9  K; chance ", k.chance, "."));
    attempt(k.draw);
    EXPECT_TRUE(shown(kUpgrade + "/JJJT"));
    EXPECT_FALSE(shown(kUpgrade + "/SJJT"));
    EXPECT_EQ(text(kUpgrade + "/outcome"),
              std::string("The card stays ") + k.grade + ": nothing changed.");
    EXPECT_EQ(store()["zhiji"], 6) << "the price is not returned";
    EXPECT_EQ(store()["herodjArr"][2], k.grade);
    EXPECT_EQ(store()["heroarr"][2]["gank"], 75);
    run("press Done");
    EXPECT_EQ(text(kPanel + "/change"),
              cat("The card stays ", k.grade, ": nothing changed.\n",
                  "An attempt costs 3  K of your 6  K; chance ", k.chance, "."));
    EXPECT_FALSE(shown(kPanel + "/ma1"));
  }
}

TEST_F(MarketScreen, ACardAtTheTopGradeSaysSoAndTakesNoMoney) {
  struct Case {
    const char* grade;
    const char* line;    // on the panel before any tap
    const char* notice;  // after a tap on the upgrade button
  };
  const Case cases[] = {
      {"Diamonds", "Diamonds is the top grade: no upgrade left.",
       "This card is already Diamonds, the top grade: it cannot be upgraded. Nothing was paid."},
      // A grade text outside the ladder has no step up either.
      {"Bronze", "This card's grade cannot be upgraded.",
       "This card's grade cannot be upgraded. Nothing was paid."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.grade);
    openMarket("Upgrade card",
               {{"herodjArr", {"Copper", "Copper", k.grade, "Copper", "Copper"}}, {"zhiji", 9}});
    const json before = store();
    run("tap " + card(3));
    EXPECT_EQ(node(kPanel + "/upgrade")["label"], std::string("Upgrade") + k.grade);
    EXPECT_EQ(text(kPanel + "/change"), k.line);
    run("tap " + kPanel + "/upgrade");
    EXPECT_FALSE(exists(kUpgrade)) << "no attempt that cannot succeed";
    ASSERT_TRUE(noticeOpen());
    EXPECT_EQ(noticeText(), k.notice);
    EXPECT_FALSE(shown(kMarket + "/ggb/box/a1"));
    run("press Ok");
    EXPECT_FALSE(noticeOpen());
    EXPECT_TRUE(shown(kPanel));
    EXPECT_DOUBLE_EQ(live().zhiji, 9);
    EXPECT_EQ(store(), before);
  }
}

TEST_F(MarketScreen, AStopWhileTheOddsShowHasPaidNothing) {
  openMarket("Upgrade card", {{"zhiji", 10}});
  const json before = store();
  run("tap " + card(1));
  run("tap " + kPanel + "/upgrade");
  ASSERT_TRUE(exists(kUpgrade));
  EXPECT_DOUBLE_EQ(live().zhiji, 10);
  run("restart");
  EXPECT_EQ(store(), before);
}

TEST_F(MarketScreen, AnUpgradeTheFundsDoNotPayForIsRefused) {
  openMarket("Upgrade card", {{"zhiji", 2.9}});
  run("tap " + card(1));
  EXPECT_EQ(text(kPanel + "/change"), "An attempt costs 3  K; you have only 2.9  K.");
  run("tap " + kPanel + "/upgrade");
  EXPECT_FALSE(exists(kUpgrade));
  EXPECT_EQ(noticeText(), "Your money can not buy this card.");
  EXPECT_FALSE(shown(kMarket + "/ggb/box/a1"));
  EXPECT_EQ(node(kMarket + "/ggb/box/a2")["label"], "关闭");
  run("press 关闭");
  EXPECT_FALSE(noticeOpen());
  EXPECT_DOUBLE_EQ(live().zhiji, 2.9);
  EXPECT_FALSE(store().contains("herodjArr"));
}

TEST_F(MarketScreen, SellingSlotTwoShiftsTheSquadAndThePurchaseStoresTheExchange) {
  openMarket("new players", {{"zrArr", {"Player1", "Player2", "Player3", "Player4", "Player5"}},
                             {"herodjArr", {"Copper", "Gold", "Silver", "Titanium", "Copper"}},
                             {"dyzt3", "状态：兴奋"},
                             {"zdmc", "Night Owls"}});
  const json before = store();
  run("tap " + card(2));
  EXPECT_EQ(text(kPanel + "/d1"), "Player2");
  run("press Sell out");
  EXPECT_EQ(noticeText(), "Are you sure to sell this card?");
  EXPECT_EQ(node(kMarket + "/ggb/box/a1")["label"], "Yew");
  EXPECT_EQ(node(kMarket + "/ggb/box/a2")["label"], "No");
  run("press Yew");

  // Sold: the cards and the panel are gone, the refund is paid, and the
  // store still holds the career as it was before the sale.
  EXPECT_FALSE(exists(card(1)));
  EXPECT_FALSE(shown(kPanel));
  EXPECT_EQ(squadIds(), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(live().herodjArr, (std::vector<std::string>{"Copper", "Silver", "Titanium", "Copper"}));
  EXPECT_DOUBLE_EQ(live().zhiji, 28);
  EXPECT_DOUBLE_EQ(live().gongzi, 5.5);
  EXPECT_EQ(store(), before);
  EXPECT_EQ(noticeText(), "Buy a new player!");
  EXPECT_FALSE(shown(kMarket + "/ggb/box/a1"));
  run("press Yes");
  // Only a purchase leaves the market now.
  run("tap " + kMarket + "/clo");
  EXPECT_TRUE(exists(kMarket));
  EXPECT_TRUE(shown(kMarket + "/card1"));

  const json seven = dbRow(7);
  openListed(7);
  EXPECT_EQ(text(kPanel + "/d1"), seven["namea"]);
  EXPECT_EQ(text(kPanel + "/d2"), seven["zd"]) << "his database team until he joins";
  EXPECT_EQ(text(kPanel + "/change"),
            "Replaces Player2. His Gold card went with him: Gold->Copper.");
  run("press Buy");
  EXPECT_EQ(noticeText(), "Ok," + seven["namea"].get<std::string>() + "has joined the club.");
  // The whole exchange is stored at once.
  const json after = store();
  EXPECT_EQ(storedSquadIds(), (std::vector<int>{1, 3, 4, 5, 7}));
  EXPECT_EQ(after["herodjArr"], json({"Copper", "Silver", "Titanium", "Copper", "Copper"}));
  EXPECT_EQ(after["heroarr"][4]["zd"], "Night Owls") << "he plays for the user's team";
  EXPECT_DOUBLE_EQ(after["zhiji"].get<double>(), 28 - seven["zhf"].get<double>());
  EXPECT_DOUBLE_EQ(after["gongzi"].get<double>(), 5.5 - seven["yux"].get<double>());
  EXPECT_EQ(after["zdArr"].size(), 249u);
  EXPECT_EQ(after["zdArr"][6], 2) << "the sold player takes the bought player's place";
  EXPECT_EQ(after["zrArr"], before["zrArr"]) << "the tactical layout is untouched";
  EXPECT_EQ(career()["MYZR.bl"], 1);
  EXPECT_EQ(career()["MYZR.ndy"], 1);

  run("press Ok");
  EXPECT_FALSE(exists(kMarket));
  run("tick");
  // The squad panel shows the shifted squad with the grades; the moods stay
  // with their indexes.
  const std::string panel = "index/GAME/MYZR";
  EXPECT_EQ(text(panel + "/A2/xmtext"), "Name:  Player3");
  EXPECT_EQ(node(panel + "/A2/nml")["frame"], 2);
  EXPECT_EQ(text(panel + "/A2/GRZST/wz"), "Status: General");
  EXPECT_EQ(text(panel + "/A3/GRZST/wz"), "状态：兴奋");
  EXPECT_EQ(text(panel + "/A5/xmtext"), "Name:  " + seven["namea"].get<std::string>());
  EXPECT_EQ(node(panel + "/A5/nml")["frame"], 1);
  EXPECT_EQ(career()["MYZR.bl"], 0);
  EXPECT_EQ(career()["MYZR.ndy"], 0);
}

TEST_F(MarketScreen, TwentyFiveAndFiveBuyingThreeAndPointEight) {
  // Slot 1 is worth nothing, so the sale leaves 25 and 5.
  json squad = sampleSquadJson();
  squad[0]["zhf"] = 0;
  squad[0]["yux"] = 0;
  openMarket("new players", {{"heroarr", squad}});
  sellSlot(1);
  EXPECT_DOUBLE_EQ(live().zhiji, 25);
  EXPECT_DOUBLE_EQ(live().gongzi, 5);
  ASSERT_EQ(dbRow(7)["zhf"], 3);
  ASSERT_EQ(dbRow(7)["yux"], 0.8);
  openListed(7);
  run("press Buy");
  run("press Ok");
  EXPECT_EQ(store()["zhiji"], 22);
  EXPECT_EQ(store()["gongzi"], 4.2);

  // Selling him again gives the wage budget back as 5.
  run("press Transfer market");
  run("wait 250");
  run("press new players");
  sellSlot(5);
  EXPECT_DOUBLE_EQ(live().zhiji, 25);
  EXPECT_DOUBLE_EQ(live().gongzi, 5);
}

TEST_F(MarketScreen, AnUpgradedPlayerSellsDearerAndComesBackAtHisDatabaseValues) {
  // Slot 2 holds player 8 after two grade steps: +3 on every attribute, +4 on his value.
  json eight = dbRow(8);
  eight.erase("dh");
  json upgraded = eight;
  for (const auto& a : attributes()) upgraded[a.field] = upgraded[a.field].get<int>() + 3;
  upgraded["zhf"] = eight["zhf"].get<double>() + 4;
  json squad = sampleSquadJson();
  squad[1] = upgraded;
  openMarket("new players", {{"heroarr", squad},
                             {"zdmc", "Night Owls"},
                             {"herodjArr", {"Copper", "Gold", "Copper", "Copper", "Copper"}}});
  sellSlot(2);
  const double refunded = 25 + eight["zhf"].get<double>() + 4;
  EXPECT_DOUBLE_EQ(live().zhiji, refunded);
  openListed(8);
  EXPECT_TRUE(shown(kPanel + "/buy")) << "the sold player is on sale again";
  EXPECT_EQ(text(kPanel + "/ma1"), "-3");
  run("press Buy");
  run("press Ok");
  json expected = eight;
  expected["zd"] = "Night Owls";
  EXPECT_EQ(store()["heroarr"][4], expected) << "his database values";
  EXPECT_EQ(store()["herodjArr"][4], "Copper");
  EXPECT_DOUBLE_EQ(store()["zhiji"].get<double>(), refunded - eight["zhf"].get<double>());
}

TEST_F(MarketScreen, SellOutAndBuyReactOncePerOpeningOfThePanel) {
  openMarket("new players", {{"gongzi", 0}});
  run("tap " + card(2));
  run("press Sell out");
  run("press No");
  EXPECT_FALSE(noticeOpen());
  run("press Sell out");
  EXPECT_FALSE(noticeOpen()) << "not again until the panel is opened again";
  run("press Close");
  run("tick 31");
  run("tap " + card(2));
  run("press Sell out");
  EXPECT_TRUE(noticeOpen());
  run("press Yew");
  run("press Yes");

  // The wage budget is the refund, 0.5: a player of a higher wage is dimmed
  // with what he lacks, and "Buy" refuses him.
  int dear = 0;
  for (int id = 1; id <= 10 && dear == 0; ++id) {
    if (dbRow(id)["yux"].get<double>() > 0.5 && dbRow(id)["zhf"].get<double>() <= 28) dear = id;
  }
  ASSERT_NE(dear, 0);
  const std::string lack = num(money::minus(dbRow(dear)["yux"].get<double>(), 0.5));
  const std::string listed = cat(kMarket, "/card", dear);
  EXPECT_TRUE(shown(listed + "/short"));
  EXPECT_EQ(text(listed + "/short/wz"), "Wage short\n" + lack + "  K");
  run("tap " + listed);
  EXPECT_NE(text(kPanel + "/change").find("Wage short " + lack + "  K."), std::string::npos);
  run("press Buy");
  EXPECT_EQ(noticeText(), "Your money or your salary was not enough to buy the player.");
  run("press Ok");
  run("press Buy");
  EXPECT_FALSE(noticeOpen()) << "once per opening";
  EXPECT_EQ(live().heroArr.size(), 4u);
  run("press Close");
  // The players still in the squad have no "Buy".
  run("tick 31");
  run("tap " + kMarket + "/card1");
  EXPECT_FALSE(shown(kPanel + "/buy"));
  EXPECT_EQ(text(kMarket + "/card1/short/wz"), "In your squad");
}

TEST_F(MarketScreen, TheBuyListPagesByTen) {
  openMarket("new players");
  sellSlot(1);
  EXPECT_FALSE(shown(kMarket + "/left"));
  EXPECT_TRUE(shown(kMarket + "/right"));
  EXPECT_EQ(node(kMarket + "/left")["label"], "Left");
  // Filled column by column: card2 is the second id of the page, under card1.
  EXPECT_EQ(text(kMarket + "/card2/xmtext"), "Name:  " + dbRow(2)["namea"].get<std::string>());
  EXPECT_LT(node(kMarket + "/card1")["bounds"][1], node(kMarket + "/card2")["bounds"][1]);
  for (int page = 2; page <= 12; ++page) {
    run("press Right");
    EXPECT_TRUE(shown(kMarket + "/left"));
    EXPECT_EQ(shown(kMarket + "/right"), page < 12) << page;
  }
  EXPECT_EQ(text(kMarket + "/card10/xmtext"), "Name:  " + dbRow(120)["namea"].get<std::string>());
  run("press Left");
  EXPECT_TRUE(shown(kMarket + "/right"));
  for (int page = 10; page >= 1; --page) run("press Left");
  EXPECT_FALSE(shown(kMarket + "/left"));
  EXPECT_EQ(text(kMarket + "/card1/xmtext"), "Name:  " + dbRow(1)["namea"].get<std::string>());
}

TEST_F(MarketScreen, AStopBetweenTheSaleAndThePurchaseComesBackBeforeTheSale) {
  openMarket("new players", {{"zhiji", 4}});
  const json before = store();
  sellSlot(3);
  EXPECT_EQ(live().heroArr.size(), 4u);
  run("restart");
  EXPECT_EQ(store(), before);
  run("tap index/dq");
  run("wait 200");
  ASSERT_TRUE(exists("index/GAME")) << "the squad of five is still there";
  EXPECT_EQ(live().heroArr.size(), 5u);
  EXPECT_DOUBLE_EQ(live().zhiji, 4);
}

TEST_F(MarketScreen, ShortGradeListsAndOddGradesDoNoHarm) {
  // Two grades stored for five players, one of them a text outside the ladder.
  openMarket("Upgrade card", {{"herodjArr", {"Copper", "Bronze"}}});
  run("tap " + card(2));
  EXPECT_EQ(node(kPanel + "/upgrade")["label"], "UpgradeBronze");
  run("tap " + kPanel + "/upgrade");
  EXPECT_FALSE(exists(kUpgrade));
  run("press Ok");
  run("press Close");
  // A slot without a grade counts as "Copper".
  run("tap " + card(4));
  EXPECT_EQ(node(kPanel + "/upgrade")["label"], "UpgradeCopper");
  attempt(0);
  EXPECT_EQ(store()["herodjArr"], json({"Copper", "Bronze", "Copper", "Silver"}));
  run("press Done");
  run("press Close");
  run("tap " + kMarket + "/clo");

  // An exchange stores a grade beside every player.
  run("press Transfer market");
  run("wait 250");
  run("press new players");
  sellSlot(1);
  openListed(9);
  run("press Buy");
  EXPECT_EQ(store()["herodjArr"], json({"Bronze", "Copper", "Silver", "Copper", "Copper"}));
  EXPECT_EQ(store()["heroarr"].size(), 5u);
}

}  // namespace
}  // namespace fs::testing
