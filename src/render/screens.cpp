// The full-view screens: a backdrop on the view quad, the menu's items, the best score.
#include "render/screens.h"

#include <string>

#include "platform/device.h"
#include "render/frame_viewports.h"
#include "render/screen_text.h"
#include "render/screens_date_line.h"
#include "render/vertex_batches.h"
#include "rules/menu_state.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

std::optional<LocalDateTime> (*RecordDateHook)() = nullptr;

namespace {

// The options screen shows one picture per option value, in the values' order.
int32_t OptionsPictureSlot(int32_t optionValue) {
    return FirstOptionsPictureSlot + (optionValue - OptionMin);
}

// The view area in opaque black, the backdrop over it. False when this frame has no screen
// quads (their buffer could not be made), so nothing is drawn from them.
bool DrawBackdrop(Device& device, Texture* backdrop) {
    device.Clear(true, 0x00000000u, 1.0f);
    device.SetViewport(ViewAreaViewport());
    device.Clear(true, 0xFF000000u, 1.0f);
    if (ScreenQuadBuffer == nullptr) return false;
    device.SetStreamSource(ScreenQuadBuffer, 0, ScreenVertexStride);
    device.SetVertexFormat(VertexFormat::Screen);
    device.SetTexture(backdrop);
    device.DrawTriangleStrip(0, 2);
    return true;
}

}  // namespace

void DrawLoadingScreen(Device& device) {
    DrawBackdrop(device, InterfaceTextures[LoadingScreenSlot]);
}

void DrawMenuScreen(Device& device) {
    if (!DrawBackdrop(device, InterfaceTextures[MenuBackdropSlot])) return;
    // Same depth as the backdrop: the less-or-equal test lets later quads cover it.
    for (int32_t item = 0; item < MenuItemCount; ++item) {
        device.SetTexture(InterfaceTextures[FirstMenuItemSlot + 2 * item + MenuItemFlags[item]]);
        device.DrawTriangleStrip(static_cast<uint32_t>(VerticesPerFace * (item + 1)), 2);
    }
}

void DrawOptionsScreen(Device& device) {
    DrawBackdrop(device, InterfaceTextures[OptionsPictureSlot(OptionValue)]);
}

void DrawBestScoreScreen(Device& device) {
    DrawBackdrop(device, InterfaceTextures[BestScoreBackdropSlot]);
    // The middle half of the view, full height: the date at its left, the score at its right.
    const int32_t viewWidth = ScreenLayout.ViewWidth;
    const TextRect band{viewWidth / 4, 0, viewWidth - viewWidth / 4, ScreenLayout.ViewHeight};
    const std::optional<LocalDateTime> written =
        RecordDateHook != nullptr ? RecordDateHook() : std::nullopt;
    if (written) DrawWhiteText(CourierFont, BestScoreDateLine(*written), band, TextVCenter);
    DrawWhiteText(ArialFont, std::to_string(BestScoreShown), band, TextRight | TextVCenter);
}
