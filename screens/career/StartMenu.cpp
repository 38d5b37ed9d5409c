#include "screens/career/StartMenu.h"

#include <chrono>
#include <ctime>

#include "platform/BuildSettings.h"
#include "platform/runtime/Utf8.h"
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
constexpr const char* kImportTitle = "Import this career?";
constexpr const char* kImportCareer = "Import career";
constexpr const char* kUntouched =
    " Nothing was imported: the career on this device stays as it was.";

// A name as the notices show it: a file's name cut to what a line holds.
std::string shownName(const std::string& name) {
  constexpr std::size_t kLongest = 100;  // characters: two lines of a notice
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < name.size();) {
    if (++chars > kLongest) return out + "…";
    char32_t cp = 0;
    const std::size_t n = rt::decodeUtf8(name, i, cp);
    if (n == 0) {
      out += "\uFFFD";  // a byte that is no character
      ++i;
    } else {
      out.append(name, i, n);
      i += n;
    }
  }
  return out;
}

std::string teamOf(const std::string& team) { return team.empty() ? "a team with no name" : team; }

// Why a career file was refused, in the player's words.
std::string refusal(const CareerFileCheck& check, const std::string& name) {
  const std::string file = "      " + shownName(name);
  switch (check.fault) {
    case CareerFileFault::None:
      break;
    case CareerFileFault::NotOurs:
      return file + " is not a Fivestack career file." + kUntouched;
    case CareerFileFault::OtherVersion:
      return file + " was made by another version of Fivestack (career file version " +
             std::to_string(check.version) + "; this game reads version " +
             std::to_string(kCareerFileVersion) + ")." + kUntouched;
    case CareerFileFault::Damaged:
      return file + " is damaged: it was cut short or changed after it was exported." + kUntouched;
    case CareerFileFault::Refused:
      return file + " holds a value this game cannot use (" + check.key + ": " + check.why + ")." +
             kUntouched;
  }
  return {};
}

// Today's date on this device, for the name of a kept file.
std::tm today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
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
  // The career as a file: small buttons under the two.
  exportButton = &button("export", "Export", 380, 436, 96, 44);
  importButton = &button("import", "Import", 484, 436, 96, 44);
  for (Button* b : {newa, dq, exportButton, importButton}) b->mouseEnabled = false;
  newa->onTap([this] { newaFun(); });
  dq->onTap([this] { dqFun(); });
  exportButton->onTap([this] { exportFun(); });
  importButton->onTap([this] { importFun(); });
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
    for (Button* b : {newa, dq, exportButton, importButton}) b->mouseEnabled = true;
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

bool StartMenu::busy() const {
  return !started_ || nameEntryPending_ || continuePending_ || handedOver();
}

bool StartMenu::readyToAsk() const {
  const auto* box = dynamic_cast<const NoticeBox*>(find("ggb"));
  return !busy() && (box == nullptr || !box->isOpen()) && !dialogOpen_;
}

void StartMenu::exportFun() {
  if (busy()) return;
  app_.rt.playSound("didong");
  NoticeBox& box = noticeBox();
  if (app_.files == nullptr) {
    box.notice("      Career files cannot be kept on this device.");
    return;
  }
  const std::optional<std::string> text = careerFile(career_.kksa);
  if (!text) {
    box.notice(
        "      There is no saved career to export yet. Found a team with New game first, then "
        "export it to keep a copy.");
    return;
  }
  const std::tm day = today();
  const std::string name = careerFileName(career_.kksa.readText("zdmc").value_or(""),
                                          day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  app_.files->keep(name, *text, [this, alive = lifetime()](const FileShelf::Kept& kept) {
    if (alive.expired()) return;
    if (kept.ok) {
      noticeBox().notice("      Your career was exported to " + shownName(kept.where) +
                         ". Keep the file: Import on the start menu brings the career back, on "
                         "this device or another.");
    } else {
      noticeBox().notice("      The career could not be exported: " + kept.where + ".");
    }
  });
}

void StartMenu::importFun() {
  if (busy()) return;
  app_.rt.playSound("didong");
  NoticeBox& box = noticeBox();
  if (app_.files == nullptr) {
    box.notice("      Career files cannot be read on this device.");
    return;
  }
  if (app_.storeStatus != StoreStatus::Opened && app_.storeStatus != StoreStatus::RecoveredDamage) {
    // An imported career would be lost when the game closes.
    box.notice("      This game cannot save right now, so a career cannot be imported." +
               std::string(kUntouched));
    return;
  }
  app_.files->choose(
      [this, alive = lifetime()](std::optional<FileShelf::Chosen> file, const std::string& why) {
        if (alive.expired()) return;
        if (file) {
          offerImport(*file);
        } else if (!why.empty()) {
          noticeBox().notice("      No career file could be read: " + why + ".");
        }
      });
}

void StartMenu::offerImport(const FileShelf::Chosen& file) {
  if (nameEntryPending_ || continuePending_ || handedOver()) return;
  NoticeBox& box = noticeBox();
  const CareerFileCheck check = checkCareerFile(file.text);
  if (!check.good()) {
    box.notice(refusal(check, file.name));
    return;
  }
  const CareerSummary& in = check.summary;
  std::string text = "      The file holds " + teamOf(in.team) + " in week " + num(in.week) +
                     " of season " + num(in.season) + ", with " + num(in.funds) +
                     "  K in transfer funds. ";
  if (savedCareer()) {
    const CareerSummary here = summaryOf(career_);
    text += "Importing it replaces the career on this device, " + teamOf(here.team) + " in week " +
            num(here.week) + ", for good.";
  } else {
    text += "Import it to play it on this device.";
  }
  box.setTitle(kImportTitle);
  box.ask(
      text, kKeepCareer, [this] { noticeBox().setTitle(""); }, kImportCareer,
      [this, check] {
        noticeBox().setTitle("");
        importCareerFun(check);
      });
}

void StartMenu::importCareerFun(const CareerFileCheck& file) {
  if (nameEntryPending_ || continuePending_ || handedOver()) return;
  if (!importCareer(career_, file)) {
    noticeBox().notice("      The career could not be imported: the save cannot be written now." +
                       std::string(kUntouched));
    return;
  }
  // Continue may have faded out on a store without a career: it plays this one now.
  dq->alpha = 1;
  noticeBox().notice("      " + teamOf(career_.ZDMC) +
                     " is on this device now. Tap Continue to play on.");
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
