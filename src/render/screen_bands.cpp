// The bands beside the view area: the screen's own picture, enlarged and dimmed, continues past
// the view's edges instead of a bare black.
#include "render/screen_bands.h"

#include "render/frame_viewports.h"
#include "render/vertex_batches.h"

size_t BandStrips(const Viewport& screen, const Viewport& view,
                  Viewport (&strips)[MostBandStrips]) {
    const uint32_t screenRight = screen.x + screen.width, screenBottom = screen.y + screen.height;
    const uint32_t viewRight = view.x + view.width, viewBottom = view.y + view.height;
    const Viewport candidates[MostBandStrips] = {
        {screen.x, screen.y, view.x - screen.x, screen.height, screen.minZ, screen.maxZ},
        {viewRight, screen.y, screenRight - viewRight, screen.height, screen.minZ, screen.maxZ},
        {view.x, screen.y, view.width, view.y - screen.y, screen.minZ, screen.maxZ},
        {view.x, viewBottom, view.width, screenBottom - viewBottom, screen.minZ, screen.maxZ},
    };
    size_t count = 0;
    for (const Viewport& strip : candidates) {
        if (strip.width > 0 && strip.height > 0) {
            strips[count++] = strip;
        }
    }
    return count;
}

void DrawScreenBands(Device& device, Texture* picture, BandPart part) {
    const Viewport screen = ScreenViewport();
    const Viewport view = ViewAreaViewport();
    Viewport strips[MostBandStrips];
    const size_t stripCount = BandStrips(screen, view, strips);
    if (stripCount == 0 || ScreenQuadBuffer == nullptr) {
        return;
    }
    device.SetStreamSource(ScreenQuadBuffer, 0, ScreenVertexStride);
    device.SetVertexFormat(VertexFormat::Screen);
    device.SetTexture(picture);
    // The quad keeps its place in screen pixels under each strip's viewport, so every band pixel
    // samples the picture exactly where the quad drawn over the whole screen would.
    const uint32_t first = part == BandPart::SkyOnly ? SkyQuadVertex : CoverQuadVertex;
    for (size_t i = 0; i < stripCount; ++i) {
        device.SetViewport(strips[i]);
        device.DrawTriangleStrip(first, 2);
    }
    device.SetViewport(screen);
}
