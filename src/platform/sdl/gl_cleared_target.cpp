// Keeping account of the target's cleared pixels. Touched areas are kept as the viewports drawn
// in, which are few in a frame; one drawn in again and again is kept once.
#include "platform/sdl/gl_cleared_target.h"

#include <algorithm>

namespace {

bool Overlap(const Viewport& a, const Viewport& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool Contains(const Viewport& outer, const Viewport& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

void ClearedTarget::ClearedWhole(bool colour, uint32_t argb, float depth) {
    depth_ = depth;
    if (colour) {
        known_ = true;
        argb_ = argb;
        touched_.clear();
    }
}

bool ClearedTarget::Holds(bool colour, uint32_t argb, float depth) const {
    return known_ && depth == depth_ && (!colour || argb == argb_);
}

bool ClearedTarget::Untouched(const Viewport& area) const {
    return known_ && std::none_of(touched_.begin(), touched_.end(),
                                  [&](const Viewport& touched) { return Overlap(touched, area); });
}

bool ClearedTarget::ClearChangesNothing(const Viewport& area, bool colour, uint32_t argb,
                                        float depth) const {
    return Holds(colour, argb, depth) && Untouched(area);
}

void ClearedTarget::Cleared(const Viewport& area, bool colour, uint32_t argb, float depth) {
    if (colour && Holds(colour, argb, depth)) {
        // The area holds what the untouched pixels hold again.
        std::erase_if(touched_, [&](const Viewport& touched) { return Contains(area, touched); });
        return;
    }
    DrawnOn(area);
}

void ClearedTarget::DrawnOn(const Viewport& area) {
    if (!known_ || (!touched_.empty() && touched_.back() == area)) {
        return;
    }
    touched_.push_back(area);
}
