#pragma once
// The training screen: the manager raises an upgrade card by a chain of chance
// attempts on the draw panel, then applies it to one squad player, whose card
// attributes rise by 1 and one attribute drops by 1. Whatever happens, the
// training ends the week: the week counter advances, and after week 52 the
// season turns over. An applied card ends it in the flush of the card itself,
// a lost card at the OK of its notice; the screen closes at that OK.
#include <array>
#include <string>
#include <vector>

#include "rules/squad/Training.h"
#include "screens/players/RecordPanel.h"
#include "screens/squad/CardList.h"
#include "screens/squad/DrawPanel.h"
#include "screens/squad/SquadRow.h"
#include "screens/ui/Screen.h"

namespace fs {

class TrainingScreen : public Screen {
 public:
  static constexpr const char* kNode = "XLZR";  // its node name in the driver
  explicit TrainingScreen(App& app);
  ~TrainingScreen() override;

  SquadRow cards{};              // A1..A5: the squad in slot order, training view
  DrawPanel* sjkp = nullptr;     // the draw panel
  RecordPanel* nxuan = nullptr;  // the record panel of the tapped player: "Upgrade", "Close"
  NoticeBox& ggb;                // the notice box
  CardList* sjck = nullptr;      // the card list grid, once the card is complete
  training::Order order{};       // the attribute numbers in the card's random order
  int sjNum = 0;                 // squad slot 1..5 whose record panel is open; 0 none
  std::string summary;           // the summary text of the applied card

 private:
  void frameFun();
  void sjanFun();
  void attemptFun();
  void resolve();
  void fqanFun();
  void openGrid();
  void cardFun(int slot);
  void upgradeFun();
  void closeFun();
  void lostFun();  // the lost card's OK: the week ends, the screen closes
  void leave();    // the screen closes on a week that has ended
  // Shows a one-answer notice sliding in from the left.
  void showNotice(const std::string& text, std::function<void()> followUp);
  void showCard(int slot);
  int rises() const;

  bool attempting_ = false;  // an attempt is being decided; the draw buttons wait
  bool applied_ = false;     // the card has been applied to a player
  bool weekEnded_ = false;   // the screen is closing
};

}  // namespace fs
