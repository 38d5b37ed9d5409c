// fivestack: the game in a window. Option: --store DIR keeps the save store in
// DIR instead of the user's data folder.
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/render/SdlWindow.h"
#include "shell/Game.h"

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

  // The runtime's clock follows the real clock; one frame is drawn per pass.
  const Uint64 start = SDL_GetPerformanceCounter();
  const double perMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
  while (!game.rt.exitCode()) {
    if (!window.pump(game.rt)) break;  // the platform closed the window
    const auto now = static_cast<fs::rt::Micros>((SDL_GetPerformanceCounter() - start) / perMicro);
    game.rt.advanceTo(now);
    window.present(game.rt.drawList());
  }
  return game.rt.exitCode().value_or(0);
}
