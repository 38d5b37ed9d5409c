#pragma once
// A picture of one frame: the draw list rendered by the same painter as the
// window, on an off-screen software surface, written as a PNG. Needs no
// display and no video subsystem, so tests and the headless driver can use it.
#include <string>

#include "platform/runtime/DrawList.h"

namespace fs::render {

// Renders the 960x540 stage at `scale` (1 gives 960x540 pixels) over the
// background colour and writes it to `path`. Returns false when the surface,
// the renderer or the file cannot be made.
bool renderToPng(const rt::DrawList& list, const std::string& path, float scale = 1.0f);

}  // namespace fs::render
