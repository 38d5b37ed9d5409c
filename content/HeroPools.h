#pragma once
// The hero pools `hero1`..`hero5`: pool k holds the heroes offered for lineup position k in the
// hero draft. 29, 27, 23, 17 and 12 entries; one hero stands in pools 1 and 2, another in pools
// 1 and 3, and pool 3 lists one hero twice, so the five pools name 105 different heroes.
#include <string>
#include <vector>

namespace fs::content {

inline constexpr int kHeroPoolCount = 5;

// Pool k for k = 1 to 5 in its fixed order; an empty list for any other k.
const std::vector<std::string>& heroPool(int k);

}  // namespace fs::content
