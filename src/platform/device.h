// The 3D device the game draws with, and the objects it makes: vertex buffers, textures, fonts.
//
// All objects are released with Release(), after which the pointer is dead; ReleaseObject() does
// that and nulls the pointer, skipping a null one, which is how the game empties its slots.
#pragma once

#include <cstdint>
#include <string>

#include "platform/matrix.h"
#include "platform/texture_limit.h"

struct DdsImage;

// The states the game sets before it draws; each stays until set again.
enum class RenderState {
    DepthEnable,       // 0 or 1: test and write depth; the compare is always less-or-equal
    AlphaBlendEnable,  // 0 or 1: blend each draw over the picture by the two factors below
    SourceBlend,       // the factor of the drawn colour: one of the blend codes below
    DestinationBlend,  // the factor of the colour already there: one of the blend codes below
    // 0 or 1: leave out the triangles wound counter-clockwise on the screen, the faces a closed
    // shape turns away; a new device culls nothing
    CullBackFaces,
};
// Blend codes. A new device blends nothing: drawn colour x 1 + picture x 0.
inline constexpr uint32_t BlendSourceAlpha = 1;         // the drawn colour's alpha
inline constexpr uint32_t BlendInverseSourceAlpha = 2;  // one less the drawn colour's alpha

// Vertex layouts.
enum class VertexFormat : uint32_t {
    // 24 bytes: float x, y, z at 0; ARGB colour at 12; float u, v at 16. Transformed by
    // world x view x projection.
    Cube,
    // 28 bytes: float x, y (screen pixels of the render target), z (depth 0..1), rhw at 0;
    // ARGB colour at 16; float u, v at 20. Drawn without a transform.
    Screen,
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

// Text format flags; 0 sets each line at the left and the first line at the top.
inline constexpr uint32_t TextCenter = 0x1;   // each line centred across the rectangle
inline constexpr uint32_t TextRight = 0x2;    // each line against the right edge
inline constexpr uint32_t TextVCenter = 0x4;  // the lines centred from top to bottom

struct FontDesc {
    // "Arial" (a proportional sans) or "Courier New" (a monospaced face); the backend picks the
    // font it has that matches.
    std::string face;
    // The cell height (line spacing) and the average glyph width in pixels; a width of 0 keeps
    // the face's own proportions.
    int32_t height = 0, width = 0;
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
    virtual void DrawText(const char* text, int32_t length, const TextRect& rect, uint32_t format,
                          uint32_t argb) = 0;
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

    // A buffer of `bytes` bytes; null on failure, and for 0 bytes.
    virtual VertexBuffer* CreateVertexBuffer(uint32_t bytes) = 0;
    virtual void SetStreamSource(VertexBuffer* buffer, uint32_t offsetBytes, uint32_t stride) = 0;
    virtual void SetVertexFormat(VertexFormat format) = 0;
    // The texture of later draws: colour = texture colour x vertex colour, alpha = texture
    // alpha; null draws the vertex colour alone.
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
