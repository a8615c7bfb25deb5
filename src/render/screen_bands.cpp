// The bands beside the view area: the screen's own picture, enlarged and dimmed, continues past
// the view's edges instead of a bare black.
#include "render/screen_bands.h"

#include "platform/device.h"
#include "render/vertex_batches.h"
#include "view/screen_layout.h"

void DrawScreenBands(Device& device, Texture* picture, BandPart part) {
    const ScreenLayoutMetrics& l = ScreenLayout;
    const bool hasBands = l.ViewWidth < l.ScreenWidth || l.ViewHeight < l.ScreenHeight;
    if (!hasBands || ScreenQuadBuffer == nullptr) {
        return;
    }
    device.SetStreamSource(ScreenQuadBuffer, 0, ScreenVertexStride);
    device.SetVertexFormat(VertexFormat::Screen);
    device.SetTexture(picture);
    device.DrawTriangleStrip(part == BandPart::SkyOnly ? SkyQuadVertex : CoverQuadVertex, 2);
}
