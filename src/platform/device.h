// The 3D device the game draws with, and the objects it makes: vertex buffers, textures, fonts.
//
// All objects are released with Release(), after which the pointer is dead; ReleaseObject() does
// that and nulls the pointer, skipping a null one, as the game's resource slots expect.
#pragma once

#include <cstdint>
#include <string>

#include "platform/matrix.h"
#include "platform/texture_limit.h"

struct DdsImage;

enum class RenderState {
    CullMode,          // value: CullNone (1)
    Lighting,          // 0 or 1
    DepthEnable,       // 0 or 1; the compare is always less-or-equal
    Ambient,           // ARGB
    AlphaBlendEnable,  // 0 or 1
    SourceBlend,       // BlendSourceAlpha (5)
    DestinationBlend,  // BlendInverseSourceAlpha (6)
    MultisampleAntialias,  // 0 or 1
};
inline constexpr uint32_t CullNone = 1;
inline constexpr uint32_t BlendSourceAlpha = 5;
inline constexpr uint32_t BlendInverseSourceAlpha = 6;

// Vertex layouts, by the flexible-vertex-format codes the game's design names.
enum class VertexFormat : uint32_t {
    // 24 bytes: float x, y, z at 0; ARGB colour at 12; float u, v at 16. Transformed by
    // world x view x projection.
    Cube = 0x142,
    // 28 bytes: float x, y (screen pixels of the render target), z (depth 0..1), rhw at 0;
    // ARGB colour at 16; float u, v at 20. Drawn without a transform.
    Screen = 0x144,
};

enum class TransformKind { World, View, Projection };

// A pixel rectangle of the render target, origin at the top left; depth range minZ..maxZ.
struct Viewport {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
    bool operator==(const Viewport&) const = default;
};

// A rectangle in render-target pixels: left, top, right, bottom.
struct TextRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TextRect&) const = default;
};

// Text format flags; left and top are 0.
inline constexpr uint32_t TextCenter = 0x1;
inline constexpr uint32_t TextRight = 0x2;
inline constexpr uint32_t TextVCenter = 0x4;
inline constexpr uint32_t TextBottom = 0x8;

struct FontDesc {
    std::string face;  // "Arial" or "Courier New"; the backend picks a matching font it has
    int32_t height = 0, width = 0;  // cell height and average glyph width in pixels
    int32_t weight = 0;
    uint32_t mipLevels = 0;
    bool italic = false;
    uint32_t charSet = 0, outputPrecision = 0, quality = 0, pitchAndFamily = 0;
    bool operator==(const FontDesc&) const = default;
};

class VertexBuffer {
public:
    // The whole buffer's bytes, writable until Unlock; null on failure.
    virtual void* Lock() = 0;
    virtual void Unlock() = 0;
    virtual void Release() = 0;

protected:
    virtual ~VertexBuffer() = default;
};

class Texture {
public:
    virtual void Release() = 0;

protected:
    virtual ~Texture() = default;
};

class Font {
public:
    // Draws `length` bytes of `text` (line breaks only at '\n') in `rect` with the format flags.
    virtual void DrawText(const char* text, int32_t length, const TextRect& rect,
                          uint32_t format, uint32_t argb) = 0;
    virtual void Release() = 0;

protected:
    virtual ~Font() = default;
};

class Device {
public:
    virtual ~Device() = default;

    virtual void SetRenderState(RenderState state, uint32_t value) = 0;
    // BeginScene returns false when the device cannot draw now.
    virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    // Fills the current viewport: the colour target too when `target` is set, always the depth.
    virtual void Clear(bool target, uint32_t argb, float depth) = 0;
    virtual void SetViewport(const Viewport& viewport) = 0;
    virtual void SetTransform(TransformKind kind, const Matrix& matrix) = 0;

    // A buffer of `bytes` bytes for vertices of `format`; null on failure.
    virtual VertexBuffer* CreateVertexBuffer(uint32_t bytes, VertexFormat format) = 0;
    virtual void SetStreamSource(VertexBuffer* buffer, uint32_t offsetBytes, uint32_t stride) = 0;
    virtual void SetVertexFormat(VertexFormat format) = 0;
    // Stage 0: colour = texture colour x vertex colour, alpha = texture alpha; null draws the
    // vertex colour alone.
    virtual void SetTexture(Texture* texture) = 0;
    // A strip of `primitiveCount` triangles from vertex `startVertex` of the stream source.
    virtual void DrawTriangleStrip(uint32_t startVertex, uint32_t primitiveCount) = 0;

    // Shows the back buffer at once (the framework presents after each frame by itself).
    virtual void Present() = 0;

    // The largest picture CreateTexture takes; texture files are checked against it before
    // their pixels are read.
    virtual TextureLimit LargestTexture() const = 0;
    // Null for a picture beyond LargestTexture() and when the device has no room for it.
    virtual Texture* CreateTexture(const DdsImage& image) = 0;
    // Null when no font can be made.
    virtual Font* CreateFont(const FontDesc& desc) = 0;
};

template <typename T>
void ReleaseObject(T*& object) {
    if (object != nullptr) {
        object->Release();
        object = nullptr;
    }
}
