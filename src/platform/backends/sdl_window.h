#pragma once
// The desktop backend: one SDL window showing the stage letterboxed and sharp
// on HiDPI, repainting only what changed, sleeping until the next input or due timer.
#include "platform/runtime.h"

namespace tg {

// Runs until the window closes or the game quits. Returns the process status.
int runSdlWindow(Runtime& rt, Game& game);

} // namespace tg
