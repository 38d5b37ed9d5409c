#include "platform/render/Click.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fs::render {

std::vector<float> clickSound(int rate) {
  // "Di-dong": two short notes, a higher one falling to a lower one, each with a
  // quick attack and a soft decay, about 60 ms in all.
  const int n = std::max(1, rate * 60 / 1000);
  std::vector<float> out(static_cast<std::size_t>(n));
  const int half = n / 2;
  for (int i = 0; i < n; ++i) {
    const bool second = i >= half;
    const int local = second ? i - half : i;
    const int len = second ? n - half : half;
    const float t = static_cast<float>(local) / static_cast<float>(rate);
    const float freq = second ? 880.0f : 1320.0f;
    const float attack = std::min(1.0f, static_cast<float>(local) / (rate * 0.003f));
    const float decay = std::exp(-4.0f * static_cast<float>(local) / static_cast<float>(len));
    const float fadeOut = std::min(1.0f, static_cast<float>(len - local) / (rate * 0.004f));
    out[static_cast<std::size_t>(i)] =
        0.25f * attack * decay * fadeOut * std::sin(2 * std::numbers::pi_v<float> * freq * t);
  }
  return out;
}

}  // namespace fs::render
