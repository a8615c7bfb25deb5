// Keeping one draw over cleared pixels.
#include "platform/sdl/gl_drawn_once.h"

#include <cstring>
#include <string>

// Remembers which draw the kept pixels belong to and provides the target they live in. Draws
// compare equal only when state, viewport, clear values and corners all match; corners are
// compared byte by byte, after their counts, so memcmp stays inside both arrays.
bool DrawOverClear::operator==(const DrawOverClear& other) const {
    const BatchState& a = state;
    const BatchState& b = other.state;
    const Viewport& v = viewport;
    const Viewport& w = other.viewport;
    return a.depthTest == b.depthTest && a.blend == b.blend && a.cullBackFaces == b.cullBackFaces &&
           a.sourceBlend == b.sourceBlend && a.destinationBlend == b.destinationBlend &&
           a.pictures == b.pictures && v.x == w.x && v.y == w.y && v.width == w.width &&
           v.height == w.height && v.minZ == w.minZ && v.maxZ == w.maxZ &&
           clearArgb == other.clearArgb && clearDepth == other.clearDepth &&
           corners.size() == other.corners.size() &&
           std::memcmp(corners.data(), other.corners.data(), corners.size() * sizeof(corners[0])) ==
               0;
}

RenderTarget* DrawnOnce::Keep(const DrawOverClear& draw, const RenderTarget& like) {
    // Cleared first, so a failed creation leaves nothing held. The new draw is recorded before its
    // pixels exist: the caller must draw it.
    valid_ = false;
    if (!target_) {
        std::string error;
        target_ = RenderTarget::Create(like.Width(), like.Height(), error);
        if (!target_) {
            return nullptr;
        }
    }
    kept_ = draw;
    valid_ = true;
    return target_.get();
}
