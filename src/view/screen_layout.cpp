// The screen layout, from the desktop size.
#include "view/screen_layout.h"

#include "platform/clock.h"

ScreenLayoutMetrics ScreenLayout;

void ComputeScreenLayout() {
    ScreenLayoutMetrics& l = ScreenLayout;
    l.ScreenWidth = DesktopWidth();
    l.ScreenHeight = DesktopHeight();
    // Divide before multiplying: 1280 x 800 gives 1064, not 1066.
    const bool widerThanFourThree = 4 * (l.ScreenHeight / 3) < l.ScreenWidth;
    l.ViewWidth = widerThanFourThree ? 4 * (l.ScreenHeight / 3) : l.ScreenWidth;
    l.ViewHeight = widerThanFourThree ? l.ScreenHeight : 3 * (l.ScreenWidth / 4);
    l.CellWidth = static_cast<float>(static_cast<double>(l.ViewWidth) * 0.03125);
    l.CellHeight = l.CellWidth;
    // The field uses the truncated cell size, so it can fall short of 32 x 24 whole cells.
    l.FieldWidth = static_cast<int32_t>(l.CellWidth) * 32;
    l.FieldHeight = static_cast<int32_t>(l.CellHeight) * 24;
    l.ViewTenth = l.ViewWidth / 10;
    l.CameraHomeX = static_cast<float>(static_cast<double>(l.ViewWidth) * 0.5);
    l.CameraDistance = static_cast<float>(static_cast<double>(l.ViewWidth) * 1.123046875);
    l.CameraZ = l.CameraDistance;
}
