#pragma once
#include "core/pacing.h"

namespace pelbo {

// A click on the current-piece slot: parks the current piece in the lowest free tray slot.
Waited SetPieceAside();

}  // namespace pelbo
