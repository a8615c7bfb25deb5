// A large picture's draw over cleared pixels, kept drawn in a target of its own.
//
// The game view's backdrop covers the view on every frame and does not change during a game;
// filtering it anew costs a software renderer as much as the rest of the frame. Drawn over
// pixels that all hold one known clear colour and depth, a draw's result depends on nothing
// else, so the same draw on a later frame can be a plain copy of the pixels it made.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/device.h"
#include "platform/sdl/gl_batch_vertex.h"
#include "platform/sdl/gl_draw_batch.h"
#include "platform/sdl/gl_render_target.h"

// Everything a draw over cleared pixels depends on, the picture's texels aside.
struct DrawOverClear {
    BatchState state;
    Viewport viewport;
    uint32_t clearArgb = 0;
    float clearDepth = 0.0f;
    std::vector<BatchVertex> corners;

    bool operator==(const DrawOverClear& other) const;
};

class DrawnOnce {
  public:
    // Whether the kept pixels are those of `draw`.
    bool Holds(const DrawOverClear& draw) const { return valid_ && kept_ == draw; }
    // The target to draw `draw` into, made like `like` on first use; null when GL cannot make
    // it. The pixels are those of `draw` once it has been drawn there.
    RenderTarget* Keep(const DrawOverClear& draw, const RenderTarget& like);
    const RenderTarget& Target() const { return *target_; }
    // The pictures changed: no kept draw can be trusted.
    void Forget() { valid_ = false; }

  private:
    std::unique_ptr<RenderTarget> target_;
    DrawOverClear kept_;
    bool valid_ = false;
};
