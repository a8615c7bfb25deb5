// The viewports of a frame: the whole screen, the view area and the parts of the game view.
#pragma once

#include <cstdint>

#include "platform/device.h"

// The screen as the system reports it on this frame.
Viewport ScreenViewport();
// The 4:3 view area, centred on the screen.
Viewport ViewAreaViewport();
// The game view: the field, a strip along the left edge for the statistics, and along the
// bottom edge ten square preview cells, cell 1 (slot 0) at the right end.
Viewport FieldViewport();
Viewport SidePanelViewport();
Viewport PreviewViewport(int32_t cell);
