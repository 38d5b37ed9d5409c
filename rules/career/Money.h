#pragma once
// Money: transfer funds, wage budget, fees, wages and prizes are reals with at
// most one decimal, counted in whole tenths: every amount is multiplied by ten
// and cut toward zero to an integer, the integers are added or subtracted, and
// the result is divided by ten.
//
// One bound holds for every count of tenths: kMostTenths (10^14 money units).
// Within it every sum of two amounts is exact in a real. An amount beyond it,
// or one that is no number, is found only in a damaged store, and the two
// kinds of sums treat it differently, each as its callers rely on:
//   - plus, minus and cut (the market's sales, purchases and prices, the
//     draft's payments) count such an amount at the bound (no number as
//     none), so a price can always be compared with the funds and an
//     exchange keeps the money whole;
//   - plusUnits (prizes and the win bonus, which only add whole units to one
//     amount and compare nothing) moves such an amount by the units as they
//     are, so a prize never takes money away by pulling it back to the bound.
#include <cstdint>

namespace fs::money {

// The most tenths an amount may hold (10^14 money units).
inline constexpr std::int64_t kMostTenths = 1'000'000'000'000'000;

// Whole tenths of an amount, cut toward zero; an amount that is no number
// counts as none, one beyond the bound stops at it.
std::int64_t tenths(double amount);
// The amount of a count of tenths (within the bound).
double fromTenths(std::int64_t t);
// An amount cut to one decimal toward zero (within the bound).
double cut(double amount);
// a + b and a - b by the tenths rule.
double plus(double a, double b);
double minus(double a, double b);
// An amount plus a number of whole units: the amount cut to one decimal, then
// the units added (25.37 and 1 give 26.3). An amount beyond the bound, or no
// number, takes the units as they are.
double plusUnits(double amount, int units);

}  // namespace fs::money
