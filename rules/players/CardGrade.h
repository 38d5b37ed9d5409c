#pragma once
// The card grades a squad slot can hold, lowest first: "Copper", "Silver",
// "Gold", "Titanium", "Diamonds". A grade upgrade climbs one rung at a time;
// the badge of a card shows its rung.
#include <array>
#include <string>
#include <string_view>

namespace fs {

inline constexpr std::array<const char*, 5> kGradeLadder{"Copper", "Silver", "Gold", "Titanium",
                                                         "Diamonds"};
inline constexpr const char* kCopper = kGradeLadder.front();   // the lowest card grade
inline constexpr const char* kTopGrade = kGradeLadder.back();  // the grade with none above it

// The rung of a grade: 1 for "Copper" to 5 for "Diamonds"; 0 for any other text.
int gradeRung(std::string_view grade);
// The grade one rung up; empty for the top grade and for any other text.
std::string gradeAbove(std::string_view grade);

}  // namespace fs
