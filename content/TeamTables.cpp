/*
 * Keeps both league team lists as function-local statics, built on first use and shared by
 * reference.
 */
#include "content/TeamTables.h"

namespace fs::content {

const std::array<std::string, 10>& lsJBa() {
  static const std::array<std::string, 10> table{
      "QX", "Vorn", "TKS", "Hexa", "Zephyx", "NMG", "Rift", "Kova", "Vyre", "My team",
  };
  return table;
}

const std::array<std::string, 16>& lsJBb() {
  // Order matters: player block b takes entry b-9, so block 9 (ids 46 to 50) is Thunderpeak.
  static const std::array<std::string, 16> table{
      "Thunderpeak", "KZ",        "Ironveil",   "Nightcall",  "BlackTide", "Lumora",
      "Valkyr",      "Tenfold",   "Phantasma",  "Gryphonics", "Kestrel",   "VXN",
      "EmberDawn",   "Northmark", "Quasarline", "My team",
  };
  return table;
}

}  // namespace fs::content
