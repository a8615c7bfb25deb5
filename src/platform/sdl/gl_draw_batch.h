// The streaming batch: vertices of consecutive draws gathered and sent to GL in one draw call.
//
// Draws join the pending run while they need the same GL state; anything else sends the run
// first, so the game's order of drawing, which blending depends on, is kept exactly.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/gl_batch_vertex.h"

// The GL state a run of vertices is drawn with, beyond the vertices themselves.
struct BatchState {
    bool depthTest = false;
    bool blend = false;
    bool cullBackFaces = false;
    GLenum sourceBlend = GL_ONE, destinationBlend = GL_ZERO;
    GLuint pictures = 0;  // the texture array the vertices sample; 0 when none of them does

    // Whether runs in the two states can be drawn as one.
    bool CanShareRunWith(const BatchState& other) const;
    bool operator==(const BatchState&) const = default;
};

class DrawBatch {
  public:
    // Null with the reason in `error` when GL cannot make the program or buffers.
    static std::unique_ptr<DrawBatch> Create(std::string& error);
    ~DrawBatch();
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    // Room for `count` vertices drawn in `state`, valid until the next call; the pending run is
    // sent first when it cannot take them.
    BatchVertex* Append(const BatchState& state, size_t count);
    // Gives back the last `count` vertices of the last Append, left unwritten.
    void GiveBack(size_t count) { pending_.resize(pending_.size() - count); }
    // Sends the pending run to GL.
    void Flush();
    // Call before the texture array `pictures` is written or deleted: pending vertices that
    // sample it are sent first, with the pictures they were drawn with.
    void BeforePicturesChange(GLuint pictures);
    // Call after binding or deleting a texture array behind the batch's back.
    void ForgetBoundPictures() { boundKnown_ = false; }

    // Binds the program and vertex layout again and forgets what GL state was applied, after
    // someone else has drawn with the context.
    void Rebind();

  private:
    DrawBatch() = default;
    void Apply(const BatchState& state);
    // Places the pending vertices in the streaming buffer; the index of the first.
    GLint Upload();

    GLuint program_ = 0, vertexArray_ = 0, buffer_ = 0;
    size_t bufferVertices_ = 0, bufferUsed_ = 0;
    std::vector<BatchVertex> pending_;
    BatchState pendingState_;
    BatchState applied_;  // pictures aside, which are bound only when a run samples some
    bool appliedKnown_ = false;
    GLuint boundPictures_ = 0;
    bool boundKnown_ = false;
};
