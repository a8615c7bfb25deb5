// The off-screen render target: a framebuffer with colour and depth renderbuffers, presented by
// a scaling blit.
#include "platform/sdl/gl_render_target.h"

#include <cstring>

#include "platform/sdl/gl_errors.h"
#include "platform/sdl/gl_present_fit.h"

// Makes a framebuffer of one colour and one depth renderbuffer, and moves its picture to the
// window, to another target or to memory. Create either hands over a complete target, left bound,
// or returns null. PresentScaled and CopyWhole change GL's framebuffer bindings and the scissor
// test for their blits, then bind this target again so that drawing can go on. ReadPixels changes
// only the read binding and leaves it on this target.
std::unique_ptr<RenderTarget> RenderTarget::Create(int32_t width, int32_t height,
                                                   std::string& error) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (width <= 0 || height <= 0 || width > largest || height > largest) {
        error = "render target of " + std::to_string(width) + " x " + std::to_string(height) +
                " is not possible";
        return nullptr;
    }
    // Owned from here on, so the early return below frees whatever was generated; the destructor's
    // glDelete calls ignore names that are still 0.
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    target->width_ = width;
    target->height_ = height;
    glGenRenderbuffers(1, &target->colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &target->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              target->colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the render target is incomplete: " + TakeGlErrors();
        return nullptr;
    }
    CheckGlErrors("making the render target");
    return target;
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &colour_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void RenderTarget::PresentScaled(int32_t drawableWidth, int32_t drawableHeight) const {
    // A 640 x 480 picture in a 1920 x 1080 drawable becomes 1440 x 1080 at x = 240, with a bar 240
    // wide on each side.
    const PresentRect rect = FitPicture(width_, height_, drawableWidth, drawableHeight);
    // The scissor confines clears and blits alike; the bars need the whole drawable.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, rect.x, rect.y, rect.x + rect.width,
                      rect.y + rect.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Turned on whatever it was before, unlike in CopyWhole, which puts the earlier state back.
    // The viewport also stays at the drawable's size.
    glEnable(GL_SCISSOR_TEST);
    Bind();
    CheckGlErrors("presenting");
}

void RenderTarget::CopyWhole(const RenderTarget& source) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    GLboolean scissored = GL_FALSE;
    glGetBooleanv(GL_SCISSOR_TEST, &scissored);
    glDisable(GL_SCISSOR_TEST);
    // GL refuses a depth blit with any filter but GL_NEAREST, and one between different depth
    // formats, hence the need for matching targets.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    if (scissored == GL_TRUE) {
        glEnable(GL_SCISSOR_TEST);
    }
    Bind();
    CheckGlErrors("copying a drawn picture");
}

void RenderTarget::ReadPixels(std::vector<uint8_t>& rgba) const {
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows are packed without padding, so that each takes exactly rowBytes in bottomUp.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    for (int32_t row = 0; row < height_; ++row) {
        // GL returns the bottom row first: in a picture 3 rows high, row 0 comes from GL's row 2.
        std::memcpy(&rgba[row * rowBytes], &bottomUp[(height_ - 1 - row) * rowBytes], rowBytes);
    }
    for (size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    CheckGlErrors("reading the picture back");
}
