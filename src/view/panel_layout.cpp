// The side panel's bars in screen pixels, for the view area where it stands.
#include "view/panel_layout.h"

#include "view/screen_layout.h"
#include "view/view_placement.h"

// Scales the panel table's fractions to pixels, across by ViewTenth and down by ViewHeight, then
// shifts them by the view origin; ComputeScreenLayout must have run, since the sizes are zero
// until then.
TextRect PanelNumberRect(int32_t stat) {
    const double viewHeight = ScreenLayout.ViewHeight;
    const double panelWidth = ScreenLayout.ViewTenth;
    // Measured in text lines, so this horizontal gap follows the view height: 6.3 pixels at 768.
    const double inset = PanelNumberInset * PanelLine * viewHeight;
    const ScreenPoint origin = ViewOrigin();
    const double top = PanelBarTop(stat) * viewHeight;
    return TextRect{origin.x + static_cast<int32_t>(PanelBarLeft * panelWidth + inset),
                    origin.y + static_cast<int32_t>(top),
                    origin.x + static_cast<int32_t>(PanelBarRight * panelWidth - inset),
                    origin.y + static_cast<int32_t>(top + PanelBarLines * PanelLine * viewHeight)};
}
