// The full-view screens: a backdrop on the view quad, the menu's items, the best score.
#include "render/screens.h"

#include <string>

#include "platform/device.h"
#include "render/frame_viewports.h"
#include "render/screen_bands.h"
#include "render/screen_text.h"
#include "render/screens_date_line.h"
#include "render/settings_page_drawing.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "rules/menu_state.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"
#include "view/view_placement.h"

std::optional<LocalDateTime> (*RecordDateHook)() = nullptr;

namespace {

constexpr const char* NoRecordLine = "No record yet";

// The options screen's help pages are one picture each, in the values' order.
int32_t OptionsPictureSlot(int32_t optionValue) {
    return FirstOptionsPictureSlot + (optionValue - OptionMin);
}

// The bands, the view area in opaque black, the backdrop over it. False when this frame has no
// screen quads (their buffer could not be made), so nothing is drawn from them.
bool DrawBackdrop(Device& device, Texture* backdrop, Texture* bandPicture, BandPart bandPart) {
    device.Clear(true, 0x00000000u, 1.0f);
    DrawScreenBands(device, bandPicture, bandPart);
    device.SetViewport(ViewAreaViewport());
    device.Clear(true, 0xFF000000u, 1.0f);
    if (ScreenQuadBuffer == nullptr) {
        return false;
    }
    device.SetStreamSource(ScreenQuadBuffer, 0, ScreenVertexStride);
    device.SetVertexFormat(VertexFormat::Screen);
    device.SetTexture(backdrop);
    device.DrawTriangleStrip(0, 2);
    return true;
}

// The sky of the game's field behind every menu screen's bands: enlarged, the menu's own
// pictures would show their cubes cut in half at the view's edges.
Texture* MenuBandPicture() {
    return BackgroundTextures[GameState.BackgroundIndex];
}

}  // namespace

void DrawLoadingScreen(Device& device) {
    // The field's pictures are not loaded yet: the sky of the loading picture makes the bands.
    DrawBackdrop(device, InterfaceTextures[LoadingScreenSlot], InterfaceTextures[LoadingScreenSlot],
                 BandPart::SkyOnly);
}

void DrawMenuScreen(Device& device) {
    if (!DrawBackdrop(device, InterfaceTextures[MenuBackdropSlot], MenuBandPicture(),
                      BandPart::WholePicture)) {
        return;
    }
    // Same depth as the backdrop: the less-or-equal test lets later quads cover it.
    for (int32_t item = 0; item < MenuItemCount; ++item) {
        device.SetTexture(InterfaceTextures[FirstMenuItemSlot + 2 * item + MenuItemFlags[item]]);
        device.DrawTriangleStrip(static_cast<uint32_t>(VerticesPerFace * (item + 1)), 2);
    }
}

void DrawOptionsScreen(Device& device) {
    if (OptionValue == SettingsPage) {
        DrawBackdrop(device, SettingsBackdropTexture, MenuBandPicture(), BandPart::WholePicture);
        DrawSettingsRows();
        return;
    }
    DrawBackdrop(device, InterfaceTextures[OptionsPictureSlot(OptionValue)], MenuBandPicture(),
                 BandPart::WholePicture);
}

void DrawBestScoreScreen(Device& device) {
    DrawBackdrop(device, InterfaceTextures[BestScoreBackdropSlot], MenuBandPicture(),
                 BandPart::WholePicture);
    // The middle half of the view, full height: the date at its left, the score at its right.
    const int32_t viewWidth = ScreenLayout.ViewWidth;
    const ScreenPoint origin = ViewOrigin();
    const TextRect band{origin.x + viewWidth / 4, origin.y, origin.x + viewWidth - viewWidth / 4,
                        origin.y + ScreenLayout.ViewHeight};
    // A game that scores nothing never writes the record, so 0 is the record nobody has set yet
    // (the initial file, or none): its file's date is only when the game was installed.
    if (BestScoreShown == 0) {
        DrawWhiteText(CourierFont, NoRecordLine, band, TextVCenter);
    } else if (const std::optional<LocalDateTime> written =
                   RecordDateHook != nullptr ? RecordDateHook() : std::nullopt) {
        DrawWhiteText(CourierFont, BestScoreDateLine(*written), band, TextVCenter);
    }
    DrawWhiteText(ArialFont, std::to_string(BestScoreShown), band, TextRight | TextVCenter);
}
