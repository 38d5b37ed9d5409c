/*
 * Runs the game without a window and acts as the host for its commands. A start opens the store,
 * passes it through the optional wrap, builds the game on it and runs one frame. Each handled line
 * goes to the shared command code and is followed by the store's upkeep. A restart repeats the
 * start on the same folder and seed.
 */
#include "driver/Driver.h"

#include <cstdlib>
#include <filesystem>

#include "platform/render/Png.h"
#include "rules/career/CareerFile.h"

namespace fs {

namespace {

std::string makeTempDir() {
  // mkdtemp overwrites the six X characters in place, so it needs this writable string, which then
  // holds the folder's name. A failure gives an empty name.
  std::string pattern =
      (std::filesystem::temp_directory_path() / "fivestack-drive-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

Driver::Driver(std::string storeDir, std::uint64_t seed)
    : Driver(std::move(storeDir), seed, StoreWrap{}) {}

Driver::Driver(std::string storeDir, std::uint64_t seed, StoreWrap wrap)
    : storeDir_(std::move(storeDir)),
      seed_(seed),
      wrap_(std::move(wrap)),
      files_({}, kCareerFileMaxBytes) {
  if (storeDir_.empty()) {
    storeDir_ = makeTempDir();
    ownsTempDir_ = true;
  }
  // Set only now because `storeDir_` may have been filled in just above; the member's first value
  // is a mere placeholder. It must precede start(), which gives the game a pointer to it.
  files_ = FolderShelf(std::filesystem::path(storeDir_) / "files", kCareerFileMaxBytes);
  start();
}

// The game goes first so that its store is gone before the folder is removed. Only a folder made
// here is deleted, and the error code form keeps a failed removal from throwing out of the
// destructor.
Driver::~Driver() {
  game_.reset();
  if (ownsTempDir_ && !storeDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(storeDir_, ec);
  }
}

void Driver::start() {
  OpenedStore opened = openSaveStore(storeDir_);
  if (wrap_) opened.store = wrap_(std::move(opened.store));
  game_ = std::make_unique<Game>(platform_, std::move(opened), seed_);
  game_->app.files = &files_;
  // The start menu shows on the first frame tick and takes taps from then on.
  game_->rt.runFrames(1);
}

Game& Driver::game() { return *game_; }

bool Driver::keepNextAt(const std::string& path) {
  files_.keepNextAt(path);
  return true;
}

bool Driver::chooseNext(const std::string& path) {
  files_.chooseNext(path);
  return true;
}

std::optional<rt::DialogRequest> Driver::openDialog() const { return platform_.dialog(); }

bool Driver::answerDialog(const std::string& label) { return platform_.answer(label); }

void Driver::restart() {
  // The old game is destroyed before the platform it was built on is replaced and before its store
  // is opened again. The new platform has no open dialog and no recorded sounds; `exit_` keeps its
  // value.
  game_.reset();
  platform_ = HeadlessPlatform();
  start();
}

nlohmann::json Driver::shot(const std::string& file) {
  if (!render::renderToPng(game_->rt.drawList(), file)) {
    return nlohmann::json{{"ok", false}, {"error", "could not write " + file}};
  }
  return nlohmann::json{{"ok", true}, {"file", file}};
}

// Between two commands the driven game waits, as the window waits for
// input: the store's upkeep runs then.
void Driver::rest() {
  if (game_ && game_->store) game_->store->rest();
}

nlohmann::json Driver::handle(const std::string& line) {
  nlohmann::json answer = runCommand(*this, line);
  rest();
  return answer;
}

std::string Driver::handleLine(const std::string& line) {
  std::string answer = answerLine(*this, line);
  rest();
  return answer;
}

// The `fs::` prefix in these wrappers reaches the free functions; without it the name would find
// the member itself.
nlohmann::json Driver::nodeJson(const rt::Node& node, bool withChildren) {
  return fs::nodeJson(node, withChildren);
}
std::string Driver::pathOf(const rt::Node& node) { return fs::pathOf(node); }
nlohmann::json Driver::careerJson() const { return fs::careerJson(*game_); }
nlohmann::json Driver::storeJson() const { return fs::storeJson(*game_); }
nlohmann::json Driver::matchJson(const MatchScreen& match) { return fs::matchJson(match); }

}  // namespace fs
