// Every picture the device holds, each a layer of a texture array shared by pictures of its size.
//
// A draw can then change pictures by the layer number in its vertices, without a texture bind,
// and a whole field of cube faces goes to GL in one draw. Pictures of another size live in
// another array; the batch flushes when a draw needs a different array, which happens only
// between the few large pictures drawn once a frame.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/dds.h"

class DrawBatch;

// How a picture is sampled: the game's textures smoothly with their mip chains, the glyph
// atlases texel for texel.
enum class Sampling { Smooth, Exact };

struct PictureSlot {
    GLuint array = 0;
    int32_t layer = 0;
};

class TextureArrays {
  public:
    explicit TextureArrays(DrawBatch& batch);
    ~TextureArrays();
    TextureArrays(const TextureArrays&) = delete;
    TextureArrays& operator=(const TextureArrays&) = delete;

    // Stores a picture given as its levels, level 0 first and each half the last: the full
    // chain down to 1 x 1 for smooth sampling, level 0 alone for exact. Empty when GL cannot
    // hold one of its size.
    std::optional<PictureSlot> Store(const std::vector<const DdsLevel*>& chain, Sampling sampling);
    void Free(const PictureSlot& slot);
    // The longest side GL takes for a picture (its largest texture size).
    int32_t LargestSide() const { return maxSize_; }

  private:
    struct ArrayTexture {
        GLuint name = 0;
        int32_t width = 0, height = 0, levels = 0;
        Sampling sampling = Sampling::Smooth;
        int32_t layers = 0;
        std::vector<int32_t> freeLayers;
    };

    ArrayTexture* ArrayWithRoom(int32_t width, int32_t height, int32_t levels, Sampling sampling);

    DrawBatch& batch_;
    std::vector<ArrayTexture> arrays_;
    int32_t maxSize_ = 0, maxLayers_ = 0;
};
