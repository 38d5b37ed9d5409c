#include "screens/career/StartMenu.h"

#include "platform/BuildSettings.h"
#include "rules/career/Numbers.h"
#include "screens/career/NameEntry.h"
#include "screens/season/HubScreen.h"

namespace fs {

namespace {
constexpr double kButtonFadeMs = 200;
constexpr const char* kQuitTitle = "Shut down";
constexpr const char* kQuitMessage = "You want to quit?";
constexpr const char* kQuitYes = "YES!";
constexpr const char* kQuitNo = "NO!";
constexpr const char* kWipeTitle = "Start a new game?";
constexpr const char* kKeepCareer = "Keep career";
constexpr const char* kStartNewGame = "Start new game";
}  // namespace

StartMenu::StartMenu(App& app) : Screen(app, kNode) {
  auto& title = make<rt::Node>("title", "title");
  title.picture = "title";
  title.setBounds(230, 80, 500, 150);
  title.mouseEnabled = false;
  text("tagline", "Found a team. Win the league.", 230, 236, 500, 30, look::kBody,
       rt::Align::Center)
      .color = look::kSecondary;
  // The two buttons take taps once the start menu has shown.
  newa = &button("newa", "New game", 380, 290, 200, 56);
  dq = &button("dq", "Continue", 380, 366, 200, 56);
  newa->mouseEnabled = false;
  dq->mouseEnabled = false;
  newa->onTap([this] { newaFun(); });
  dq->onTap([this] { dqFun(); });
  // The word on the save stays in front of the screens the menu opens.
  noticeBox().setLayer(layer::kAlert);

  // Native dialogs need no preparation on our platforms; the banner goes up first.
  app_.ads.showBanner(settings::kBannerUnit);
  kaishi(career_);
  watch([this] { shpdFrameHandler(); });
  app_.rt.onBackKey = [this] { keyDownHandlera(); };
}

void StartMenu::shpdFrameHandler() {
  if (!started_) {
    // The start menu has shown: its buttons take taps from now on.
    started_ = true;
    newa->mouseEnabled = true;
    dq->mouseEnabled = true;
    tellStoreStatus();
  }
  if (career_.gogogo == 1) {
    career_.gogogo = 0;
    openHub();
  }
}

void StartMenu::tellStoreStatus() {
  switch (app_.storeStatus) {
    case StoreStatus::Opened:
      return;
    case StoreStatus::RecoveredDamage:
      noticeBox().notice(
          "      The saved career could not be read. The damaged save was kept aside as " +
          app_.damagedFile + ", and the game goes on with a new, empty save.");
      return;
    case StoreStatus::ReadOnly:
      noticeBox().notice(
          "      The save can be read but not written on this device. Your career can be "
          "played, but nothing of it will be saved. Allow the game to write its save file, then "
          "start it again to keep your progress.");
      return;
    case StoreStatus::OpenElsewhere:
      noticeBox().notice(
          "      The saved career is open in another running game. This game can be played, "
          "but nothing of it will be saved. Close the other game to keep playing your career.");
      return;
    case StoreStatus::Unavailable:
      noticeBox().notice(
          "      The save could not be opened on this device. The game can be played, but "
          "nothing of it will be saved.");
      return;
  }
}

bool StartMenu::handedOver() const { return ngame != nullptr || career_.gogogo == 1; }

bool StartMenu::savedCareer() const {
  // What Continue would open: a stored squad of five.
  return career_.heroArr.size() == 5 && stored(career_, Field::heroArr);
}

void StartMenu::newaFun() {
  // One name-entry screen at a time, and none while Continue is on its way to
  // the hub: the two would each open a hub. Once the name entry has handed
  // over (or a hub is open) the menu takes no more taps.
  if (nameEntryPending_ || continuePending_ || handedOver()) return;
  if (!savedCareer()) {
    newGameFun();
    return;
  }
  // A saved career is wiped only once the player has said so; keeping it
  // leaves the store as it was.
  const std::string team = career_.ZDMC.empty() ? std::string("your team") : career_.ZDMC;
  NoticeBox& box = noticeBox();
  box.setTitle(kWipeTitle);
  box.ask(
      "      This device holds a saved career: " + team + " in week " + num(career_.dqz) + ", " +
          num(career_.zhiji) +
          "  K in transfer funds. A new game deletes it for good: the squad, the money, the fans, "
          "the tables and the messages. Only the total of wins is kept.",
      kKeepCareer, [this] { noticeBox().setTitle(""); }, kStartNewGame,
      [this] {
        noticeBox().setTitle("");
        newGameFun();
      });
}

void StartMenu::newGameFun() {
  if (nameEntryPending_ || continuePending_ || handedOver()) return;
  nameEntryPending_ = true;
  clear(career_);
  newa->alpha = 0.5f;
  app_.rt.playSound("didong");
  app_.rt.after(
      kButtonFadeMs,
      [this] {
        newa->alpha = 0;
        make<NameEntry>(app_, [this] { nameEntryPending_ = false; });
      },
      this);
}

void StartMenu::dqFun() {
  // A new game already wiped the career; Continue must not reload the kept
  // squad under the name entry.
  if (nameEntryPending_ || continuePending_ || handedOver()) return;
  continuePending_ = true;
  dq->alpha = 0.5f;
  app_.rt.playSound("didong");
  app_.rt.after(
      kButtonFadeMs,
      [this] {
        continuePending_ = false;
        dq->alpha = 0;
        // A hand-over from the name entry may have opened the hub meanwhile.
        if (handedOver()) return;
        kaishi(career_);
        if (career_.heroArr.size() == 5 && kg == 0) {
          openHub();
          kg = 1;
        }
      },
      this);
}

void StartMenu::openHub() {
  // Exactly one hub is ever live.
  if (ngame != nullptr) return;
  auto& hub = make<HubScreen>(app_);
  ngame = &hub;
  hub.kai();
}

void StartMenu::keyDownHandlera() {
  // The back key on the open quit dialog is its way back: "NO!", the game goes on.
  if (dialogOpen_) {
    answerQuit(kQuitNo);
    return;
  }
  showModalConfirmationDialog();
}

void StartMenu::showModalConfirmationDialog() {
  if (dialogOpen_) return;
  dialogOpen_ = true;
  // The quit dialog in the game's own look, in front of every screen.
  if (quit_ == nullptr) {
    quit_ = &make<NoticeBox>("quit");
    quit_->setLayer(layer::kAlert);
  }
  quit_->setTitle(kQuitTitle);
  quit_->ask(
      kQuitMessage, kQuitYes, [this] { answerQuit(kQuitYes); }, kQuitNo,
      [this] { answerQuit(kQuitNo); });
}

std::optional<rt::DialogRequest> StartMenu::quitDialog() const {
  if (!dialogOpen_) return std::nullopt;
  return rt::DialogRequest{kQuitTitle, kQuitMessage, {kQuitYes, kQuitNo}};
}

bool StartMenu::answerQuit(const std::string& label) {
  if (!dialogOpen_ || (label != kQuitYes && label != kQuitNo)) return false;
  dialogOpen_ = false;
  if (quit_ != nullptr) quit_->close();
  if (label == kQuitYes) app_.rt.requestExit(0);
  return true;
}

}  // namespace fs
