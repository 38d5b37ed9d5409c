#pragma once
// One game on a store folder of its own, played by taps through the driver
// around a match week: from the hub to Start, and after the match (or after a
// stop) everything the hub has to show, seen and tapped away.
#include <memory>
#include <string>

#include "GameFixture.h"
#include "platform/Cat.h"

namespace fs::testing {

inline const char* const kHub = "index/GAME";
inline const char* const kMatch = "index/GAME/BISHAI";

// One game on a store folder of its own, played by taps through the driver.
class Play {
 public:
  using json = nlohmann::json;
  // A career with the sample squad placed in slot order and the given keys,
  // on a store folder of its own, with the hub open.
  explicit Play(const json& keys) {
    put("heroarr", testing::sampleSquadJson());
    put("gamedyc", 1);
    put("zrArr", json{"Player1", "Player2", "Player3", "Player4", "Player5"});
    for (const auto& [k, v] : keys.items()) put(k, v);
    relaunch();
  }

  json run(const std::string& line) {
    json answer = json::parse(drive_->handleLine(line));
    EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
    return answer;
  }
  bool shown(const std::string& path) {
    const json a = json::parse(drive_->handleLine("get " + path));
    return a.value("ok", false) && a["node"]["visible"].get<bool>();
  }
  std::string text(const std::string& path) { return run("get " + path)["node"]["text"]; }
  std::string label(const std::string& path) { return run("get " + path)["node"]["label"]; }
  json store() { return run("store")["store"]; }
  void put(const std::string& key, const json& v) { run("put " + key + " " + v.dump()); }

  // The game started again on a store folder a career is already in.
  explicit Play(const std::string& folder) : drive_(std::make_unique<Driver>(folder, 7)) {
    relaunch();
  }

  void relaunch() {
    run("restart");
    run("tap index/dq");
    run("wait 200");
  }

  // From the hub to the tap on Start: the pairings board, the first answer
  // to every question, the first team tactic, hero and tactic everywhere.
  void startMatch() {
    run("wait 600");
    run("press Match");
    ASSERT_TRUE(shown(kMatch));
    if (shown(cat(kHub, "/nsc"))) run(cat("tap ", kHub, "/nsc"));
    for (int q = 0; q < 3; ++q) run(cat("tap ", kMatch, "/DUIHUA/a1"));
    run("press Close");
    run(cat("tap ", kMatch, "/TDZS/g1"));
    for (int p = 0; p < 5; ++p) {
      run(cat("tap ", kMatch, "/GRZS/yx1"));
      run(cat("tap ", kMatch, "/GRZS/g1"));
    }
    run("wait 600");
    run("press Ok");
    run("press Start");
  }
  bool matchEnded() { return run("match")["match"]["ended"].get<bool>(); }

  // Whatever the hub has to show after the match, seen and tapped away: the
  // result box (on the match screen or, after a stop, on the hub), the
  // interstitial, the results board and the close or playoff notice.
  // Answers the result box's text.
  std::string settle() {
    std::string result;
    for (int guard = 0; guard < 400 && shown(kMatch); ++guard) {
      if (shown(cat(kMatch, "/ggb")) && label(cat(kMatch, "/ggb/box/a2")) == "Continue") {
        result = text(cat(kMatch, "/ggb/box/wz"));
        run("press Continue");
      } else {
        run("wait 500");
      }
    }
    run("tick");
    if (shown("ads/interstitial")) run("tap ads/interstitial/close");
    if (shown(cat(kHub, "/ggb")) && label(cat(kHub, "/ggb/box/a2")) == "Continue") {
      result = text(cat(kHub, "/ggb/box/wz"));
      run("press Continue");
    }
    run("tick");
    run("wait 1100");
    if (shown(cat(kHub, "/BLDZA"))) run(cat("tap ", kHub, "/BLDZA"));
    while (shown(cat(kHub, "/ggb"))) run(cat("tap ", kHub, "/ggb/box/a2"));
    run("tick");
    return result;
  }

 private:
  TempDir dir_;
  std::unique_ptr<Driver> drive_ = std::make_unique<Driver>(dir_.path, 7);
};

}  // namespace fs::testing
