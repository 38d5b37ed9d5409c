#include "platform/web/PageShelf.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>

#include "rules/career/CareerFile.h"

// The page's side is FivestackPage.files (fivestack-page.js). A file's bytes
// cross whole, with their length.
// clang-format off
EM_JS(int, fs_download_file, (const char* name, int n, const char* text, int tn), {
  return FivestackPage.files.download(UTF8ToString(name, n), HEAPU8.slice(text, text + tn)) ? 1 : 0;
});
EM_JS(void, fs_choose_file, (int largest), { FivestackPage.files.choose(largest); });
// Part of the page's last choice: 0 its file's name, 1 its bytes, 2 why it
// failed; null when the choice holds no such part.
EM_JS(char*, fs_chosen_part, (int which, int* length), {
  const c = FivestackPage.files.chosen;
  if (!c) return 0;
  let bytes = null;
  if (which === 0 && c.name !== undefined) bytes = new TextEncoder().encode(c.name);
  if (which === 1 && c.bytes !== undefined) bytes = c.bytes;
  if (which === 2 && c.problem !== undefined) bytes = new TextEncoder().encode(c.problem);
  if (bytes === null) return 0;
  const out = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, out);
  HEAPU8[out + bytes.length] = 0;
  HEAP32[length >> 2] = bytes.length;
  return out;
});
EM_JS(void, fs_chosen_done, (), { FivestackPage.files.chosen = null; });
// clang-format on

namespace fs::web {

namespace {
std::optional<std::string> chosenPart(int which) {
  int length = 0;
  char* bytes = fs_chosen_part(which, &length);
  if (bytes == nullptr) return std::nullopt;
  std::string out(bytes, static_cast<std::size_t>(length));
  std::free(bytes);
  return out;
}
}  // namespace

void PageShelf::keep(const std::string& name, const std::string& text, KeptFn done) {
  Kept kept;
  kept.ok = fs_download_file(name.data(), static_cast<int>(name.size()), text.data(),
                             static_cast<int>(text.size())) != 0;
  kept.where = kept.ok ? "your downloads, as " + name : "the browser refused the download";
  if (done) done(kept);
}

void PageShelf::choose(ChosenFn chosen) {
  // A choice still open is dropped: its page never answered (the player
  // closed the browser's choice without a word).
  waiting_ = std::move(chosen);
  fs_choose_file(static_cast<int>(kCareerFileMaxBytes));
}

void PageShelf::chosenInPage() {
  ChosenFn answer = std::move(waiting_);
  waiting_ = nullptr;
  const std::optional<std::string> name = chosenPart(0), text = chosenPart(1),
                                   problem = chosenPart(2);
  fs_chosen_done();
  if (!answer) return;
  if (text && text->size() <= kCareerFileMaxBytes) {
    answer(Chosen{name.value_or("the file"), *text}, {});
  } else if (text) {
    answer(std::nullopt, name.value_or("the file") + " is far bigger than any career file");
  } else {
    answer(std::nullopt, problem.value_or(""));
  }
}

}  // namespace fs::web
