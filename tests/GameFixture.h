#pragma once
// A driver-backed fixture for end-to-end tests: a fresh store folder, a driver
// on it, and helpers to send commands and reach the hub with a saved career.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "driver/Driver.h"
#include "platform/Cat.h"
#include "tests/SamplePlayers.h"
#include "tests/TempDir.h"
#include "tests/TrainingWeek.h"

namespace fs::testing {

class GameTest : public ::testing::Test {
 protected:
  // Sends one command and expects it to succeed.
  nlohmann::json run(const std::string& line) {
    nlohmann::json answer = nlohmann::json::parse(drive->handleLine(line));
    EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
    return answer;
  }
  // Sends one command and returns the answer, whatever it is.
  nlohmann::json send(const std::string& line) {
    return nlohmann::json::parse(drive->handleLine(line));
  }
  nlohmann::json node(const std::string& path) { return run("get " + path)["node"]; }
  bool exists(const std::string& path) { return send("get " + path)["ok"].get<bool>(); }
  nlohmann::json career() { return run("career")["career"]; }
  nlohmann::json store() { return run("store")["store"]; }
  void put(const std::string& key, const nlohmann::json& value) {
    run("put " + key + " " + value.dump());
  }

  // The taps of a training week (tests/TrainingWeek.h), played through run().
  TrainingWeek training() {
    return {[this](const std::string& line) { run(line); },
            [this](const std::string& path) {
              return exists(path) && node(path)["visible"].get<bool>();
            }};
  }

  // Saves a career with a whole squad (plus any keys given), relaunches and
  // taps Continue, so the hub is open. gamedyc 1 keeps the welcome notice away.
  void openHub(const nlohmann::json& keys = nlohmann::json::object(), bool welcomeSeen = true) {
    put("heroarr", sampleSquadJson());
    if (welcomeSeen) put("gamedyc", 1);
    for (const auto& [k, v] : keys.items()) put(k, v);
    run("restart");
    run("tap index/dq");
    run("wait 200");
    ASSERT_TRUE(exists("index/GAME")) << "the hub did not open";
  }

  // The founding draft by taps.
  static constexpr const char* kDraft = "index/BEGIN/CRD";
  // From the start menu to the draft's grid, with the given team name.
  void openDraft(const std::string& name = "Nightfall") {
    run("tap index/newa");
    run("wait 200");
    run("tap index/BEGIN/zdmc");
    run("type index/BEGIN/zdmc " + name);
    run("tick");
    run("press 确定");
    run("press Ok");
    ASSERT_TRUE(exists(kDraft));
    EXPECT_TRUE(node(std::string(kDraft) + "/ggb")["visible"]);
    run("press Ok");  // the intro notice builds the grid
    page = 1;
  }

  std::string cardPath(int n) { return fs::cat(kDraft, "/card", n); }
  std::string draft(const std::string& rest) { return std::string(kDraft) + "/" + rest; }

  // Pages to the player and taps his card, opening the record panel.
  void openRecord(int id) {
    const int want = (id - 1) / 10 + 1;
    while (page < want) {
      run("press Next");
      ++page;
    }
    while (page > want) {
      run("press Previous");
      --page;
    }
    run("tick 31");  // past any earlier tap flash
    run("tap " + cardPath((id - 1) % 10 + 1));
    ASSERT_TRUE(node(draft("nxuan"))["visible"]);
  }

  void buy(int id) {
    openRecord(id);
    run("press Buy");
    run("press Ok");
  }

  // A whole new career by taps: the name, then the five players bought in order.
  void foundCareer(const std::string& name, const std::vector<int>& ids) {
    openDraft(name);
    for (int id : ids) buy(id);
    run("tick 3");  // the draft completes, the name entry closes, the hub opens
  }

  // A match week opened on the hub, by taps up to the ended match with its
  // result box to come: the week's pairings tapped away, the first answer to
  // each question, the first team tactic, the first hero and tactic of every
  // position, Start and "Result now". Answers whether the match was won.
  bool playMatchToTheEnd() {
    const std::string match = "index/GAME/BISHAI/";
    if (exists("index/GAME/nsc")) run("tap index/GAME/nsc");
    for (int q = 0; q < 3; ++q) run("tap " + match + "DUIHUA/a1");
    run("press Close");
    run("tap " + match + "TDZS/g1");
    for (int p = 0; p < 5; ++p) {
      run("tap " + match + "GRZS/yx1");
      run("tap " + match + "GRZS/g1");
    }
    run("wait 600");
    run("press Ok");
    run("press Start");
    run("press Result now");
    return run("match")["match"]["whoy"] == 1;
  }

  // The same match by node paths, for a walk in any edition: the press
  // conference's closing notice, the start notice and Start, "Result now".
  bool playMatchByPaths() {
    const std::string match = "index/GAME/BISHAI/";
    if (exists("index/GAME/nsc")) run("tap index/GAME/nsc");
    for (int q = 0; q < 3; ++q) run("tap " + match + "DUIHUA/a1");
    run("tap " + match + "DUIHUA/ggb/box/a2");
    run("tap " + match + "TDZS/g1");
    for (int p = 0; p < 5; ++p) {
      run("tap " + match + "GRZS/yx1");
      run("tap " + match + "GRZS/g1");
    }
    run("wait 600");
    run("tap " + match + "ggb/box/a2");
    run("tap " + match + "nan");
    run("tap " + match + "jieguo");
    return run("match")["match"]["whoy"] == 1;
  }

  int page = 1;  // the draft grid's page shown
  TempDir dir;
  std::unique_ptr<Driver> drive = std::make_unique<Driver>(dir.path, 7);
};

}  // namespace fs::testing
