/*
 * Puts a career back to the first week of a season and saves those fields, leaving the rest alone.
 */
#include "season/Turnover.h"

#include <string>

#include "platform/Cat.h"
#include "platform/store/Store.h"

namespace fs {

void seasonTurnover(Career& c) {
  c.dqz = 1;
  c.sj = 0;
  c.dsint = 0;
  c.tidsArr.clear();
  c.zdjf.fill(0);
  for (auto& name : c.pm) name.clear();
  c.tijs = 0;
  c.jhspm = 0;

  // The fields are already reset, so a career without a store still turns over.
  if (c.kksa == nullptr) return;
  Store& store = *c.kksa;
  store.write("tidsarr", c.tidsArr);
  // Keys count from 1, the array from 0.
  for (int k = 1; k <= 16; ++k) store.write(cat("zdjf", k), c.zdjf[k - 1]);
  for (int k = 1; k <= 10; ++k) store.write(cat("pm", k), c.pm[k - 1]);
  store.write("dsint", c.dsint);
  store.write("sj", c.sj);
  store.write("dqz", c.dqz);
  store.write("tijs", c.tijs);
  store.write("jhspm", c.jhspm);
  flushStore(c);
}

}  // namespace fs
