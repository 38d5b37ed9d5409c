// Provisional tables until the real content lands; removed then.
#include "content/TeamTables.h"
#include "content/HeroPools.h"
namespace fs::content {
// Built on the first call and kept until exit, so the returned reference stays valid; "My team"
// must stay last, here index 9.
const std::array<std::string, 10>& lsJBa() { static std::array<std::string,10> t{"A","B","C","D","E","F","G","H","I","My team"}; return t; }
const std::array<std::string, 16>& lsJBb() { static std::array<std::string,16> t{"A","B","C","D","E","F","G","H","I","J","K","L","M","N","O","My team"}; return t; }
// The argument is ignored: every call returns the same one-element list, never an empty one.
const std::vector<std::string>& heroPool(int) { static std::vector<std::string> v{"x"}; return v; }
}
#include "players/PlayerDatabase.h"
namespace fs { void FUZHI(Player& into, int) { into.pzz = into.computeAbility(); } }
namespace fs {
const Player* databaseRow(int) { return nullptr; }
// Legends' rows leave the id untouched, so 120 gives true but 151 gives false.
bool rowSetsId(int id) { return id >= 1 && id <= 120; }
}  // namespace fs
