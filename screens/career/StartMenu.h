#pragma once
// The shell: the program's first and outermost screen. It prepares the
// platform services, loads the career, shows the start menu and leads into a
// new career or back into the saved one. It owns the back key and the quit dialog.
#include <optional>
#include <string>

#include "platform/runtime/Platform.h"
#include "platform/store/FileShelf.h"
#include "rules/career/CareerFile.h"
#include "screens/ui/Screen.h"

namespace fs {

class HubScreen;
class LanguageChoice;

class StartMenu : public Screen {
 public:
  static constexpr const char* kNode = "index";  // its node name in the driver
  explicit StartMenu(App& app);

  Button* newa = nullptr;            // new-game button of the start menu
  Button* dq = nullptr;              // continue button of the start menu
  Button* exportButton = nullptr;    // keeps the saved career as a file (index/export)
  Button* importButton = nullptr;    // brings a career file in (index/import)
  Button* languageButton = nullptr;  // opens the choice of the game's language (index/language)
  std::int32_t kg = 0;               // 1 once Continue has opened the hub in this run
  HubScreen* ngame = nullptr;        // the hub that Continue opened

  // The quit dialog while it is open (its title, message and buttons), and
  // its answer by a button's label: "YES!" ends the game with code 0.
  std::optional<rt::DialogRequest> quitDialog() const;
  bool answerQuit(const std::string& label);

  // A career file the player chose: checked, then either refused with a
  // notice that says why, or offered with the question before the import.
  // Import on the start menu ends here, and so does a file given to the
  // program to import.
  void offerImport(const FileShelf::Chosen& file);
  // Import as the button does it (the file chosen through the game's shelf),
  // for a program given a file to import; readyToAsk() says when the menu is
  // shown and has nothing else to say.
  void askImport() { importFun(); }
  bool readyToAsk() const;

  // Shows the game in this edition from now on and keeps the choice on the
  // device; the start menu's own texts change at once.
  void chooseEdition(text::Edition chosen);

 private:
  // A tap on New game: asks first when a saved career would be wiped.
  void newaFun();
  // The new game itself: the reset, then the name entry 200 ms later.
  void newGameFun();
  // Whether the store holds a career Continue would open.
  bool savedCareer() const;
  void dqFun();
  // Watches the hand-off flag and opens the hub when it is raised.
  void shpdFrameHandler();
  void keyDownHandlera();
  void showModalConfirmationDialog();
  NoticeBox* quit_ = nullptr;  // the quit dialog, made the first time the back key asks
  void openHub();
  void tellStoreStatus();
  // Export and Import on the start menu.
  void exportFun();
  void importFun();
  // The answer "Import career" to the question: the import itself.
  void importCareerFun(const CareerFileCheck& file);
  // The start menu's texts in the current edition.
  void labelMenu();
  // A tap on the language button: the choice of the three editions.
  void languageFun();
  rt::TextField* tagline_ = nullptr;
  LanguageChoice* languages_ = nullptr;  // the choice while it is open
  // Whether the menu's buttons take a tap now.
  bool busy() const;

  // The name entry has handed over or a hub is open: the menu's buttons are done.
  bool handedOver() const;
  bool started_ = false;           // the start menu has shown and takes taps
  bool nameEntryPending_ = false;  // a new game is on its way to the name-entry screen
  bool continuePending_ = false;   // a tap on Continue waits for its 200 ms
  bool dialogOpen_ = false;
};

}  // namespace fs
