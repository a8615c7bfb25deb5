// Counting the fragments of each pass of a frame, for the benchmarks that measure what a frame
// costs a software renderer: GL's occlusion queries count the samples that pass the depth test.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/device.h"

// A run of draws in one viewport, between clears and viewport changes; or a clear of part of
// the target, which a software renderer draws as a quad over the whole viewport.
struct FragmentPass {
    bool clear = false;
    Viewport viewport;
    uint64_t fragments = 0;
};

class FragmentCounter {
  public:
    FragmentCounter() = default;
    ~FragmentCounter();
    FragmentCounter(const FragmentCounter&) = delete;
    FragmentCounter& operator=(const FragmentCounter&) = delete;

    // Counts into `passes` from now on, appending one entry per pass; null stops counting.
    void CountInto(std::vector<FragmentPass>* passes);
    bool Counting() const { return passes_ != nullptr; }
    // Draws are about to be sent in `viewport`: opens a pass unless one is open.
    void DrawsIn(const Viewport& viewport);
    // Closes the open pass; everything drawn in it must have been sent to GL.
    void EndPass();
    // A clear of part of the target was drawn.
    void ClearDrawn(const Viewport& viewport);
    // Closes the open pass and fills in every count, waiting for GL as needed.
    void Collect();

  private:
    struct Query {
        size_t pass;
        GLuint name;
    };
    std::vector<FragmentPass>* passes_ = nullptr;
    std::vector<Query> queries_;
    bool open_ = false;
};
