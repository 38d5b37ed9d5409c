#pragma once
// The click the game plays on taps ("didong"), made by the program so that
// every back end plays the same sound: the SDL audio queue in the window, the
// browser's audio in the page.
#include <vector>

namespace fs::render {

// The click as mono float samples at `rate` per second.
std::vector<float> clickSound(int rate);

}  // namespace fs::render
