// Writes whole careers to the store in the folder given on the command line,
// flushing after each one and resting after the flush as the game does once
// its frame is shown (the log's checkpoint runs there), until it is killed. Every key of a career
// carries the same generation number g, and the sizes change from one generation to the next, so a
// reader can tell a complete career from a mixture.
//
// Writes one byte to standard output just before it opens the store and one
// more once it is open, so the test can time its kill from either moment.
// Exits 2 when the store does not open and 3 when a flush fails.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "rules/players/Player.h"

namespace {

void writeCareer(fs::Store& store, std::int32_t g) {
  const int spread = g % 7;  // varies the sizes per generation
  store.write("dqz", g);
  store.write("fssl", g);
  store.write("zhiji", g + 0.5);
  for (int k = 1; k <= 10; ++k) store.write(fs::cat("zdjf", k), static_cast<double>(g));
  store.write("zdmc", fs::cat("Gen ", g, " ", std::string(spread * 300, 'x')));
  store.write("xxArr", std::vector<std::string>(spread + 1, fs::cat("message ", g)));
  std::vector<std::int32_t> pool(249);
  for (int i = 0; i < 249; ++i) pool[i] = g + i;
  store.write("zdArr", pool);
  std::vector<fs::Player> squad(5);
  for (int k = 0; k < 5; ++k) {
    squad[k].IDa = k + 1;
    squad[k].namea = fs::cat("p", k, "-", g);
    squad[k].fssl = g;
    squad[k].scyx.assign(spread + 1, fs::cat("Hero ", g));
  }
  store.write("heroarr", fs::toJson(squad));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: store_crash_child DIR\n");
    return 1;
  }
  const char ready = 'r';
  if (::write(STDOUT_FILENO, &ready, 1) != 1) return 1;

  fs::SqliteStore store;
  if (store.open(argv[1]) != fs::OpenResult::Opened) return 2;
  const char open = 'o';
  if (::write(STDOUT_FILENO, &open, 1) != 1) return 1;
  std::int32_t g = store.readInt("dqz").value_or(0);
  for (;;) {
    writeCareer(store, ++g);
    if (!store.flush(5000)) return 3;
    store.rest();  // as the game does once the frame is shown
  }
}
