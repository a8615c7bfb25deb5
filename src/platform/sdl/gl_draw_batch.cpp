// The streaming batch. The buffer is written front to back and orphaned when full, so GL never
// waits for a draw still reading the part being written.
#include "platform/sdl/gl_draw_batch.h"

#include <algorithm>
#include <cstddef>

#include "platform/sdl/gl_batch_program.h"
#include "platform/sdl/gl_errors.h"

namespace {

// Enough for a full field of cubes as triangles (about 28 000 corners) without orphaning.
constexpr size_t InitialBufferVertices = 32768;

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace

// Blend factors are compared only when blending is on, as they have no effect otherwise. A
// `pictures` of 0 means the draw needs no texture array, so it fits a run with any array.
bool BatchState::CanShareRunWith(const BatchState& other) const {
    if (depthTest != other.depthTest || blend != other.blend ||
        cullBackFaces != other.cullBackFaces) {
        return false;
    }
    if (blend && (sourceBlend != other.sourceBlend || destinationBlend != other.destinationBlend)) {
        return false;
    }
    return pictures == 0 || other.pictures == 0 || pictures == other.pictures;
}

std::unique_ptr<DrawBatch> DrawBatch::Create(std::string& error) {
    std::unique_ptr<DrawBatch> batch(new DrawBatch());
    batch->program_ = BuildBatchProgram(error);
    if (batch->program_ == 0) {
        return nullptr;
    }
    glGenVertexArrays(1, &batch->vertexArray_);
    glGenBuffers(1, &batch->buffer_);
    batch->bufferVertices_ = InitialBufferVertices;
    // The calls below act on whatever is bound, and the vertex array records the attribute layout
    // together with this buffer, so both must be bound first.
    batch->Rebind();
    glBufferData(GL_ARRAY_BUFFER, batch->bufferVertices_ * sizeof(BatchVertex), nullptr,
                 GL_STREAM_DRAW);
    constexpr GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(PositionAttribute);
    glVertexAttribPointer(PositionAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, x)));
    // GL_BGRA reads the colour word's bytes as they lie in memory: blue, green, red, alpha.
    glEnableVertexAttribArray(ColourAttribute);
    // GL_TRUE scales each byte from 0..255 to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(ColourAttribute, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, argb)));
    glEnableVertexAttribArray(TexCoordAttribute);
    glVertexAttribPointer(TexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, u)));
    glEnableVertexAttribArray(LayerAttribute);
    // The integer form of the call is needed because the shader declares `layer` as an int and
    // tests it for being negative.
    glVertexAttribIPointer(LayerAttribute, 1, GL_INT, stride,
                           reinterpret_cast<const void*>(offsetof(BatchVertex, layer)));
    CheckGlErrors("making the draw batch");
    return batch;
}

DrawBatch::~DrawBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

// Gives room for `count` corners at the end of the pending run, for the caller to fill. The
// pointer is good only until the next Append, which may move the corners, or the next Flush, which
// drops them.
BatchVertex* DrawBatch::Append(const BatchState& state, size_t count) {
    if (!pending_.empty() && !pendingState_.CanShareRunWith(state)) {
        Flush();
    }
    if (pending_.empty()) {
        pendingState_ = state;
    } else if (pendingState_.pictures == 0) {
        // A run begun without an array takes on the first one it meets. Draws with arrays 0, 5, 0,
        // 5 make a single run on array 5; a draw with array 7 then flushes it.
        pendingState_.pictures = state.pictures;
    }
    const size_t start = pending_.size();
    pending_.resize(start + count);
    return pending_.data() + start;
}

// Corners waiting to be drawn must see the array as it was when they were added, so they go out
// before it changes. A run on another array can wait.
void DrawBatch::BeforePicturesChange(GLuint pictures) {
    if (!pending_.empty() && pendingState_.pictures == pictures) {
        Flush();
    }
}

void DrawBatch::Flush() {
    if (pending_.empty()) {
        return;
    }
    Apply(pendingState_);
    const GLint first = Upload();
    glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(pending_.size()));
    pending_.clear();
    CheckGlErrors("drawing a batch");
}

// Restores the bindings that Flush and Upload rely on but do not set themselves. It also forgets
// the tracked state, so the next Apply sends every setting again instead of trusting what GL held
// before.
void DrawBatch::Rebind() {
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glActiveTexture(GL_TEXTURE0);
    appliedKnown_ = false;
    boundKnown_ = false;
}

void DrawBatch::Apply(const BatchState& state) {
    if (!appliedKnown_ || state.depthTest != applied_.depthTest) {
        SetEnabled(GL_DEPTH_TEST, state.depthTest);
    }
    if (!appliedKnown_ || state.blend != applied_.blend) {
        SetEnabled(GL_BLEND, state.blend);
    }
    if (!appliedKnown_ || state.cullBackFaces != applied_.cullBackFaces) {
        SetEnabled(GL_CULL_FACE, state.cullBackFaces);
    }
    if (!appliedKnown_ || state.sourceBlend != applied_.sourceBlend ||
        state.destinationBlend != applied_.destinationBlend) {
        glBlendFunc(state.sourceBlend, state.destinationBlend);
    }
    // The bound array is tracked apart from `applied_`, whose `pictures` may be 0 after an
    // untextured run while GL still has the earlier array bound.
    if (state.pictures != 0 && (!boundKnown_ || state.pictures != boundPictures_)) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, state.pictures);
        boundPictures_ = state.pictures;
        boundKnown_ = true;
    }
    applied_ = state;
    appliedKnown_ = true;
}

GLint DrawBatch::Upload() {
    const size_t count = pending_.size();
    // A run of 40000 corners in a buffer of 32768 raises the size to 65536, the larger of the run
    // and twice the old size.
    if (count > bufferVertices_) {
        bufferVertices_ = std::max(count, bufferVertices_ * 2);
        bufferUsed_ = bufferVertices_;  // forces the fresh store below
    }
    // With 30000 corners used, 5000 more would end at 35000, past 32768, so a new store is taken
    // and writing starts again at 0. Draws already sent keep reading the old store.
    if (bufferUsed_ + count > bufferVertices_) {
        glBufferData(GL_ARRAY_BUFFER, bufferVertices_ * sizeof(BatchVertex), nullptr,
                     GL_STREAM_DRAW);
        bufferUsed_ = 0;
    }
    // Counted in corners, as glDrawArrays wants it, while the write below takes bytes: corner 1000
    // lies at byte 32000.
    const GLint first = static_cast<GLint>(bufferUsed_);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(bufferUsed_ * sizeof(BatchVertex)),
                    static_cast<GLsizeiptr>(count * sizeof(BatchVertex)), pending_.data());
    bufferUsed_ += count;
    return first;
}
