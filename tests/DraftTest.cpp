// The founding draft played by taps: paging, the record panel, every refusal,
// the payment in whole tenths, reset, and the completion's writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameFixture.h"
#include "platform/Cat.h"
#include "rules/career/Draft.h"
#include "rules/career/Money.h"
#include "screens/players/DraftScreen.h"

namespace fs {
namespace {

using nlohmann::json;
using testing::GameTest;

// Plays the draft through text commands and checks three views of the result: the nodes on screen,
// the live career, and the store that outlasts a restart. Candidates are picked from the loaded
// database by fee and wage instead of by name, so most tests still hold when players change. A
// purchase runs from opening a record through Buy to Ok and changes the live career at once, while
// the store receives the squad only when the draft completes, on the tick after the fifth
// purchase.
class DraftTest : public GameTest {
 protected:
  // The fatal size check keeps a test body from running on a short database, where looking up id
  // 120 would throw.
  void SetUp() override {
    db = run("db")["db"];
    ASSERT_GE(db.size(), 120u);
  }

  // Ids start at 1 and the array at 0, so id 7 is element 6. The reference points into db and
  // holds while db is unchanged.
  const json& row(int id) { return db.at(static_cast<std::size_t>(id - 1)); }
  // Ids on sale whose fee and wage satisfy the predicate.
  template <class Pred>
  std::vector<int> idsWhere(Pred pred) {
    std::vector<int> out;
    for (int id = 1; id <= 120; ++id) {
      if (pred(row(id)["zhf"].get<double>(), row(id)["yux"].get<double>())) out.push_back(id);
    }
    return out;
  }

  std::string notice() { return node(draft("ggb/box/wz"))["text"]; }

  json db;
};

TEST_F(DraftTest, PagesShowTenCandidatesColumnByColumn) {
  openDraft();
  // Takes the card's place on the page, 1 to 10, and not a player id; on page 12, card 1 is id
  // 111.
  auto nameOn = [&](int card) {
    return node(cardPath(card) + "/xmtext")["text"].get<std::string>();
  };
  EXPECT_EQ(nameOn(1), "Name:  " + row(1)["namea"].get<std::string>());
  EXPECT_EQ(nameOn(2), "Name:  " + row(2)["namea"].get<std::string>());
  EXPECT_EQ(nameOn(10), "Name:  " + row(10)["namea"].get<std::string>());
  // Ids 1 and 2 stand in the left column, 9 and 10 in the right one.
  const json b1 = node(cardPath(1))["bounds"], b2 = node(cardPath(2))["bounds"];
  const json b9 = node(cardPath(9))["bounds"];
  EXPECT_EQ(b1[0], b2[0]);
  // The second bound grows downwards, so id 2 stands below id 1.
  EXPECT_LT(b1[1].get<double>(), b2[1].get<double>());
  EXPECT_GT(b9[0].get<double>(), b1[0].get<double>());
  EXPECT_FALSE(node(draft("previous"))["visible"]);
  EXPECT_TRUE(node(draft("next"))["visible"]);
  // The card shows the database's fee, wage and ability.
  const json& seven = row(7);
  EXPECT_EQ(node(cardPath(7) + "/zhtext")["text"],
            "Transfer:   " + num(seven["zhf"].get<double>()) + "  K");
  EXPECT_EQ(node(cardPath(7) + "/gztext")["text"],
            "Wage:   " + num(seven["yux"].get<double>()) + "  K");
  EXPECT_EQ(node(cardPath(7) + "/nltext")["text"], cat("Ability:   ", seven["pzz"].get<int>()));

  // Eleven presses lead from page 1 to page 12, the last, whose first id is 11 * 10 + 1 = 111.
  for (int p = 2; p <= 12; ++p) run("press Next");
  EXPECT_EQ(nameOn(1), "Name:  " + row(111)["namea"].get<std::string>());
  EXPECT_EQ(nameOn(10), "Name:  " + row(120)["namea"].get<std::string>());
  EXPECT_FALSE(node(draft("next"))["visible"]);
  EXPECT_TRUE(node(draft("previous"))["visible"]);
  run("press Previous");
  EXPECT_EQ(nameOn(1), "Name:  " + row(101)["namea"].get<std::string>());
  EXPECT_TRUE(node(draft("next"))["visible"]);
  // One press already led back to page 11, so ten more reach page 1.
  for (int p = 11; p > 1; --p) run("press Previous");
  EXPECT_EQ(nameOn(1), "Name:  " + row(1)["namea"].get<std::string>());
  EXPECT_FALSE(node(draft("previous"))["visible"]);
}

TEST_F(DraftTest, NeverAffordablePlayersAreRefusedWithTheirOwnMessage) {
  openDraft();
  struct Case {
    std::vector<int> ids;
    const char* text;
  };
  // The players at the very limits: even 25 in funds and 5 in wages never buy them.
  const Case cases[] = {
      {idsWhere([](double f, double w) { return f == 25 && w < 5; }),
       "      This Player is higher than the price of your Transfer, you can not afford to buy the "
       "team, please re select a new Player."},
      {idsWhere([](double f, double w) { return f < 25 && w == 5; }),
       "      The player wages higher than your salary, you are not allowed to sign the player, "
       "please re select a new player."},
      {idsWhere([](double f, double w) { return f == 25 && w == 5; }),
       "      The player's worth or wages are higher than your transfer fees and wages, please re "
       "select a new player."},
  };
  for (const auto& c : cases) {
    // Fatal because front() on an empty list is undefined.
    ASSERT_FALSE(c.ids.empty()) << c.text;
    openRecord(c.ids.front());
    run("press Buy");
    EXPECT_EQ(notice(), c.text);
    // This is the button labelled Reset in the short balance case. It stays hidden here because
    // undoing purchases could never raise the money above its starting amount.
    EXPECT_FALSE(node(draft("ggb/box/a1"))["visible"]);
    run("press Ok");
    EXPECT_TRUE(node(draft("nxuan"))["visible"]);  // the panel stays open
    // Closes the panel so that the next case can open its own record from the grid.
    run("press Close");
    json c2 = career();
    // A refusal leaves funds, wages and squad as they were.
    EXPECT_EQ(c2["zhiji"], 25);
    EXPECT_EQ(c2["gongzi"], 5);
    EXPECT_TRUE(c2["heroArr"].empty());
  }
}

TEST_F(DraftTest, PurchasePaysInWholeTenthsAndBoughtPlayersHaveNoBuyButton) {
  openDraft("龍騰");
  // Strictly below both limits, so with nothing bought yet the first match can be paid for.
  const auto cheap = idsWhere([](double f, double w) { return f < 25 && w < 5; });
  ASSERT_FALSE(cheap.empty());
  const int id = cheap.front();
  const double fee = row(id)["zhf"], wage = row(id)["yux"];
  openRecord(id);
  EXPECT_TRUE(node(draft("nxuan/buy"))["visible"]);
  run("press Buy");
  // The expected balances use the game's own subtraction, because a plain one drifts: 5 - 4.9 in
  // doubles is slightly less than 0.1 and would not match the text.
  const double funds = money::minus(25, fee);
  const double wages = money::minus(5, wage);
  // The notice names the balances after the purchase, before anything is paid.
  EXPECT_EQ(notice(), "      " + row(id)["namea"].get<std::string>() +
                          "Ready to join your team, if successful transfer of funds will decline" +
                          num(funds) + "  K，The amount of wages will fall to" + num(wages) +
                          "  K。");
  // Ok confirms the purchase here and closes the panel as well; after a refusal it closes only the
  // notice.
  run("press Ok");
  EXPECT_FALSE(node(draft("nxuan"))["visible"]);
  json c = career();
  EXPECT_DOUBLE_EQ(c["zhiji"].get<double>(), funds);
  EXPECT_DOUBLE_EQ(c["gongzi"].get<double>(), wages);
  ASSERT_EQ(c["heroArr"].size(), 1u);
  EXPECT_EQ(c["heroArr"][0]["zd"], "龍騰");  // he plays for the user's team now
  EXPECT_EQ(c["heroArr"][0]["IDa"], id);
  // The labels on the draft page are read after a tick, while the career already held the new
  // amounts.
  run("tick");
  EXPECT_EQ(node(draft("zhsx"))["text"], "Transfer：" + num(funds) + "  K");
  EXPECT_EQ(node(draft("gzsx"))["text"], "Wage：" + num(wages) + "  K");
  EXPECT_EQ(node(draft("ygrdy"))["text"], "Players join team:1.");
  // Nothing of the new squad is saved before the draft completes.
  EXPECT_FALSE(store().contains("heroarr"));

  openRecord(id);
  EXPECT_FALSE(node(draft("nxuan/buy"))["visible"]);
  run("press Close");
}

TEST_F(DraftTest, ShortBalanceOffersResetWhichUndoesEveryPurchase) {
  openDraft();
  // The dearest affordable player first, then one whose fee exceeds what is left.
  auto cheap = idsWhere([](double f, double w) { return f < 25 && w < 5; });
  // Highest fee first, so the first purchase leaves as little as possible and a second player
  // beyond the rest is easy to find.
  std::sort(cheap.begin(), cheap.end(), [&](int a, int b) {
    return row(a)["zhf"].get<double>() > row(b)["zhf"].get<double>();
  });
  const int first = cheap.front();
  const double left = 25 - row(first)["zhf"].get<double>();
  int second = 0;
  for (int id : cheap) {
    // If the first costs 24, then 1 is left and any other candidate with a fee above 1 will do.
    // Each fits a full budget alone, which is why a reset is worth offering.
    if (id != first && row(id)["zhf"].get<double>() > left) {
      second = id;
      break;
    }
  }
  // Zero is no player's id, so it marks a failed search.
  ASSERT_NE(second, 0) << "no player dearer than the funds left";
  buy(first);
  openRecord(second);
  run("press Buy");
  EXPECT_EQ(notice(),
            "      Your balance has been unable to buy the player. If you want to reset all the "
            "purchase of the program, click the reset button, if you want to see and click ok.");
  EXPECT_EQ(node(draft("ggb/box/a1"))["label"], "Reset");
  run("press Ok");  // keeps what was bought
  EXPECT_FALSE(node(draft("ggb/box/a1"))["visible"]);
  EXPECT_EQ(career()["heroArr"].size(), 1u);

  // The panel stayed open after Ok, so the same refusal can be raised again without reopening the
  // record.
  run("press Buy");
  run("press Reset");
  // Reset closes both the notice and the panel, unlike Ok.
  EXPECT_FALSE(node(draft("ggb"))["visible"]);
  EXPECT_FALSE(node(draft("nxuan"))["visible"]);
  json c = career();
  EXPECT_EQ(c["zhiji"], 25);
  EXPECT_EQ(c["gongzi"], 5);
  EXPECT_TRUE(c["heroArr"].empty());
  // The store never held the squad, so the reset has nothing saved to undo.
  EXPECT_FALSE(store().contains("heroarr"));
  openRecord(first);
  EXPECT_TRUE(node(draft("nxuan/buy"))["visible"]);  // offered again
}

TEST_F(DraftTest, FeeAndWageJustBelowTheLimitsLeaveOneAndATenth) {
  openDraft();
  // 24 and 4.9 leave 25 - 24 = 1 and 5 - 4.9 = 0.1, the smallest step in wages, which must show
  // without rounding noise.
  const auto ids = idsWhere([](double f, double w) { return f == 24 && w == 4.9; });
  ASSERT_FALSE(ids.empty());
  buy(ids.front());
  run("tick");
  EXPECT_EQ(node(draft("zhsx"))["text"], "Transfer：1  K");
  EXPECT_EQ(node(draft("gzsx"))["text"], "Wage：0.1  K");
}

TEST_F(DraftTest, ThreeLeftCannotPayThreeAndAHalfAndOkKeepsThePurchases) {
  openDraft();
  // Three players whose fees leave exactly 3 and whose wages leave room, then
  // one with fee 3.5 that the wages alone would allow.
  const auto pricey = idsWhere([](double f, double w) { return f == 3.5 && w < 5; });
  ASSERT_FALSE(pricey.empty());
  // The most the three may earn together if the later player's wage is still to fit; with a wage
  // of 1 that is 4. The fee is then the only possible reason for the refusal.
  const double roomForWage = 5 - row(pricey.front())["yux"].get<double>();
  const auto cheap = idsWhere([](double f, double w) { return f < 25 && w < 5; });
  std::vector<int> three;
  // Every loop also tests three.empty(), so the first match ends all of them. Starting j and k one
  // further on keeps the three players distinct.
  for (std::size_t i = 0; i < cheap.size() && three.empty(); ++i) {
    for (std::size_t j = i + 1; j < cheap.size() && three.empty(); ++j) {
      for (std::size_t k = j + 1; k < cheap.size() && three.empty(); ++k) {
        const double fees = row(cheap[i])["zhf"].get<double>() +
                            row(cheap[j])["zhf"].get<double>() + row(cheap[k])["zhf"].get<double>();
        const double wages = row(cheap[i])["yux"].get<double>() +
                             row(cheap[j])["yux"].get<double>() +
                             row(cheap[k])["yux"].get<double>();
        // 22 is the 25 in funds less the 3 to be left.
        if (fees == 22 && wages <= roomForWage) three = {cheap[i], cheap[j], cheap[k]};
      }
    }
  }
  ASSERT_EQ(three.size(), 3u) << "no three players costing 22 together";
  for (int id : three) buy(id);
  // Fatal, because the refusal below proves something only if exactly 3 is left against a fee of
  // 3.5.
  ASSERT_EQ(career()["zhiji"], 3);
  openRecord(pricey.front());
  run("press Buy");
  EXPECT_EQ(node(draft("ggb/box/a1"))["label"], "Reset");
  EXPECT_TRUE(node(draft("ggb/box/a1"))["visible"]);
  run("press Ok");
  json c = career();
  // The refused player was not added and the three before him remain.
  EXPECT_EQ(c["heroArr"].size(), 3u);
  EXPECT_EQ(c["zhiji"], 3);
  EXPECT_TRUE(node(draft("nxuan"))["visible"]);
}

TEST_F(DraftTest, NoSixthPlayerBeforeTheDraftCompletes) {
  openDraft();
  const std::vector<int> bought{3, 8, 13, 18, 23};
  for (int id : bought) buy(id);
  // Taps arrive before the tick that completes the draft.
  run("tap " + cardPath(1));  // id 1 would still fit the money left
  // With five signed this press must change nothing, even though the draft page is still open.
  run("press Buy");
  EXPECT_EQ(career()["heroArr"].size(), 5u);
  // One tick completes the draft and two more cover the move to the hub.
  run("tick 3");
  EXPECT_FALSE(exists("index/BEGIN"));
  EXPECT_TRUE(exists("index/GAME"));
}

TEST_F(DraftTest, FifthPurchaseCompletesTheDraftAndHandsOverToTheHub) {
  // Puts a value in the store before the restart, so the check further down can show that
  // completing the draft keeps it.
  run("put scshu 3");
  run("restart");
  openDraft("天下无双");
  // These five fit the budget together; bought in this order the legends 151 to
  // 155 take pool entries 2, 7, 12, 17 and 22.
  const std::vector<int> bought{3, 8, 13, 18, 23};
  for (int id : bought) buy(id);
  EXPECT_EQ(career()["heroArr"].size(), 5u);

  run("tick");  // the draft completes on the tick after the fifth purchase
  json s = store();
  // Fatal, since the loop below indexes the saved squad.
  ASSERT_TRUE(s.contains("heroarr"));
  ASSERT_EQ(s["heroarr"].size(), 5u);
  std::int64_t fans = 0;
  for (std::size_t k = 0; k < 5; ++k) {
    const int id = bought[k];
    EXPECT_EQ(s["heroarr"][k]["IDa"], id);
    EXPECT_EQ(s["heroarr"][k]["zd"], "天下无双");
    // Each bought player's entry, at id - 1, is replaced by the next legend in order of purchase:
    // id 3 changes entry 2 to 151, and id 23 changes entry 22 to 155.
    EXPECT_EQ(s["zdArr"][id - 1], 151 + static_cast<int>(k));
    // Guards the list of ids itself: each is the third player of his block of five, so the entries
    // are 2, 7, 12, 17 and 22.
    EXPECT_EQ(id - 1, static_cast<int>(5 * k + 2));
    const json& r = row(id);
    fans += r["fssl"].get<std::int64_t>();
    const auto name = r["namea"].get<std::string>();
    // One message for each purchase, in buying order, with the fee printed by num and the fans as
    // a whole number.
    EXPECT_EQ(s["xxArr"][k], cat(name, "Already transfer to天下无双.", "Transfer：",
                                 num(r["zhf"].get<double>()), "  K.\nbecause", name,
                                 "Join in, team fans increased", r["fssl"].get<int>(), "."));
  }
  EXPECT_EQ(s["zdArr"].size(), 249u);
  // The team's fans after the draft are exactly the sum of the five players' fans, with no
  // starting amount added.
  EXPECT_EQ(s["fssl"], fans);
  EXPECT_EQ(s["zdmc"], "天下无双");
  EXPECT_EQ(s["scshu"], 3);
  json c = career();
  // The money left after the last purchase is saved unchanged.
  EXPECT_EQ(s["zhiji"], c["zhiji"]);
  EXPECT_EQ(s["gongzi"], c["gongzi"]);
  EXPECT_EQ(c["xxArr"].size(), 5u);

  // The name entry closes with the draft and the shell opens the hub on a later tick.
  run("tick 2");
  EXPECT_FALSE(exists("index/BEGIN"));
  EXPECT_TRUE(exists("index/GAME"));
  EXPECT_EQ(career()["gogogo"], 0);

  // A relaunch finds the career in the store.
  run("restart");
  // The career is resumed by a tap from the start page, followed by a wait before the hub is
  // expected.
  run("tap index/dq");
  run("wait 200");
  EXPECT_TRUE(exists("index/GAME"));
  json again = career();
  EXPECT_EQ(again["ZDMC"], "天下无双");
  // The squad must come back identical, field by field. The store spells the key heroarr and the
  // live career heroArr, just as it has zdmc for ZDMC.
  EXPECT_EQ(again["heroArr"], s["heroarr"]);
  EXPECT_EQ(again["fssl"], fans);
  EXPECT_EQ(again["xxArr"].size(), 5u);
}

}  // namespace
}  // namespace fs
