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
  constexpr fs::rt::Micros kFrame = 1'000'000 / fs::rt::kFramesPerSecond;
  auto clock = [&] {
    return static_cast<fs::rt::Micros>((SDL_GetPerformanceCounter() - start) / perMicro);
  };
  constexpr fs::rt::Micros kRefresh = 250'000;
  fs::rt::DrawList shown;
  fs::rt::Micros shownAt = 0;
  while (!game.rt.exitCode()) {
    const fs::rt::Micros began = clock();
    if (!window.pump(game.rt)) break;  // the platform closed the window
    game.rt.advanceTo(clock());
    // A frame that draws what the last one drew is not drawn again, but the
    // window is refreshed now and then in case the platform lost its picture.
    fs::rt::DrawList list = game.rt.drawList();
    if (list != shown || clock() - shownAt > kRefresh) {
      window.present(list);
      shown = std::move(list);
      shownAt = clock();
    }
    // Without vertical sync (a software renderer) rest out the frame instead of spinning.
    const fs::rt::Micros spent = clock() - began;
    if (spent < kFrame - 1000) SDL_Delay(static_cast<Uint32>((kFrame - spent) / 1000));
  }
  return game.rt.exitCode().value_or(0);
}
