#pragma once
// A career played by taps through the driver, week after week, for the
// benches: a new career's draft and tactical layout, a training week that
// loses its card, a match week with "Result now" and everything the hub
// shows after it.
#include <nlohmann/json.hpp>
#include <string>

#include "driver/Driver.h"
#include "platform/Cat.h"
#include "tests/TrainingWeek.h"

namespace fs::bench {

// The strongest five the draft's budget buys.
inline constexpr int kDraft[] = {51, 64, 96, 107, 108};

class Season {
  using json = nlohmann::json;

 public:
  explicit Season(Driver& d) : d_(d) {}
  bool good() const { return good_; }

  void cmd(const std::string& line) {
    if (good_) good_ = d_.handle(line).value("ok", false);
  }
  bool exists(const std::string& path) { return d_.handle("get " + path).value("ok", false); }
  bool shown(const std::string& path) {
    const json a = d_.handle("get " + path);
    return a.value("ok", false) && a["node"].value("visible", false);
  }
  int week() { return d_.handle("career")["career"].value("dqz", 0); }
  bool matchWeek() {
    return d_.handle("get index/GAME/xlan")["node"].value("label", "") == "Match";
  }

  // From the start menu to the hub of week 1: the name, the five players, the
  // welcome notice and the layout.
  void found() {
    cmd("tap index/newa");
    cmd("wait 200");
    cmd("tap index/BEGIN/zdmc");
    cmd("type index/BEGIN/zdmc Nightfall");
    cmd("tick");
    cmd("press 确定");
    cmd("press Ok");
    cmd("press Ok");  // the draft's introduction builds the grid
    int page = 1;
    for (int id : kDraft) {
      for (; page < (id - 1) / 10 + 1; ++page) cmd("press Next");
      for (; page > (id - 1) / 10 + 1; --page) cmd("press Previous");
      cmd("tick 31");
      cmd(cat("tap index/BEGIN/CRD/card", (id - 1) % 10 + 1));
      cmd("press Buy");
      cmd("press Ok");
    }
    cmd("tick 3");
    cmd("tick");
    cmd("press Ok");  // the welcome notice
    cmd("wait 600");
    cmd("press Tactical layout");
    cmd("press Ok");
    for (int position = 1; position <= 5 && good_; ++position) {
      std::string card;
      for (int k = 1; k <= 5 && card.empty(); ++k) {
        if (shown(cat("index/GAME/BZMV/A", k))) card = cat("index/GAME/BZMV/A", k);
      }
      cmd("tick 31");
      cmd("tap " + card);
      cmd("press Ok");
    }
    cmd("press Close");
  }

  // A week that loses its card (tests/TrainingWeek.h).
  void train() {
    testing::TrainingWeek{[this](const std::string& line) { cmd(line); },
                          [this](const std::string& path) { return shown(path); }}
        .loseCard();
  }

  void play() {
    startMatch();
    endMatch();
    afterMatch();
  }
  // From "Match" on the hub to the tap on Start.
  void startMatch() {
    cmd("press Match");
    if (exists("index/GAME/nsc")) cmd("tap index/GAME/nsc");
    for (int q = 0; q < 3; ++q) cmd("tap index/GAME/BISHAI/DUIHUA/a1");
    cmd("press Close");
    cmd("tap index/GAME/BISHAI/TDZS/g1");
    for (int p = 0; p < 5; ++p) {
      cmd("tap index/GAME/BISHAI/GRZS/yx1");
      cmd("tap index/GAME/BISHAI/GRZS/g1");
    }
    cmd("wait 600");
    cmd("press Ok");
    cmd("press Start");
  }
  // "Result now": the match ends and its whole consequence is saved; the
  // result box comes 2 s later.
  void endMatch() {
    cmd("press Result now");
    cmd("wait 2000");
  }
  // The result box closed, and whatever the hub shows after it tapped away.
  void afterMatch() {
    cmd("press Continue");
    cmd("tick");
    if (d_.game().ads.interstitialShown()) cmd("tap ads/interstitial/close");
    cmd("wait 1100");  // the results board's fans, and a close 1 s later
    if (exists("index/GAME/BLDZA")) cmd("tap index/GAME/BLDZA");
    for (int n = 0; n < 3 && shown("index/GAME/ggb"); ++n) cmd("tap index/GAME/ggb/box/a2");
  }

 private:
  Driver& d_;
  bool good_ = true;
};

}  // namespace fs::bench
