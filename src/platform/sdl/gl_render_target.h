// The off-screen picture the device draws into, and its presentation in the window.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RenderTarget {
  public:
    // Colour (8 bits a channel) and 24-bit depth of width x height; null with the reason in
    // `error` when GL cannot make them.
    static std::unique_ptr<RenderTarget> Create(int32_t width, int32_t height, std::string& error);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Makes the target the one drawn into and read from.
    void Bind() const;
    // Scales the picture into the default framebuffer of the given size with black bars, then
    // binds the target again.
    void PresentScaled(int32_t drawableWidth, int32_t drawableHeight) const;
    // Copies the colour and depth of `source`, a target of the same size and formats, pixel for
    // pixel whatever the scissor; then binds this target again.
    void CopyWhole(const RenderTarget& source) const;
    // The picture as RGBA, top row first and opaque, as the back buffer it stands for has no
    // alpha to show.
    void ReadPixels(std::vector<uint8_t>& rgba) const;

  private:
    RenderTarget() = default;

    int32_t width_ = 0, height_ = 0;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
};
