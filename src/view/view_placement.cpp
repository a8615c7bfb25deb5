// The placement of the view area on the screen.
#include "view/view_placement.h"

#include "view/screen_layout.h"

ScreenPoint ViewOrigin() {
    const ScreenLayoutMetrics& l = ScreenLayout;
    return ScreenPoint{(l.ScreenWidth - l.ViewWidth) / 2, (l.ScreenHeight - l.ViewHeight) / 2};
}

ScreenArea ViewCoverArea() {
    const ScreenLayoutMetrics& l = ScreenLayout;
    if (l.ViewWidth <= 0 || l.ViewHeight <= 0) {
        return ScreenArea{};
    }
    // Scale by the larger of the two ratios so that neither side leaves a gap; 64-bit products
    // keep the comparison exact.
    const int64_t widthRatio = int64_t{l.ScreenWidth} * l.ViewHeight;
    const int64_t heightRatio = int64_t{l.ScreenHeight} * l.ViewWidth;
    ScreenArea cover;
    if (widthRatio >= heightRatio) {
        cover.width = l.ScreenWidth;
        cover.height = static_cast<int32_t>(widthRatio / l.ViewWidth);
    } else {
        cover.height = l.ScreenHeight;
        cover.width = static_cast<int32_t>(heightRatio / l.ViewHeight);
    }
    cover.x = (l.ScreenWidth - cover.width) / 2;
    cover.y = (l.ScreenHeight - cover.height) / 2;
    return cover;
}
