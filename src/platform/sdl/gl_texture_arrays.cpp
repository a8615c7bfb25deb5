// The texture arrays: shared ones made on first use with every picture waiting for them, the
// others made at once with their picture.
#include "platform/sdl/gl_texture_arrays.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sdl/gl_draw_batch.h"
#include "platform/sdl/gl_errors.h"

namespace {

// Pictures up to this size, mip chain included, share arrays: the cube faces and the interface's
// bars, drawn by the hundred in a frame. A 256 x 256 chain takes 0.33 MB.
constexpr int64_t LargestSharedPictureBytes = int64_t{1} << 20;

// Widened to 64 bits before multiplying, so large sizes do not overflow. The shift can reach 0 on
// the shorter side of a long picture, hence the floor of 1: 8 x 2 at level 2 is 2 x 1, or 8 bytes.
int64_t LevelBytes(int32_t width, int32_t height, int32_t level) {
    return int64_t{std::max(1, width >> level)} * std::max(1, height >> level) * 4;
}

GLenum GlFormat(std::optional<BlockFormat> blocks) {
    if (!blocks) {
        return GL_RGBA8;
    }
    switch (*blocks) {
        case BlockFormat::Dxt1:
            // Our DXT1 has transparent black, so GL's form with alpha.
            return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
        case BlockFormat::Dxt3:
            return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
        case BlockFormat::Dxt5:
            return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    }
    return GL_RGBA8;
}

// The bytes of one layer of a level in `format`.
size_t LayerBytes(GLenum format, int32_t width, int32_t height, int32_t level) {
    const int32_t w = std::max(1, width >> level), h = std::max(1, height >> level);
    switch (format) {
        case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
            return LevelBlockBytes(BlockFormat::Dxt1, w, h);
        case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
            return LevelBlockBytes(BlockFormat::Dxt3, w, h);
        case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT:
            return LevelBlockBytes(BlockFormat::Dxt5, w, h);
        default:
            // LevelBytes shifts the size itself, so it gets the full width and height, not w and
            // h.
            return static_cast<size_t>(LevelBytes(width, height, level));
    }
}

// Returns a reference into `level`, so a pointer taken from it lasts only as long as that level's
// data does.
const std::vector<uint8_t>& LevelData(const DdsLevel& level, GLenum format) {
    return format == GL_RGBA8 ? level.rgba : level.blocks;
}

// Counts four bytes a pixel even for pictures stored as blocks. A single 512 x 512 level is
// exactly the sharing limit and still shares; with a second level it goes over.
int64_t ChainBytes(int32_t width, int32_t height, int32_t levels) {
    int64_t bytes = 0;
    for (int32_t level = 0; level < levels; ++level) {
        bytes += LevelBytes(width, height, level);
    }
    return bytes;
}

void SetSampling(Sampling sampling, int32_t levels) {
    const bool smooth = sampling == Sampling::Smooth;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    // Pictures repeat past their edges, so a filtered edge blends with the opposite one; glyphs
    // clamp, so that no neighbour in the atlas bleeds in.
    const GLint wrap = smooth ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BASE_LEVEL, 0);
    // A chain may stop before 1 x 1. Without this limit GL would expect the smaller levels too,
    // and would treat the texture as incomplete under a mipmap filter.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

// Gives one level of the bound array its size, its layer count and its pixels (`layers` layers
// of LayerBytes each) in one call: GL then never clears storage that the pictures would
// overwrite at once.
void MakeLevel(GLenum format, int32_t level, int32_t width, int32_t height, int32_t layers,
               const uint8_t* pixels) {
    const GLsizei w = std::max(1, width >> level), h = std::max(1, height >> level);
    if (format == GL_RGBA8) {
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, w, h, layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
        return;
    }
    const size_t bytes = LayerBytes(format, width, height, level) * static_cast<size_t>(layers);
    glCompressedTexImage3D(GL_TEXTURE_2D_ARRAY, level, format, w, h, layers, 0,
                           static_cast<GLsizei>(bytes), pixels);
}

// Replaces one layer of a level of the bound, made array.
void StoreLayer(GLenum format, GLint level, int32_t layer, const DdsLevel& picture) {
    if (format == GL_RGBA8) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, picture.width, picture.height, 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        return;
    }
    glCompressedTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, picture.width,
                              picture.height, 1, format,
                              static_cast<GLsizei>(picture.blocks.size()), picture.blocks.data());
}

void UnpackTightly() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

// Queries GL, so a context must be current when this is built.
TextureArrays::TextureArrays(DrawBatch& batch) : batch_(batch) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &maxLayers_);
    takesBlocks_ = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
}

TextureArrays::~TextureArrays() {
    for (const ArrayTexture& array : arrays_) {
        glDeleteTextures(1, &array.name);
        batch_.ForgetBoundPictures();
    }
}

// `chain` must hold at least one level, largest first. A picture goes either to an array of its
// own or to a layer of a shared one; in a shared array that is not made yet it is only copied, and
// MakeWaitingArray uploads it later. Returns nothing when the picture exceeds GL's texture size or
// when StoreAlone runs out of memory.
std::optional<PictureSlot> TextureArrays::Store(const std::vector<const DdsLevel*>& chain,
                                                Sampling sampling,
                                                std::optional<BlockFormat> blocks) {
    const int32_t width = chain.front()->width, height = chain.front()->height;
    if (width > maxSize_ || height > maxSize_) {
        return std::nullopt;
    }
    const auto levels = static_cast<int32_t>(chain.size());
    const GLenum format = GlFormat(blocks);
    // Which pictures share goes by their size as pixels, however they are stored.
    if (sampling == Sampling::Exact ||
        ChainBytes(width, height, levels) > LargestSharedPictureBytes) {
        return StoreAlone(chain, sampling, format);
    }
    // The reference points into arrays_, so nothing may be added to or erased from that vector
    // while it is in use.
    ArrayTexture& array = *SharedArrayWithRoom(width, height, levels, format);
    PictureSlot slot{array.name, 0};
    // Freed layers are reused before the array grows, the last one freed first. With layers 0 to 2
    // in use and 1 freed, the next picture takes layer 1.
    if (!array.freeLayers.empty()) {
        slot.layer = array.freeLayers.back();
        array.freeLayers.pop_back();
    } else {
        // Reached only for an array that is not made, as SharedArrayWithRoom returns a made one
        // only when it has a free layer. waiting grows in step with layers, so a layer's number is
        // also its index there.
        slot.layer = array.layers++;
        array.waiting.emplace_back();
    }
    if (!array.made) {
        // This entry is empty, being either new or cleared by Free, so the copied levels start at
        // index 0. Copies are needed because `chain` only points at the caller's levels, which may
        // be gone by the time the array is made.
        std::vector<DdsLevel>& copy = array.waiting[static_cast<size_t>(slot.layer)];
        for (const DdsLevel* level : chain) {
            copy.push_back(*level);
        }
        return slot;
    }
    // A freed layer may still be drawn from by vertices waiting in the batch.
    batch_.BeforePicturesChange(slot.array);
    glBindTexture(GL_TEXTURE_2D_ARRAY, slot.array);
    // The bind above changed GL's binding outside the batch, so what the batch remembers of it no
    // longer holds.
    batch_.ForgetBoundPictures();
    UnpackTightly();
    for (size_t level = 0; level < chain.size(); ++level) {
        StoreLayer(format, static_cast<GLint>(level), slot.layer, *chain[level]);
    }
    CheckGlErrors("storing a picture");
    return slot;
}

// Finds an array of exactly this size, level count and format with a layer to spare, or starts a
// new one that waits to be made. A made array that is full is passed over, as its storage was
// sized for the layers it had and is not enlarged.
TextureArrays::ArrayTexture* TextureArrays::SharedArrayWithRoom(int32_t width, int32_t height,
                                                                int32_t levels, GLenum format) {
    ArrayTexture* waitingWithRoom = nullptr;
    for (ArrayTexture& array : arrays_) {
        if (!array.shared || array.width != width || array.height != height ||
            array.levels != levels || array.format != format) {
            continue;
        }
        // A free layer of a made array first: its picture then needs no copy kept here.
        if (array.made && !array.freeLayers.empty()) {
            return &array;
        }
        if (!array.made && (!array.freeLayers.empty() || array.layers < maxLayers_)) {
            // The search goes on, since a made array with a free layer may still follow and is
            // preferred.
            waitingWithRoom = &array;
        }
    }
    if (waitingWithRoom != nullptr) {
        return waitingWithRoom;
    }
    ArrayTexture array;
    glGenTextures(1, &array.name);
    array.width = width;
    array.height = height;
    array.levels = levels;
    array.format = format;
    array.shared = true;
    arrays_.push_back(std::move(array));
    // Counts the arrays not made yet: raised here, and lowered by MakeWaitingArray or by Delete,
    // whichever comes first.
    ++waitingArrays_;
    // Valid only until arrays_ next grows or loses an element.
    return &arrays_.back();
}

// Makes a one-layer array and uploads its chain at once, so no copy waits on the CPU. The array
// enters arrays_ only after the upload has succeeded.
std::optional<PictureSlot> TextureArrays::StoreAlone(const std::vector<const DdsLevel*>& chain,
                                                     Sampling sampling, GLenum format) {
    ArrayTexture array;
    array.format = format;
    array.width = chain.front()->width;
    array.height = chain.front()->height;
    array.levels = static_cast<int32_t>(chain.size());
    array.sampling = sampling;
    array.made = true;
    array.layers = 1;
    glGenTextures(1, &array.name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, array.name);
    batch_.ForgetBoundPictures();
    UnpackTightly();
    for (int32_t level = 0; level < array.levels; ++level) {
        MakeLevel(format, level, array.width, array.height, 1,
                  LevelData(*chain[static_cast<size_t>(level)], format).data());
    }
    SetSampling(sampling, array.levels);
    if (glGetError() == GL_OUT_OF_MEMORY) {
        // Nothing in arrays_ refers to this name yet, so it has to be deleted here or it would
        // leak.
        glDeleteTextures(1, &array.name);
        batch_.ForgetBoundPictures();
        return std::nullopt;
    }
    arrays_.push_back(std::move(array));
    return PictureSlot{arrays_.back().name, 0, true};
}

// Uploads all the waiting pictures of one array, level by level. A name that is unknown or already
// made is ignored, so calling this again for the same array does no harm.
void TextureArrays::MakeWaitingArray(GLuint name) {
    const auto found = std::find_if(arrays_.begin(), arrays_.end(),
                                    [&](const ArrayTexture& a) { return a.name == name; });
    if (found == arrays_.end() || found->made) {
        return;
    }
    ArrayTexture& array = *found;
    glBindTexture(GL_TEXTURE_2D_ARRAY, array.name);
    batch_.ForgetBoundPictures();
    UnpackTightly();
    std::vector<uint8_t> layers;
    for (int32_t level = 0; level < array.levels; ++level) {
        const size_t levelBytes = LayerBytes(array.format, array.width, array.height, level);
        // Zeroed anew for each level, so a layer without a picture gets zeros and not the texels
        // of the level before.
        layers.assign(levelBytes * static_cast<size_t>(array.layers), 0);
        for (size_t layer = 0; layer < array.waiting.size(); ++layer) {
            std::vector<DdsLevel>& picture = array.waiting[layer];
            // Free empties a layer's entry while the array waits; such a layer still takes up its
            // place in the storage.
            if (!picture.empty()) {
                DdsLevel& waiting = picture[static_cast<size_t>(level)];
                // Layers lie one after another: at 64 x 64 in RGBA a layer takes 16384 bytes, so
                // layer 2 starts at byte 32768.
                std::memcpy(layers.data() + layer * levelBytes,
                            LevelData(waiting, array.format).data(), levelBytes);
                // Drops each level once it is copied, so the waiting copies shrink as the upload
                // proceeds.
                waiting = {};
            }
        }
        MakeLevel(array.format, level, array.width, array.height, array.layers, layers.data());
    }
    SetSampling(array.sampling, array.levels);
    if (glGetError() == GL_OUT_OF_MEMORY) {
        // Its pictures then draw as GL draws from a texture without storage.
        std::fprintf(stderr, "morvek: no room in GL for %d pictures of %d x %d\n", array.layers,
                     array.width, array.height);
    }
    // Set even after running out of memory, so the upload is not tried again; the copies are gone
    // by then.
    array.made = true;
    array.waiting = {};
    --waitingArrays_;
}

// Gives a layer back, and deletes the array once all its layers are free. Each slot may be freed
// only once: a second time would list the layer twice, so two later pictures could share it or the
// array could be deleted while in use.
void TextureArrays::Free(const PictureSlot& slot) {
    const auto array = std::find_if(arrays_.begin(), arrays_.end(),
                                    [&](const ArrayTexture& a) { return a.name == slot.array; });
    if (array == arrays_.end()) {
        return;
    }
    if (!array->made) {
        // Empties the waiting copy, so MakeWaitingArray skips the layer and a later Store can fill
        // it from the first level.
        array->waiting[static_cast<size_t>(slot.layer)] = {};
    }
    // The old texels of a made array stay in place; Store warns the batch before it overwrites
    // them.
    array->freeLayers.push_back(slot.layer);
    // An array made by StoreAlone has one layer, so its first Free deletes it.
    if (static_cast<int32_t>(array->freeLayers.size()) == array->layers) {
        Delete(array);
    }
}

void TextureArrays::Delete(std::vector<ArrayTexture>::iterator array) {
    if (!array->made) {
        --waitingArrays_;
    }
    // Has to come before the deletion, while vertices waiting in the batch can still be drawn from
    // this texture.
    batch_.BeforePicturesChange(array->name);
    glDeleteTextures(1, &array->name);
    // GL may give a deleted name to a new texture, so a remembered binding could otherwise pass
    // for the new one.
    batch_.ForgetBoundPictures();
    // Moves the later arrays down and invalidates iterators to them, which is why slots hold a
    // texture name and arrays are looked up by it.
    arrays_.erase(array);
}
