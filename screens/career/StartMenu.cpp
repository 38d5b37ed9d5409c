#include "screens/career/StartMenu.h"

#include <chrono>
#include <ctime>

#include "platform/BuildSettings.h"
#include "platform/runtime/Utf8.h"
#include "rules/career/Numbers.h"
#include "screens/career/LanguageChoice.h"
#include "screens/career/NameEntry.h"
#include "screens/season/HubScreen.h"

namespace fs {

namespace {
constexpr double kButtonFadeMs = 200;
constexpr const char* kGameName = "Fivestack";  // the game's name, filled into its texts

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

std::string teamOf(const App& app, const std::string& team) {
  return team.empty() ? app.tr("menu.noNameTeam") : team;
}

// Why a career file was refused, in the player's words.
std::string refusal(const App& app, const CareerFileCheck& check, const std::string& name) {
  const std::string file = shownName(name);
  switch (check.fault) {
    case CareerFileFault::None:
      break;
    case CareerFileFault::NotOurs:
      return app.tr("menu.notOurs", {{"file", file}, {"game", kGameName}});
    case CareerFileFault::OtherVersion:
      return app.tr("menu.otherVersion", {{"file", file},
                                          {"game", kGameName},
                                          {"version", std::to_string(check.version)},
                                          {"ours", std::to_string(kCareerFileVersion)}});
    case CareerFileFault::Damaged:
      return app.tr("menu.damaged", {{"file", file}});
    case CareerFileFault::Refused:
      return app.tr("menu.refused",
                    {{"file", file}, {"key", check.key}, {"why", app.shown(check.why)}});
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
  tagline_ = &text("tagline", "", 230, 236, 500, 30, look::kBody, rt::Align::Center);
  tagline_->color = look::kSecondary;
  // The two buttons take taps once the start menu has shown.
  newa = &button("newa", "", 380, 290, 200, 56);
  dq = &button("dq", "", 380, 366, 200, 56);
  // The career as a file: small buttons under the two.
  exportButton = &button("export", "", 380, 436, 96, 44);
  importButton = &button("import", "", 484, 436, 96, 44);
  // The language of the game, in the corner away from the banner.
  languageButton = &button("language", "", 800, 24, 136, 44);
  for (Button* b : {newa, dq, exportButton, importButton, languageButton}) b->mouseEnabled = false;
  newa->onTap([this] { newaFun(); });
  dq->onTap([this] { dqFun(); });
  exportButton->onTap([this] { exportFun(); });
  importButton->onTap([this] { importFun(); });
  languageButton->onTap([this] { languageFun(); });
  labelMenu();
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
    for (Button* b : {newa, dq, exportButton, importButton, languageButton}) b->mouseEnabled = true;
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
      noticeBox().notice(tr("menu.storeDamaged", {{"file", app_.damagedFile}}), tr("ui.ok"));
      return;
    case StoreStatus::ReadOnly:
      noticeBox().notice(tr("menu.storeReadOnly"), tr("ui.ok"));
      return;
    case StoreStatus::OpenElsewhere:
      noticeBox().notice(tr("menu.storeElsewhere"), tr("ui.ok"));
      return;
    case StoreStatus::Unavailable:
      noticeBox().notice(tr("menu.storeUnavailable"), tr("ui.ok"));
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
  const std::string team = career_.ZDMC.empty() ? tr("menu.yourTeam") : career_.ZDMC;
  NoticeBox& box = noticeBox();
  box.setTitle(tr("menu.wipeTitle"));
  box.ask(
      tr("menu.wipe", {{"team", team}, {"week", num(career_.dqz)}, {"funds", num(career_.zhiji)}}),
      tr("menu.keepCareer"), [this] { noticeBox().setTitle(""); }, tr("menu.startNewGame"),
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
    box.notice(tr("menu.cannotKeep"), tr("ui.ok"));
    return;
  }
  const std::optional<std::string> text = careerFile(career_.kksa);
  if (!text) {
    box.notice(tr("menu.nothingToExport"), tr("ui.ok"));
    return;
  }
  const std::tm day = today();
  const std::string name = careerFileName(career_.kksa.readText("zdmc").value_or(""),
                                          day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  app_.files->keep(name, *text, [this, alive = lifetime()](const FileShelf::Kept& kept) {
    if (alive.expired()) return;
    if (kept.ok) {
      noticeBox().notice(tr("menu.exported", {{"file", shownName(kept.where)}}), tr("ui.ok"));
    } else {
      noticeBox().notice(tr("menu.exportFailed", {{"why", kept.where}}), tr("ui.ok"));
    }
  });
}

void StartMenu::importFun() {
  if (busy()) return;
  app_.rt.playSound("didong");
  NoticeBox& box = noticeBox();
  if (app_.files == nullptr) {
    box.notice(tr("menu.cannotRead"), tr("ui.ok"));
    return;
  }
  if (app_.storeStatus != StoreStatus::Opened && app_.storeStatus != StoreStatus::RecoveredDamage) {
    // An imported career would be lost when the game closes.
    box.notice(tr("menu.cannotSaveImport"), tr("ui.ok"));
    return;
  }
  app_.files->choose(
      [this, alive = lifetime()](std::optional<FileShelf::Chosen> file, const std::string& why) {
        if (alive.expired()) return;
        if (file) {
          offerImport(*file);
        } else if (!why.empty()) {
          noticeBox().notice(tr("menu.noFile", {{"why", why}}), tr("ui.ok"));
        }
      });
}

void StartMenu::offerImport(const FileShelf::Chosen& file) {
  if (nameEntryPending_ || continuePending_ || handedOver()) return;
  NoticeBox& box = noticeBox();
  const CareerFileCheck check = checkCareerFile(file.text);
  if (!check.good()) {
    box.notice(refusal(app_, check, file.name), tr("ui.ok"));
    return;
  }
  const CareerSummary& in = check.summary;
  const std::string team = teamOf(app_, in.team);
  std::string text;
  if (savedCareer()) {
    const CareerSummary here = summaryOf(career_);
    text = tr("menu.importOver", {{"team", team},
                                  {"week", num(in.week)},
                                  {"season", num(in.season)},
                                  {"funds", num(in.funds)},
                                  {"here", teamOf(app_, here.team)},
                                  {"hereWeek", num(here.week)}});
  } else {
    text = tr("menu.importNew", {{"team", team},
                                 {"week", num(in.week)},
                                 {"season", num(in.season)},
                                 {"funds", num(in.funds)}});
  }
  box.setTitle(tr("menu.importTitle"));
  box.ask(
      text, tr("menu.keepCareer"), [this] { noticeBox().setTitle(""); }, tr("menu.importCareer"),
      [this, check] {
        noticeBox().setTitle("");
        importCareerFun(check);
      });
}

void StartMenu::importCareerFun(const CareerFileCheck& file) {
  if (nameEntryPending_ || continuePending_ || handedOver()) return;
  if (!importCareer(career_, file)) {
    noticeBox().notice(tr("menu.importCannotWrite"), tr("ui.ok"));
    return;
  }
  // Continue may have faded out on a store without a career: it plays this one now.
  dq->alpha = 1;
  noticeBox().notice(tr("menu.imported", {{"team", teamOf(app_, career_.ZDMC)}}), tr("ui.ok"));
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
    answerQuit(tr("menu.quitNo"));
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
  quit_->setTitle(tr("menu.quitTitle"));
  quit_->ask(
      tr("menu.quitMessage"), tr("menu.quitYes"), [this] { answerQuit(tr("menu.quitYes")); },
      tr("menu.quitNo"), [this] { answerQuit(tr("menu.quitNo")); });
}

std::optional<rt::DialogRequest> StartMenu::quitDialog() const {
  if (!dialogOpen_) return std::nullopt;
  return rt::DialogRequest{
      tr("menu.quitTitle"), tr("menu.quitMessage"), {tr("menu.quitYes"), tr("menu.quitNo")}};
}

bool StartMenu::answerQuit(const std::string& label) {
  const std::string yes = tr("menu.quitYes");
  if (!dialogOpen_ || (label != yes && label != tr("menu.quitNo"))) return false;
  dialogOpen_ = false;
  if (quit_ != nullptr) quit_->close();
  if (label == yes) app_.rt.requestExit(0);
  return true;
}

void StartMenu::labelMenu() {
  tagline_->text = tr("menu.tagline");
  newa->setLabel(tr("menu.newGame"));
  dq->setLabel(tr("menu.continue"));
  exportButton->setLabel(tr("menu.export"));
  importButton->setLabel(tr("menu.import"));
  languageButton->setLabel(tr("menu.language"));
}

void StartMenu::languageFun() {
  if (busy() || languages_ != nullptr) return;
  app_.rt.playSound("didong");
  languages_ = &make<LanguageChoice>(app_, [this](std::optional<text::Edition> chosen) {
    languages_ = nullptr;
    if (chosen) chooseEdition(*chosen);
  });
}

void StartMenu::chooseEdition(text::Edition chosen) {
  app_.chooseEdition(chosen);
  labelMenu();
  if (quit_ != nullptr && dialogOpen_) {
    quit_->setTitle(tr("menu.quitTitle"));
    quit_->wz.text = tr("menu.quitMessage");
    quit_->a1.setLabel(tr("menu.quitYes"));
    quit_->a2.setLabel(tr("menu.quitNo"));
  }
}

}  // namespace fs
