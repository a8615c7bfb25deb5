// The texture arrays. An array's layer count is fixed when it is made, so a size that outgrows
// its array gets another, twice as deep, rather than a copy into a larger one.
#include "platform/sdl/gl_texture_arrays.h"

#include <algorithm>

#include "platform/sdl/gl_draw_batch.h"
#include "platform/sdl/gl_errors.h"

namespace {

// The first array of a size takes as many layers as fit in this, so the many small cube faces
// share one array while a large picture does not reserve room for others it may never have.
constexpr int64_t FirstArrayBytes = int64_t{16} << 20;
constexpr int32_t MostFirstLayers = 64;

int64_t ChainBytes(int32_t width, int32_t height, int32_t levels) {
    int64_t bytes = 0;
    for (int32_t level = 0; level < levels; ++level) {
        bytes += int64_t{std::max(1, width >> level)} * std::max(1, height >> level) * 4;
    }
    return bytes;
}

void SetSampling(Sampling sampling, int32_t levels) {
    const bool smooth = sampling == Sampling::Smooth;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    // The game's textures wrap, as its original device's did by default; glyphs must not bleed.
    const GLint wrap = smooth ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

}  // namespace

TextureArrays::TextureArrays(DrawBatch& batch) : batch_(batch) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &maxLayers_);
}

TextureArrays::~TextureArrays() {
    for (const ArrayTexture& array : arrays_) {
        glDeleteTextures(1, &array.name);
        batch_.ForgetBoundPictures();
    }
}

TextureArrays::ArrayTexture* TextureArrays::ArrayWithRoom(int32_t width, int32_t height,
                                                          int32_t levels, Sampling sampling) {
    int32_t deepest = 0;
    for (ArrayTexture& array : arrays_) {
        if (array.width != width || array.height != height || array.levels != levels ||
            array.sampling != sampling) {
            continue;
        }
        if (!array.freeLayers.empty()) return &array;
        deepest = std::max(deepest, array.layers);
    }
    const int64_t fitting = FirstArrayBytes / ChainBytes(width, height, levels);
    const int32_t layers =
        deepest > 0 ? deepest * 2
                    : static_cast<int32_t>(std::clamp<int64_t>(fitting, 1, MostFirstLayers));
    ArrayTexture array{0, width, height, levels, sampling, std::min(layers, maxLayers_), {}};
    glGenTextures(1, &array.name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, array.name);
    batch_.ForgetBoundPictures();
    for (int32_t level = 0; level < levels; ++level) {
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, std::max(1, width >> level),
                     std::max(1, height >> level), array.layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    SetSampling(sampling, levels);
    if (glGetError() == GL_OUT_OF_MEMORY) {
        glDeleteTextures(1, &array.name);
        batch_.ForgetBoundPictures();
        return nullptr;
    }
    for (int32_t layer = array.layers - 1; layer >= 0; --layer) array.freeLayers.push_back(layer);
    arrays_.push_back(std::move(array));
    return &arrays_.back();
}

std::optional<PictureSlot> TextureArrays::Store(const std::vector<const DdsLevel*>& chain,
                                                Sampling sampling) {
    const int32_t width = chain.front()->width, height = chain.front()->height;
    if (width > maxSize_ || height > maxSize_) return std::nullopt;
    ArrayTexture* array =
        ArrayWithRoom(width, height, static_cast<int32_t>(chain.size()), sampling);
    if (array == nullptr) return std::nullopt;
    const PictureSlot slot{array->name, array->freeLayers.back()};
    array->freeLayers.pop_back();
    // A freed layer may still be drawn from by vertices waiting in the batch.
    batch_.BeforePicturesChange(slot.array);
    glBindTexture(GL_TEXTURE_2D_ARRAY, slot.array);
    batch_.ForgetBoundPictures();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (size_t level = 0; level < chain.size(); ++level) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(level), 0, 0, slot.layer,
                        chain[level]->width, chain[level]->height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        chain[level]->rgba.data());
    }
    CheckGlErrors("storing a picture");
    return slot;
}

void TextureArrays::Free(const PictureSlot& slot) {
    const auto array = std::find_if(arrays_.begin(), arrays_.end(),
                                    [&](const ArrayTexture& a) { return a.name == slot.array; });
    if (array == arrays_.end()) return;
    array->freeLayers.push_back(slot.layer);
    if (static_cast<int32_t>(array->freeLayers.size()) < array->layers) return;
    batch_.BeforePicturesChange(array->name);
    glDeleteTextures(1, &array->name);
    batch_.ForgetBoundPictures();
    arrays_.erase(array);
}
