#pragma once
// The match screen: one match from the opponent's draw to the result box.
// Building it draws the opponent, lays out both lineups as two rows of five
// cards and opens the team tactics; the user drafts a hero and an individual
// tactic per position, taps Start and watches the match clock tell the match
// in a running commentary. The rules are the match engine's (match/Match*.h):
// this screen makes its calls in their order and shows what they say.
#include <array>
#include <memory>
#include <optional>

#include "rules/match/MatchEngine.h"
#include "rules/match/MatchResult.h"
#include "rules/match/MatchSetup.h"
#include "screens/match/CommentaryScroll.h"
#include "screens/players/PlayerCard.h"
#include "screens/players/RecordPanel.h"
#include "screens/squad/MoodLabel.h"
#include "screens/ui/Screen.h"

namespace fs {

class MatchScreen : public Screen {
 public:
  static constexpr const char* kNode = "BISHAI";  // its node name in the driver
  explicit MatchScreen(App& app);

  // The match as the engine holds it: its setup until Start, then the engine.
  const match::MatchSetup& setup() const { return engine_ ? engine_->setup() : setup_; }
  const match::MatchEngine* engine() const { return engine_.get(); }

  std::array<PlayerCard*, 5> A{};          // A1..A5: our cards, card p on lineup position p
  std::array<PlayerCard*, 5> B{};          // B1..B5: the opponent's cards, in draw order
  std::array<MoodLabel*, 5> orderA{};      // the order label on each of our cards
  std::array<MoodLabel*, 5> orderB{};      // the order label on each opponent card
  RecordPanel* nxuan = nullptr;            // the record panel of a tapped card, over its veil
  Button* anngb = nullptr;                 // "Close" on the record panel
  NoticeBox* ggb = nullptr;                // opening notice, start notice and result box
  Button* nan = nullptr;                   // the Start button
  rt::Node* TDZS = nullptr;                // the team tactics dialog
  std::array<Button*, 4> teamButtons{};    // its g1..g4
  rt::Node* GRZS = nullptr;                // the individual tactics dialog
  std::array<Button*, 6> tacticButtons{};  // its g1..g6
  std::array<Button*, 6> heroButtons{};    // its yx1..yx6
  std::array<rt::Node*, 6> favourites{};   // on each hero button: the mark of a favourite hero
  rt::Node* dy = nullptr;                  // its info panel with xmtext, zhtext, gztext, nltext
  rt::Node* zd = nullptr;                  // its cover over the tactic or the hero buttons
  rt::TextField* zanbao = nullptr;         // the commentary panel's text
  rt::TextField* jyc = nullptr;            // "Experience gap" and its number
  rt::TextField* jjc = nullptr;            // "Economic gap" and its number
  rt::TextField* wfsq = nullptr;           // "We志气" and our morale
  rt::TextField* dfsq = nullptr;           // "Opponent志气" and theirs
  Button* yxsdan = nullptr;                // the speed button; its label shows the pause
  Button* jieguo = nullptr;                // "Result now": the rest of the match at once
  std::array<rt::Node*, 2> gapBars{};      // who leads each gap, and by how much
  // The commentary scrolled back towards the start of the match and on again,
  // and which line the panel reaches while it is scrolled.
  Button* zbEarlier = nullptr;
  Button* zbLater = nullptr;
  rt::TextField* zbWhere = nullptr;

 private:
  void buildCards();
  void buildTeamTactics();
  void buildIndividualTactics();
  void buildCommentary();
  void layCards(bool compact);
  void showOrder(MoodLabel& label, PlayerCard& card, const std::string& tactic);

  void tddjFun();             // a tap on a team tactic
  void showPosition();        // the hero offers and the info panel of the current position
  void yxselFun(int button);  // a tap on a hero button
  void grdjFun(int button);   // a tap on a tactic button
  void kaisi();               // the start notice
  void bsksFun();             // the start notice's button: the Start button
  void bsjsFun();             // the Start button: the clock runs
  void shpdFrameHandler();    // one step per pause
  void resultNowFun();        // the remaining steps at once
  void yxsdFun();             // the speed button
  void showValues();
  // The commentary panel: the engine's page, or the lines up to where it is scrolled.
  void showCommentary();
  void gameover();   // the end: the whole consequence of the match stored
  void jieshu();     // the result box
  void guanbiFun();  // the result box's button
  // The result box's text, with the match report beside "Continue".
  void showResult();
  // The match report over the result box; closing it shows the box again.
  void openReport();
  void showRecord(const Player& record);
  void BFun(int k);    // a tap on opponent card k (0..4)
  void arrFun(int p);  // a tap on our card p (0..4)

  match::MatchSetup setup_;
  std::optional<match::TacticsDraft> draft_;
  std::unique_ptr<match::MatchEngine> engine_;
  match::Aftermath aftermath_;       // the match's consequence, stored at its end, for the hub
  rt::TextField* minute_ = nullptr;  // the match minute over the values
  int pause_ = 3;                    // the speed button's pause between events, in seconds
  bool stepping_ = false;            // the next frame tick runs a step
  bool over_ = false;                // the match has ended
  bool closed_ = false;              // the result box was closed
  // How far the commentary is scrolled back; its panel holds three lines whole.
  CommentaryScroll scroll_{3};
};

}  // namespace fs
