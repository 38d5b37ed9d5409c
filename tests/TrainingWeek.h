#pragma once
// The taps that play a training week from the hub, one script for the
// end-to-end tests and the benches. Whoever plays it says how to send one
// driver command (which must succeed) and how to ask whether a node is there
// and shown.
#include <functional>
#include <string>

namespace fs::testing {

struct TrainingWeek {
  static constexpr const char* kIntro = "index/GAME/nxiao";      // the popup "Training" opens
  static constexpr const char* kScreen = "index/GAME/XLZR";      // the training screen
  static constexpr const char* kNotice = "index/GAME/XLZR/ggb";  // its notice box

  std::function<void(const std::string&)> run;    // sends one driver command
  std::function<bool(const std::string&)> shown;  // whether the node is there and visible

  // "Training" on the hub of a training week, and the intro popup slid in.
  void showIntro() const {
    run("press Training");
    run("wait 250");
  }
  // The tap on the intro popup opens the training screen (the "get" fails
  // when it did not), and its draw panel slides in.
  void tapIntro() const {
    run(std::string("tap ") + kIntro);
    run(std::string("get ") + kScreen);
    run("wait 500");
  }
  void open() const {
    showIntro();
    tapIntro();
  }

  // A whole week that loses its card: level 1 always succeeds (the career's
  // one reminder after a first success is tapped away), a draw at the top of
  // the range fails at level 2, and the failure's notice ends the week.
  void loseCard() const {
    open();
    run("press Upgrade");
    run("wait 2000");
    if (shown(kNotice)) {
      run(std::string("tap ") + kNotice + "/box/a2");
      run("tick");
    }
    run("rng 0.9999");
    run("press Upgrade");
    run("wait 2000");
    run(std::string("tap ") + kNotice + "/box/a2");
    run("tick");
  }
};

}  // namespace fs::testing
