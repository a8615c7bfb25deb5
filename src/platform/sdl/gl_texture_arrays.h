// Every picture the device holds, each a layer of a texture array.
//
// A draw can then change pictures by the layer number in its vertices, without a texture bind,
// and a whole field of cube faces goes to GL in one draw. The small pictures of one size share
// an array; each large picture and each glyph atlas has one of its own, as they are drawn once
// or twice a frame and would only hold memory for pictures that never come. The batch flushes
// when a draw needs a different array.
//
// GL gives an array its layer count when it makes it, so a shared array is made only when one
// of its pictures is first drawn: every picture stored by then goes in, and the array holds
// just those layers, made with their pixels in one go. A picture stored later takes a layer
// left free, or starts the next array of its size.
//
// Where GL samples DXT blocks itself, compressed pictures are stored as their blocks, in arrays
// of their own format: a quarter to an eighth of the memory of their pixels.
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
    bool alone = false;  // the array holds this picture only
};

class TextureArrays {
  public:
    explicit TextureArrays(DrawBatch& batch);
    ~TextureArrays();
    TextureArrays(const TextureArrays&) = delete;
    TextureArrays& operator=(const TextureArrays&) = delete;

    // Takes a picture given as its levels, level 0 first and each half the last: the full chain
    // down to 1 x 1 for smooth sampling, level 0 alone for exact. The levels hold pixels, or the
    // blocks of `blocks` when it is set (only where TakesBlocks()). Empty when GL cannot hold one
    // of its size. A picture that waits for its array keeps its levels here until then.
    std::optional<PictureSlot> Store(const std::vector<const DdsLevel*>& chain, Sampling sampling,
                                     std::optional<BlockFormat> blocks = std::nullopt);
    void Free(const PictureSlot& slot);
    // Call before drawing from `array`: makes it in GL with the pictures waiting for it.
    void MakeReady(GLuint array) {
        if (waitingArrays_ > 0) {
            MakeWaitingArray(array);
        }
    }
    // The longest side GL takes for a picture (its largest texture size).
    int32_t LargestSide() const { return maxSize_; }
    // Whether GL samples DXT1, DXT3 and DXT5 blocks itself.
    bool TakesBlocks() const { return takesBlocks_; }

  private:
    struct ArrayTexture {
        GLuint name = 0;
        int32_t width = 0, height = 0, levels = 0;
        GLenum format = GL_RGBA8;  // or a compressed format, whose layers are blocks
        Sampling sampling = Sampling::Smooth;
        bool shared = false;
        bool made = false;  // GL holds its layers; until then they wait below
        int32_t layers = 0;
        std::vector<int32_t> freeLayers;
        std::vector<std::vector<DdsLevel>> waiting;  // by layer; empty for a free one
    };

    ArrayTexture* SharedArrayWithRoom(int32_t width, int32_t height, int32_t levels, GLenum format);
    std::optional<PictureSlot> StoreAlone(const std::vector<const DdsLevel*>& chain,
                                          Sampling sampling, GLenum format);
    void MakeWaitingArray(GLuint array);
    void Delete(std::vector<ArrayTexture>::iterator array);

    DrawBatch& batch_;
    std::vector<ArrayTexture> arrays_;
    int32_t waitingArrays_ = 0;
    int32_t maxSize_ = 0, maxLayers_ = 0;
    bool takesBlocks_ = false;
};
