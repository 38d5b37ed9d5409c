// fivestack: the game in a window. Option: --store DIR keeps the save store in
// DIR instead of the user's data folder.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "platform/render/SdlWindow.h"
#include "screens/career/Game.h"

int main(int argc, char** argv) {
  std::string storeDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--store" && i + 1 < argc) {
      storeDir = argv[++i];
    } else {
      std::cerr << "usage: fivestack [--store DIR]\n";
      return 2;
    }
  }
  fs::render::SdlWindow window;
  if (!window.ok()) {
    std::cerr << "fivestack: could not open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  if (storeDir.empty()) storeDir = fs::render::SdlWindow::storeFolder();
  fs::Game game(window, fs::openSaveStore(storeDir), SDL_GetPerformanceCounter());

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
