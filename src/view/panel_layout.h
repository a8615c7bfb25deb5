// The side panel of the game view: where each statistic's label and bar stand. The game view's
// backdrop picture draws its labels and bars from this table and the game writes its numbers
// into the same bars, so the two agree at every size.
#pragma once

#include <cstdint>

#include "platform/device.h"

// The panel's statistics from the top down: score, rows, squares, pieces, level.
inline constexpr int32_t PanelStatCount = 5;

// Down the panel the unit is one line of the Courier font, 24/1024 of the view height.
inline constexpr double PanelLine = 24.0 / 1024;
inline constexpr double PanelTopMargin = 0.4;  // lines above the first label
inline constexpr double PanelLabelLines = 1.0;
// The bar below each label: a line for the number and 0.3 of a line above and below it.
inline constexpr double PanelBarLines = 1.6;
inline constexpr double PanelRowLines = 3.2;  // from one label's top to the next
// Across the panel the unit is its width, a tenth of the view width.
inline constexpr double PanelBarLeft = 0.06, PanelBarRight = 0.94;
// The number's distance from its bar's left edge, in lines.
inline constexpr double PanelNumberInset = 0.35;

// The tops of statistic `stat`'s label and bar, and the bottom of the last bar, in view heights
// from the top of the view area.
constexpr double PanelLabelTop(int32_t stat) {
    return PanelLine * (PanelTopMargin + PanelRowLines * stat);
}
constexpr double PanelBarTop(int32_t stat) {
    return PanelLabelTop(stat) + PanelLine * PanelLabelLines;
}
constexpr double PanelBarsBottom() {
    return PanelBarTop(PanelStatCount - 1) + PanelLine * PanelBarLines;
}

// Where the game writes statistic `stat`'s number, in screen pixels: its bar, less the inset at
// the left and at the right.
TextRect PanelNumberRect(int32_t stat);
