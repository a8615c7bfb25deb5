// A pass over one cube batch, box by box, held to what this frame's build wrote.
#pragma once

#include <cassert>
#include <cstdint>

#include "render/vertex_batches.h"

struct BatchWalk {
    int32_t next;   // the first vertex of the next box to draw
    int32_t built;  // the end of what the build wrote: the batch's count
};

// The first vertex of the next box, moving the walk past it. Drawing past the end would draw
// vertices of earlier frames: the pass has lost step with the build.
inline int32_t TakeBox(BatchWalk& walk) {
    assert(walk.next + VerticesPerBox <= walk.built && "a pass draws past what was built");
    const int32_t first = walk.next;
    walk.next += VerticesPerBox;
    return first;
}

// At the end of a whole pass: every box that was built has been drawn.
inline void FinishWalk([[maybe_unused]] const BatchWalk& walk) {
    assert(walk.next == walk.built && "a pass ends short of what was built");
}
