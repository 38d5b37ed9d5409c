#pragma once
// The headless driver: runs the real game on the headless back end with a
// virtual clock and answers one command line with one JSON object (the
// commands are in Commands.h). The program fivestack-drive reads commands
// from standard input; tests call handle() directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "driver/Commands.h"
#include "driver/HeadlessPlatform.h"
#include "platform/store/FolderShelf.h"
#include "screens/career/Game.h"

namespace fs {

class MatchScreen;

class Driver : private DriverHost {
 public:
  // storeDir: the folder of the save store; empty makes a fresh temporary folder.
  explicit Driver(std::string storeDir = {}, std::uint64_t seed = 1);
  // The game's store, once opened, passes through `wrap` (on every start and
  // restart): the crash tests put a store in front of it that stops the game
  // at a chosen write or flush.
  using StoreWrap = std::function<std::unique_ptr<Store>(std::unique_ptr<Store>)>;
  Driver(std::string storeDir, std::uint64_t seed, StoreWrap wrap);
  ~Driver() override;

  nlohmann::json handle(const std::string& line);
  // One command line in, one JSON line out.
  std::string handleLine(const std::string& line);

  // Set once the game ended (the quit dialog) or quit was asked.
  std::optional<int> exitCode() const override { return exit_; }

  Game& game() override;
  HeadlessPlatform& platform() { return platform_; }
  const std::string& storeDir() const { return storeDir_; }

  // The JSON forms the commands answer with.
  static nlohmann::json nodeJson(const rt::Node& node, bool withChildren);
  static std::string pathOf(const rt::Node& node);
  nlohmann::json careerJson() const;
  nlohmann::json storeJson() const;
  // The running match under its field names: cards, positions, state and event log.
  static nlohmann::json matchJson(const MatchScreen& match);

 private:
  void start();
  void rest();
  std::optional<rt::DialogRequest> openDialog() const override;
  bool answerDialog(const std::string& label) override;
  void restart() override;
  nlohmann::json shot(const std::string& file) override;
  void ended(int code) override { exit_ = code; }
  bool keepNextAt(const std::string& path) override;
  bool chooseNext(const std::string& path) override;

  HeadlessPlatform platform_;
  std::string storeDir_;
  bool ownsTempDir_ = false;
  std::uint64_t seed_;
  StoreWrap wrap_;
  // The career files of Export and Import: the folder "files" in the store's
  // folder, or the files "export FILE" and "import FILE" name.
  FolderShelf files_;
  std::unique_ptr<Game> game_;
  std::optional<int> exit_;
};

}  // namespace fs
