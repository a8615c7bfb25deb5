// The opening of a frame, kept drawn: from a clear of the whole target up to the first draw
// that is not a large picture.
//
// Every frame of a game opens the same way: the screen cleared, the bands, the view's backdrop,
// the depth cleared, the field's background. Filtering those pictures anew costs a software
// renderer more than the rest of the frame. So the device holds an opening's clears and draws
// back until the frame goes on past them, then copies what the same first steps made before and
// draws only the steps after them. Both start from the whole target cleared, so the copy holds
// exactly what drawing would have made. The camera's sway moves the field's background ten
// times a second: besides the whole opening, the part before the steps that changed is kept.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/device.h"
#include "platform/sdl/gl_batch_vertex.h"
#include "platform/sdl/gl_draw_batch.h"
#include "platform/sdl/gl_render_target.h"

// A clear or a draw held back in an opening, with everything its pixels depend on but the
// pictures' texels.
struct OpeningStep {
    Viewport viewport;
    bool clear = false;
    // A clear: its depth, and its colour too when `colour`.
    bool colour = false;
    uint32_t argb = 0;
    float depth = 0.0f;
    // A draw: its state and its corners in target pixels, as a triangle strip.
    BatchState state;
    std::vector<BatchVertex> corners;

    static OpeningStep Clearing(const Viewport& area, bool colour, uint32_t argb, float depth);
    static OpeningStep Drawing(const Viewport& area, const BatchState& state,
                               const std::vector<BatchVertex>& strip);
    bool operator==(const OpeningStep& other) const;
};

class KeptOpening {
  public:
    // Kept pixels and the number of first steps of an opening that made them.
    struct Start {
        const RenderTarget* pixels = nullptr;
        size_t steps = 0;
    };
    // The kept pixels that stand for the most first steps of `steps`; none when none does.
    Start LongestKeptStart(const std::vector<OpeningStep>& steps) const;
    // How many of the first of `steps` to keep once drawn, besides the whole: those the last
    // opening shared, when they draw anything and are not kept already; else none.
    size_t SharedPartToKeep(const std::vector<OpeningStep>& steps) const;
    // Keeps the pixels of `drawn` as those the first `count` of `steps` made, then binds `drawn`
    // again; nothing is kept when GL cannot make the keeper.
    void Keep(const std::vector<OpeningStep>& steps, size_t count, const RenderTarget& drawn);
    // `steps` were drawn; the next opening is weighed against them. Leaves `steps` empty.
    void Ended(std::vector<OpeningStep>& steps);
    // The pictures changed: no kept pixels can be trusted.
    void Forget();

  private:
    struct Kept {
        std::unique_ptr<RenderTarget> target;
        std::vector<OpeningStep> steps;
        bool valid = false;

        bool Opens(const std::vector<OpeningStep>& opening) const;
    };
    Kept whole_;   // the last opening drawn
    Kept shared_;  // the first steps it shared with the one before it
    std::vector<OpeningStep> last_;
};
