// The viewports of a frame, from the desktop size and the screen layout.
#include "render/frame_viewports.h"

#include "platform/clock.h"
#include "view/screen_layout.h"
#include "view/view_placement.h"

namespace {

// The casts would turn a negative x or y into a huge offset, so the rectangle has to start on the
// screen. Depth keeps its full range of 0 to 1.
Viewport PixelRectangle(int32_t x, int32_t y, int32_t width, int32_t height) {
    return Viewport{static_cast<uint32_t>(x),
                    static_cast<uint32_t>(y),
                    static_cast<uint32_t>(width),
                    static_cast<uint32_t>(height),
                    0.0f,
                    1.0f};
}

// A rectangle given from the view area's top-left corner.
Viewport ViewRectangle(int32_t x, int32_t y, int32_t width, int32_t height) {
    const ScreenPoint origin = ViewOrigin();
    return PixelRectangle(origin.x + x, origin.y + y, width, height);
}

}  // namespace

Viewport ScreenViewport() {
    return PixelRectangle(0, 0, DesktopWidth(), DesktopHeight());
}

Viewport ViewAreaViewport() {
    return ViewRectangle(0, 0, ScreenLayout.ViewWidth, ScreenLayout.ViewHeight);
}

Viewport FieldViewport() {
    const ScreenLayoutMetrics& l = ScreenLayout;
    // With a view of 1000 by 750 and a ViewTenth of 100, the field is 900 by 650 from x = 100,
    // beside a side panel 100 wide.
    return ViewRectangle(l.ViewTenth, 0, l.ViewWidth - l.ViewTenth, l.ViewHeight - l.ViewTenth);
}

Viewport SidePanelViewport() {
    const ScreenLayoutMetrics& l = ScreenLayout;
    return ViewRectangle(0, 0, l.ViewTenth, l.ViewHeight - l.ViewTenth);
}

Viewport PreviewViewport(int32_t cell) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    // Cells count from 1 leftwards: with those sizes cell 1 starts at x = 900 and cell 10 at x =
    // 0, while a cell 0 would start outside the view.
    return ViewRectangle(l.ViewWidth - cell * l.ViewTenth, l.ViewHeight - l.ViewTenth, l.ViewTenth,
                         l.ViewTenth);
}
