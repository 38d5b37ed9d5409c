// fivestack: the game in a window. Options:
//   --store DIR    keeps the save store in DIR instead of the user's data folder
//   --export FILE  writes the saved career to FILE as a career file, and ends
//   --import FILE  starts the game with FILE offered for import on the start
//                  menu (the question comes first; a bad file is refused there)
// Export and Import on the start menu keep career files in Fivestack under
// the user's documents folder.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "platform/render/SdlWindow.h"
#include "platform/store/FolderShelf.h"
#include "rules/career/CareerFile.h"
#include "screens/career/Game.h"
#include "screens/career/StartMenu.h"

namespace {

// --export FILE: the saved career into FILE, without a window.
int exportCareer(const std::string& storeDir, const std::string& file) {
  fs::OpenedStore opened = fs::openSaveStore(storeDir);
  switch (opened.status) {
    case fs::StoreStatus::OpenElsewhere:
      std::cerr << "fivestack: the career is open in another running game; close it first\n";
      return 1;
    case fs::StoreStatus::Unavailable:
      std::cerr << "fivestack: the save in " << storeDir << " cannot be opened\n";
      return 1;
    case fs::StoreStatus::RecoveredDamage:
      std::cerr << "fivestack: the saved career could not be read; it was kept aside as "
                << opened.movedAside << "\n";
      return 1;
    case fs::StoreStatus::Opened:
    case fs::StoreStatus::ReadOnly:
      break;
  }
  const std::optional<std::string> text = fs::careerFile(*opened.store);
  if (!text) {
    std::cerr << "fivestack: there is no saved career to export\n";
    return 1;
  }
  fs::FolderShelf shelf({}, fs::kCareerFileMaxBytes);
  shelf.keepNextAt(file);
  int code = 1;
  shelf.keep(file, *text, [&](const fs::FileShelf::Kept& kept) {
    if (kept.ok) {
      std::cout << "fivestack: the career was exported to " << kept.where << "\n";
      code = 0;
    } else {
      std::cerr << "fivestack: the career could not be exported: " << kept.where << "\n";
    }
  });
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::string storeDir, exportFile, importFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--store" && i + 1 < argc) {
      storeDir = argv[++i];
    } else if (arg == "--export" && i + 1 < argc) {
      exportFile = argv[++i];
    } else if (arg == "--import" && i + 1 < argc) {
      importFile = argv[++i];
    } else {
      std::cerr << "usage: fivestack [--store DIR] [--export FILE | --import FILE]\n";
      return 2;
    }
  }
  if (!exportFile.empty() && !importFile.empty()) {
    std::cerr << "fivestack: --export and --import go one at a time\n";
    return 2;
  }
  if (storeDir.empty()) storeDir = fs::render::SdlWindow::storeFolder();
  if (!exportFile.empty()) return exportCareer(storeDir, exportFile);

  fs::render::SdlWindow window;
  if (!window.ok()) {
    std::cerr << "fivestack: could not open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  fs::Game game(window, fs::openSaveStore(storeDir), SDL_GetPerformanceCounter());
  // Career files go to and come from Fivestack in the user's documents.
  const std::filesystem::path documents = fs::FolderShelf::documentsFolder();
  fs::FolderShelf shelf(documents.empty() ? documents : documents / "Fivestack",
                        fs::kCareerFileMaxBytes);
  game.app.files = &shelf;

  // The runtime's clock follows the real clock. A frame is drawn only when the
  // stage moved or the window lost its picture, and between passes the program
  // sleeps until the runtime's next due time or the next event: a screen on
  // which nothing moves costs next to nothing.
  const Uint64 start = SDL_GetPerformanceCounter();
  const double perMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
  auto clock = [&] {
    return static_cast<fs::rt::Micros>((SDL_GetPerformanceCounter() - start) / perMicro);
  };
  std::uint64_t drawn = 0;  // the version of the stage last drawn
  while (!game.rt.exitCode()) {
    if (!window.pump(game.rt)) break;  // the platform closed the window
    game.rt.idleTo(clock());
    if (game.rt.exitCode()) break;
    // A file given to import is offered once the start menu shows with
    // nothing else to say (the word on the save comes first).
    if (!importFile.empty() && game.shell->readyToAsk()) {
      shelf.chooseNext(importFile);
      importFile.clear();
      game.shell->askImport();
    }
    if (window.needsRedraw() || game.rt.sceneVersion() != drawn) {
      drawn = game.rt.sceneVersion();
      window.present(game.rt.drawList());
    }
    // The frame is on the screen: the store's upkeep (the log's checkpoint,
    // when a commit asked for one) costs the player nothing now.
    game.store->rest();
    const std::optional<fs::rt::Micros> due = game.rt.nextDue();
    if (!due) {
      window.waitForEvent(std::nullopt);
    } else if (const fs::rt::Micros wait = *due - clock(); wait > 0) {
      // Whole milliseconds, rounded up so the pass wakes when the work is due.
      window.waitForEvent(
          static_cast<int>(std::min<fs::rt::Micros>((wait + 999) / 1000, INT32_MAX)));
    }
  }
  return game.rt.exitCode().value_or(0);
}
