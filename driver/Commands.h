#pragma once
// The driver's commands (docs/driver.md): one command line in, one JSON
// answer out, on a running game. What differs between back ends (the open
// dialog, a restart, a picture of the frame, the end of the game) goes
// through the host: the headless driver on its virtual clock, and the page of
// the browser build, whose clock follows the real one.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/runtime/Platform.h"
#include "screens/career/Game.h"

namespace fs {

class MatchScreen;

class DriverHost {
 public:
  virtual ~DriverHost() = default;
  // The running game; restart() replaces it.
  virtual Game& game() = 0;
  // The dialog the game asked for and nobody answered yet.
  virtual std::optional<rt::DialogRequest> openDialog() const = 0;
  // Answers the open dialog with one of its labels; false when none is open
  // or the label is not one of its buttons.
  virtual bool answerDialog(const std::string& label) = 0;
  // Ends the game and starts it again on the same store.
  virtual void restart() = 0;
  // Writes a picture of the frame to a file: the whole answer of "shot".
  virtual nlohmann::json shot(const std::string& file) = 0;
  // The game ended with an exit code (the quit dialog, or "quit").
  virtual void ended(int code) = 0;
  virtual std::optional<int> exitCode() const = 0;
  // For "export FILE" and "import FILE": the next career file the game keeps
  // goes to `path`, the next one it asks the player to choose is `path` (an
  // empty path takes either back). False where the host keeps no files of
  // its own (the page, whose files are the browser's).
  virtual bool keepNextAt(const std::string& /*path*/) { return false; }
  virtual bool chooseNext(const std::string& /*path*/) { return false; }
};

// Runs one command line; a failure is {"ok":false,"error":...}. May throw.
nlohmann::json runCommand(DriverHost& host, const std::string& line);
// One command line in, one JSON line out; never throws.
std::string answerLine(DriverHost& host, const std::string& line);

// The JSON forms the commands answer with.
nlohmann::json nodeJson(const rt::Node& node, bool withChildren);
std::string pathOf(const rt::Node& node);
nlohmann::json careerJson(const Game& game);
nlohmann::json storeJson(const Game& game);
// The running match under its field names: cards, positions, state and event log.
nlohmann::json matchJson(const MatchScreen& match);

}  // namespace fs
