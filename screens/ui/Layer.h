#pragma once
// The drawing bands of what a screen holds, back to front. A node added in a
// band always draws in front of every node of a lower band, whatever order
// they were added in, so no screen has to raise anything by hand: a screen
// opened on the hub stays in front of the hub's popup and notice box even
// when those open later.
namespace fs::layer {

inline constexpr int kWidgets = 0;  // a screen's own widgets
inline constexpr int kPanel = 1;    // a screen that joins its opener's widgets (the squad panel)
inline constexpr int kPopup = 2;    // record panels with their veils, popups that slide in
inline constexpr int kNotice = 3;   // the notice box
inline constexpr int kDialog = 4;   // a choice that stands over the screen's notice (match tactics)
inline constexpr int kScreen = 5;   // screens opened on this screen
inline constexpr int kAlert = 6;    // the start menu's word on the save, above everything it opens

}  // namespace fs::layer
