// What the render target is known to hold since its last clear of the whole target, so that a
// clear repeating it over pixels that nothing has touched since can be left out.
//
// Under a software renderer a clear of part of the target is drawn pixel by pixel, as a quad;
// only a clear of the whole target is a fast clear. The game clears each of its viewports
// every frame just after clearing the whole screen to the same black, which then costs as
// much as drawing a picture over the screen and changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/device.h"

class ClearedTarget {
  public:
    // The whole target was cleared: its depth, and its colour too when `colour`.
    void ClearedWhole(bool colour, uint32_t argb, float depth);
    // Whether clearing `area` (its colour too when `colour`) would leave every pixel as it is.
    bool ClearChangesNothing(const Viewport& area, bool colour, uint32_t argb, float depth) const;
    // `area` was cleared.
    void Cleared(const Viewport& area, bool colour, uint32_t argb, float depth);
    // Something may have drawn on `area`.
    void DrawnOn(const Viewport& area);

  private:
    bool Holds(bool colour, uint32_t argb, float depth) const;
    // Whether every pixel of `area` is known to hold the colour and depth of the whole clear.
    bool Untouched(const Viewport& area) const;

    bool known_ = false;  // outside `touched_`, every pixel holds the colour and depth below
    uint32_t argb_ = 0;
    float depth_ = 0.0f;
    std::vector<Viewport> touched_;
};
