// The settings page's text, placed by the same figures as the strips of its picture.
#include "render/settings_page_drawing.h"

#include <string_view>

#include "platform/device.h"
#include "rules/menu_state.h"
#include "rules/settings_rows.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"
#include "view/view_placement.h"

namespace {

// The picture is laid out on a 1600 x 1200 grid stretched over the view area; its strips (the
// asset generator's info_screens.h) start with the first row's middle at 330 and follow every
// 105, 84 high, from 230 to 1370 across. The text keeps 40 in from the strip's ends.
constexpr int32_t GridWidth = 1600, GridHeight = 1200;
constexpr int32_t FirstRowMiddle = 330, RowPitch = 105, RowHeight = 84;
constexpr int32_t RowTextLeft = 270, RowTextRight = 1330;

// The art's gold for what is chosen and its pale text colour for the rest.
constexpr uint32_t ChosenColour = 0xFFFFC24Au;
constexpr uint32_t RowColour = 0xFFDCE4F5u;

int32_t ScreenX(int32_t gridX) {
    return ViewOrigin().x + gridX * ScreenLayout.ViewWidth / GridWidth;
}

int32_t ScreenY(int32_t gridY) {
    return ViewOrigin().y + gridY * ScreenLayout.ViewHeight / GridHeight;
}

void DrawRowText(std::string_view text, const TextRect& rect, uint32_t format, uint32_t colour) {
    ArialFont->DrawText(text.data(), static_cast<int32_t>(text.size()), rect, format, colour);
}

}  // namespace

void DrawSettingsRows() {
    // A font that could not be made draws nothing.
    if (ArialFont == nullptr) {
        return;
    }
    for (int32_t row = 0; row < SettingRowCount; ++row) {
        const SettingRow& setting = SettingRows[row];
        const int32_t middle = FirstRowMiddle + row * RowPitch;
        const TextRect strip{ScreenX(RowTextLeft), ScreenY(middle - RowHeight / 2),
                             ScreenX(RowTextRight), ScreenY(middle + RowHeight / 2)};
        const uint32_t colour = row == SelectedSettingRow ? ChosenColour : RowColour;
        const char* value = setting.choices[static_cast<size_t>(CurrentChoice(setting))].shown;
        DrawRowText(setting.label, strip, TextVCenter, colour);
        DrawRowText(value, strip, TextRight | TextVCenter, colour);
    }
}
