// fivestack-web: the game in a browser page. The page (fivestack-page.js)
// loads the font, asks for the store's lock, sizes the canvas and forwards
// pointer, key and text input events; it calls fs_frame whenever the game has
// work, at the time the game said it next has some. The driver's commands
// answer through fs_drive, on the real clock: "wait" and "tick" move the
// game's clock ahead of it, and it keeps that lead.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "driver/Commands.h"
#include "platform/store/ItemStore.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/Page.h"
#include "platform/web/PageShelf.h"
#include "platform/web/WebPainter.h"
#include "platform/web/WebPlatform.h"
#include "screens/career/Game.h"

namespace {

using fs::rt::Micros;

class PageGame : public fs::DriverHost {
 public:
  PageGame(bool lockHeld, std::uint64_t seed) : lockHeld_(lockHeld), seed_(seed) {
    startMs_ = fs::web::page::nowMs();
    start();
  }

  fs::Game& game() override { return *game_; }
  std::optional<fs::rt::DialogRequest> openDialog() const override { return platform_.dialog(); }
  bool answerDialog(const std::string& label) override {
    const bool ok = platform_.answer(label);
    afterInput();
    return ok;
  }
  void restart() override {
    game_.reset();
    if (platform_.dialog()) fs::web::page::closeDialog();
    platform_ = fs::web::WebPlatform();
    platform_.setView(cssW_, cssH_, ratio_);
    start();
  }
  nlohmann::json shot(const std::string&) override {
    return nlohmann::json{{"ok", false},
                          {"error", "shot draws no file in the page: take the page's screenshot"}};
  }
  void ended(int code) override {
    if (exit_) return;
    exit_ = code;
    fs::web::page::ended(code);
  }
  std::optional<int> exitCode() const override { return exit_; }

  // One pass of the page's loop: the clock, then a frame when the stage moved.
  // Returns the milliseconds until the game next has work, or -1 for none.
  double frame() {
    if (exit_) return -1;
    fs::rt::Runtime& rt = game_->rt;
    rt.idleTo(clock());
    afterInput();
    if (exit_) return -1;
    if (redraw_ || rt.sceneVersion() != drawn_) {
      redraw_ = false;
      drawn_ = rt.sceneVersion();
      const double t0 = fs::web::page::nowMs();
      painter_.frame(rt.drawList(), platform_.deviceTransform());
      lastFrameMs_ = fs::web::page::nowMs() - t0;
      ++framesDrawn_;
    }
    const std::optional<Micros> due = rt.nextDue();
    if (!due) return -1;
    return std::max<double>(0, static_cast<double>(*due - clock()) / 1000.0);
  }

  void view(double w, double h, double ratio) {
    cssW_ = w;
    cssH_ = h;
    ratio_ = ratio;
    platform_.setView(w, h, ratio);
    redraw_ = true;
  }

  // Pointer events: the first pointer down presses until it lifts; a pointer
  // the browser took over (a scroll, a gesture) lets go without a tap.
  void pointer(int kind, int id, double x, double y) {
    fs::rt::Runtime& rt = game_->rt;
    float sx = 0, sy = 0;
    if (kind == 0) {
      if (pointer_ || !platform_.cssToStage(x, y, sx, sy)) return;
      pointer_ = id;
      rt.press(sx, sy);
    } else {
      if (!pointer_ || *pointer_ != id) return;
      pointer_.reset();
      ++releases_;
      if (kind == 1 && platform_.cssToStage(x, y, sx, sy)) {
        rt.release(sx, sy);
      } else {
        rt.release(-1e6f, -1e6f);  // nowhere: no node takes the tap
      }
    }
    afterInput();
  }

  void back() {
    if (platform_.dialog()) {
      // The back key on an open dialog chooses its last button, as Escape does on the desktop.
      platform_.answer(platform_.dialog()->buttons.back());
    } else {
      game_->rt.backKey();
    }
    afterInput();
  }
  void input(const std::string& text) {
    platform_.inputChanged(text);
    afterInput();
  }
  void dialogAnswer(int index) {
    platform_.answerIndex(index);
    afterInput();
  }
  void redraw() { redraw_ = true; }
  // The browser's file choice answered: the start menu takes the file.
  void fileChosen() {
    shelf_.chosenInPage();
    afterInput();
  }

  std::string& answerBuffer() { return answer_; }
  nlohmann::json state() const {
    return nlohmann::json{{"frames", framesDrawn_},
                          {"releases", releases_},
                          {"lastFrameMs", lastFrameMs_},
                          {"pictures", painter_.picturesMade()},
                          {"store", storeStatus_},
                          {"exit", exit_ ? nlohmann::json(*exit_) : nlohmann::json(nullptr)}};
  }
  // Draws the stage as it stands n times over, each a whole frame, and gives
  // the milliseconds one took on average (the bench).
  double drawAgain(int n) {
    const fs::rt::DrawList list = game_->rt.drawList();
    const double t0 = fs::web::page::nowMs();
    for (int k = 0; k < n; ++k) painter_.frame(list, platform_.deviceTransform());
    return (fs::web::page::nowMs() - t0) / std::max(1, n);
  }

 private:
  void start() {
    exit_.reset();
    pointer_.reset();
    drawn_ = ~std::uint64_t{0};
    redraw_ = true;
    game_ = std::make_unique<fs::Game>(platform_, openStore(), seed_);
    game_->app.files = &shelf_;  // career files: downloads and the browser's file choice
    platform_.setRuntime(&game_->rt);
    // A career saved in the browser's storage is worth asking the browser to
    // keep; one played in memory or on a read-only storage is not.
    if (saves_) game_->app.onCareerFounded = [] { fs::web::page::keepStorage(); };
    // The start menu shows on the first frame tick, as in the window.
  }

  fs::OpenedStore openStore() {
    fs::OpenedStore out;
    saves_ = false;
    if (!lockHeld_) {
      // Another tab has the career: play on in memory and leave its item alone.
      out.store = std::make_unique<fs::MemoryStore>();
      out.status = fs::StoreStatus::OpenElsewhere;
      storeStatus_ = "open elsewhere";
      return out;
    }
    auto store = std::make_unique<fs::ItemStore>(storage_);
    switch (store->open()) {
      case fs::ItemStore::Opened::Opened:
        out.status = fs::StoreStatus::Opened;
        storeStatus_ = "opened";
        saves_ = true;
        break;
      case fs::ItemStore::Opened::RecoveredFromDamage:
        out.status = fs::StoreStatus::RecoveredDamage;
        out.movedAside = store->movedAsideName();
        storeStatus_ = "recovered";
        saves_ = true;
        break;
      case fs::ItemStore::Opened::ReadOnly:
        out.status = fs::StoreStatus::ReadOnly;
        storeStatus_ = "read only";
        break;
      case fs::ItemStore::Opened::Unavailable:
        out.store = std::make_unique<fs::MemoryStore>();
        out.status = fs::StoreStatus::Unavailable;
        storeStatus_ = "unavailable";
        return out;
    }
    out.store = std::move(store);
    return out;
  }

  // The page's clock in microseconds since the game started, kept at or past
  // the game's own clock (which the driver's waits may have moved ahead).
  Micros clock() {
    Micros real =
        static_cast<Micros>(std::llround((fs::web::page::nowMs() - startMs_) * 1000.0)) + lead_;
    if (real < game_->rt.now()) {
      lead_ += game_->rt.now() - real;
      real = game_->rt.now();
    }
    return real;
  }

  void afterInput() {
    if (game_->rt.exitCode()) ended(*game_->rt.exitCode());
    platform_.syncInput();
  }

  bool lockHeld_;
  std::uint64_t seed_;
  fs::web::WebPlatform platform_;
  fs::web::BrowserStorage storage_;
  fs::web::WebPainter painter_;
  fs::web::PageShelf shelf_;
  std::unique_ptr<fs::Game> game_;
  std::optional<int> exit_;
  std::optional<int> pointer_;
  double startMs_ = 0;
  Micros lead_ = 0;
  std::uint64_t drawn_ = ~std::uint64_t{0};
  bool redraw_ = true;
  double cssW_ = 960, cssH_ = 540, ratio_ = 1;
  std::string answer_;
  std::string storeStatus_;
  bool saves_ = false;  // the store writes to the browser's storage
  std::uint64_t framesDrawn_ = 0;
  std::uint64_t releases_ = 0;  // pointers let go, for tests that wait on a tap
  double lastFrameMs_ = 0;
};

std::unique_ptr<PageGame> thePage;

// Runs a call from the page; nothing the game throws may cross into the page's script.
template <typename F>
auto guarded(F&& f, decltype(f()) fallback) -> decltype(f()) {
  try {
    return f();
  } catch (const std::exception& e) {
    fs::web::page::logError(std::string("fivestack: ") + e.what());
  } catch (...) {
    fs::web::page::logError("fivestack: an unknown error");
  }
  return fallback;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void fs_start(int lockHeld, double seed, double w, double h, double ratio) {
  guarded(
      [&] {
        thePage = std::make_unique<PageGame>(lockHeld != 0, static_cast<std::uint64_t>(seed));
        thePage->view(w, h, ratio);
        return 0;
      },
      0);
}

EMSCRIPTEN_KEEPALIVE double fs_frame() {
  if (!thePage) return -1;
  return guarded([] { return thePage->frame(); }, -1.0);
}

EMSCRIPTEN_KEEPALIVE void fs_view(double w, double h, double ratio) {
  if (thePage) thePage->view(w, h, ratio);
}

EMSCRIPTEN_KEEPALIVE void fs_pointer(int kind, int id, double x, double y) {
  if (thePage)
    guarded(
        [&] {
          thePage->pointer(kind, id, x, y);
          return 0;
        },
        0);
}

EMSCRIPTEN_KEEPALIVE void fs_back() {
  if (thePage)
    guarded(
        [] {
          thePage->back();
          return 0;
        },
        0);
}

EMSCRIPTEN_KEEPALIVE void fs_input(const char* text) {
  if (thePage)
    guarded(
        [&] {
          thePage->input(text);
          return 0;
        },
        0);
}

EMSCRIPTEN_KEEPALIVE void fs_dialog_answer(int index) {
  if (thePage)
    guarded(
        [&] {
          thePage->dialogAnswer(index);
          return 0;
        },
        0);
}

EMSCRIPTEN_KEEPALIVE void fs_file_chosen() {
  if (thePage)
    guarded(
        [] {
          thePage->fileChosen();
          return 0;
        },
        0);
}

EMSCRIPTEN_KEEPALIVE void fs_redraw() {
  if (thePage) thePage->redraw();
}

// One driver command line in, its JSON answer out (docs/driver.md).
EMSCRIPTEN_KEEPALIVE const char* fs_drive(const char* line) {
  if (!thePage) return "{\"ok\":false,\"error\":\"the game has not started\"}";
  std::string& out = thePage->answerBuffer();
  out = fs::answerLine(*thePage, line);
  return out.c_str();
}

// What the page's loop has done: frames drawn, the last frame's cost, pictures made.
EMSCRIPTEN_KEEPALIVE const char* fs_state() {
  if (!thePage) return "{}";
  std::string& out = thePage->answerBuffer();
  out = thePage->state().dump();
  return out.c_str();
}

EMSCRIPTEN_KEEPALIVE double fs_draw_again(int n) {
  if (!thePage) return -1;
  return guarded([&] { return thePage->drawAgain(n); }, -1.0);
}

}  // extern "C"

int main() { return 0; }
