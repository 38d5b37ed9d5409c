#pragma once
// The transfer market: the manager either pays for card grade upgrades of his
// players, or exchanges one player: he sells one first and then buys one from
// the database in his place, so the squad leaves the market with five. The
// hub opens it from "Transfer market"; it removes itself when closed or after
// a purchase.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/squad/GradeUpgrade.h"
#include "rules/squad/Market.h"
#include "screens/players/CandidatePages.h"
#include "screens/players/PlayerCard.h"
#include "screens/players/RecordPanel.h"
#include "screens/squad/MoodLabel.h"
#include "screens/squad/SquadRow.h"
#include "screens/ui/Screen.h"

namespace fs {

class GradeUpgradeScreen;

class MarketScreen : public Screen {
 public:
  static constexpr const char* kNode = "ZHUI";  // its node name in the driver
  explicit MarketScreen(App& app);

  enum class State {
    Choice,   // the choice notice is open
    Upgrade,  // card taps open the upgrade panel
    Selling,  // card taps open the sale panel
    Buying,   // a player was sold: only a purchase leaves the market
    Bought,   // the purchase is done; its notice's button removes the market
  };
  State state() const { return state_; }

  Button* clo = nullptr;  // "Back": leaves the market, except between a sale and its purchase
  rt::TextField* zhsx = nullptr;      // the transfer funds ("Transfer：25  K")
  rt::TextField* gzsx = nullptr;      // the wage budget ("Wage：5  K")
  rt::TextField* hint = nullptr;      // what a tap on a squad card does in the branch chosen
  SquadRow cards{};                   // A1..A5: the squad in slot order, money view
  std::array<MoodLabel*, 5> moods{};  // the mood label on each card: dyzt1 on A1 ... dyzt5 on A5
  // The record panel over its veil. On one spot, one at a time: "Upgrade" +
  // the slot's grade (pays for one attempt), "Sell out" (asks whether to sell
  // the player), "Buy" (buys the listed player); then "Close".
  RecordPanel* xuans = nullptr;
  // On the panel: in the upgrade branch the price and chance of an attempt,
  // under what the attempts since the panel opened changed; on a listed
  // player whom he would replace and what the money lacks.
  rt::TextField* change = nullptr;
  NoticeBox& ggb;           // every notice of the market
  Button* left = nullptr;   // "Left": the buy list's previous page
  Button* right = nullptr;  // "Right": the buy list's next page

  // The buy list, shown after a sale.
  std::int32_t lsNum = 0;  // id of the listed player whose record panel is open

  // The player sold and not yet replaced, from "Yew" to the purchase.
  const std::optional<market::Sale>& sale() const { return sale_; }

 private:
  enum class Panel { None, Upgrade, Sale, Purchase };

  void frameFun();
  void chooseFun(State branch);
  void showSquad();
  void refillSquad();
  void cardFun(int slot);
  void openPanel(Panel use);
  void closePanel();
  // What an upgrade attempt of the open panel's player costs now and its
  // chance, or that his card cannot go higher.
  std::string priceLine() const;
  void upgradeFun();
  void upgradedFun(const grade::Result& result);
  void sellFun();
  void yewFun();
  void buildList();
  // What a card of the buy list says: in the squad, or what the money lacks.
  std::string markCard(const PlayerCard& card) const;
  void listFun(const PlayerCard& card);
  void buyFun();
  void cloFun();
  // The +N and -N beside each value of the panel against `before`, and the line under them.
  void showChanges(const Player& before, const Player& now, const std::string& line);
  void hideChanges();
  // The grade a new player gives up against the one he replaces; nothing
  // when that one was "Copper" too.
  std::string gradeLoss(const market::Sale& sale) const;
  // The notice of an upgrade that cannot succeed: the card is at the top grade.
  std::string topGradeNotice(const std::string& grade) const;

  State state_ = State::Choice;
  Panel panel_ = Panel::None;
  int slot_ = 0;  // squad index of the player whose panel is open
  std::optional<market::Sale> sale_;
  bool sellArmed_ = false;  // "Sell out" reacts once per opening of the panel
  bool buyArmed_ = false;   // "Buy" reacts once per opening of the panel
  Player opened_;           // the panel's record as it opened, for what changed since
  std::string openedGrade_;
  std::array<rt::TextField*, kAttributeCount> marks_{};  // beside each value of the panel
  // The buy list: ten cards a page, made with the sale; its page buttons from the start.
  std::optional<CandidatePages> pages_;
};

}  // namespace fs
