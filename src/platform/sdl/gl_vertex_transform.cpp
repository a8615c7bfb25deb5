// Turning the game's vertices into clip-space batch vertices.
#include "platform/sdl/gl_vertex_transform.h"

#include <cstring>

namespace {

// Decodes raw vertex bytes at fixed offsets and writes batch vertices whose x, y and z GL will
// divide by w. Cube vertices get there through a matrix, screen vertices through ToViewport and a
// multiplication by their own w. StripToTriangles runs on corners already transformed, since it
// compares their final places. No state is kept between calls, and the caller provides all the
// room written to.
constexpr uint32_t CubeVertexBytes = 24, ScreenVertexBytes = 28;

// Copied rather than read through a cast pointer, because a vertex may start at an address not
// aligned for a float.
float FloatAt(const uint8_t* bytes, size_t offset) {
    float value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

uint32_t WordAt(const uint8_t* bytes, size_t offset) {
    uint32_t value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

// Render-target pixels to the viewport's normalised device coordinates.
glm::vec2 ToViewport(float x, float y, const Viewport& viewport) {
    // With x 0 and width 640, pixel 0 gives -1, 320 gives 0 and 640 gives 1. The y term is
    // subtracted because pixels count downwards and GL's y points up. Width and height are
    // divisors, so neither may be 0.
    return {
        (x - static_cast<float>(viewport.x)) * 2.0f / static_cast<float>(viewport.width) - 1.0f,
        1.0f - (y - static_cast<float>(viewport.y)) * 2.0f / static_cast<float>(viewport.height)};
}

// Depth is left out on purpose: corners that differ only in z still project to one point, so their
// triangle covers nothing.
bool SamePlace(const BatchVertex& a, const BatchVertex& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w;
}

uint32_t CornerColour(uint32_t argb, const CornerStyle& style) {
    return style.opaqueVertexAlpha ? argb | 0xFF000000u : argb;
}

}  // namespace

uint32_t VertexBytes(VertexFormat format) {
    return format == VertexFormat::Cube ? CubeVertexBytes : ScreenVertexBytes;
}

void TransformCubeVertices(const uint8_t* source, uint32_t stride, size_t count,
                           const Matrix& worldViewProjection, const Viewport& viewport,
                           const CornerStyle& style, BatchVertex* out) {
    const float nearDepth = viewport.minZ, depthSpan = viewport.maxZ - viewport.minZ;
    for (size_t i = 0; i < count; ++i, source += stride) {
        const glm::vec4 clip =
            worldViewProjection *
            glm::vec4(FloatAt(source, 0), FloatAt(source, 4), FloatAt(source, 8), 1.0f);
        // Depth d (0..1 of w) lands at minZ + d * (maxZ - minZ), which GL wants as -w..w.
        const float depth = nearDepth * clip.w + depthSpan * clip.z;
        // With minZ 0.5, maxZ 1, clip.z 1 and clip.w 2, depth is 1.5 and the z written is 1; after
        // the divide that is 0.5, which GL's default depth range maps to 0.75.
        out[i] = {clip.x,
                  clip.y,
                  2.0f * depth - clip.w,
                  clip.w,
                  CornerColour(WordAt(source, 12), style),
                  FloatAt(source, 16),
                  FloatAt(source, 20),
                  style.layer};
    }
}

void TransformScreenVertices(const uint8_t* source, uint32_t stride, size_t count,
                             const Viewport& viewport, const CornerStyle& style, BatchVertex* out) {
    for (size_t i = 0; i < count; ++i, source += stride) {
        // The depth is the depth buffer's value as it is; rhw keeps textures perspective-correct.
        const float rhw = FloatAt(source, 12);
        // An rhw of 0.5 gives w 2; zero or less falls back to 1, which avoids dividing by zero and
        // draws the vertex flat.
        const float w = rhw > 0.0f ? 1.0f / rhw : 1.0f;
        const glm::vec2 xy = ToViewport(FloatAt(source, 0), FloatAt(source, 4), viewport);
        const float z = 2.0f * FloatAt(source, 8) - 1.0f;
        // Multiplying by w cancels GL's later divide, so the position stays put while w still
        // steers the texture interpolation.
        out[i] = {xy.x * w,
                  xy.y * w,
                  z * w,
                  w,
                  CornerColour(WordAt(source, 16), style),
                  FloatAt(source, 20),
                  FloatAt(source, 24),
                  style.layer};
    }
}

// Reads triangles + 2 corners and needs room for 3 * triangles in the output, as none may be
// skipped.
uint32_t StripToTriangles(const BatchVertex* corners, uint32_t triangles, BatchVertex* out) {
    uint32_t written = 0;
    for (uint32_t t = 0; t < triangles; ++t) {
        const BatchVertex &a = corners[t], &b = corners[t + 1], &c = corners[t + 2];
        if (SamePlace(a, b) || SamePlace(b, c) || SamePlace(a, c)) {
            continue;
        }
        // Every other triangle of a strip is listed with its first two corners swapped, which
        // keeps all of them wound the same way.
        const bool odd = (t & 1) != 0;
        // Oddness follows the place in the strip, not the number written, so skipped triangles
        // don't upset the winding. Triangle 1 is listed as corners 2, 1, 3.
        out[0] = odd ? b : a;
        out[1] = odd ? a : b;
        out[2] = c;
        out += 3;
        ++written;
    }
    return written;
}

BatchVertex FlatScreenCorner(float x, float y, float u, float v, uint32_t argb, int32_t layer,
                             const Viewport& viewport) {
    const glm::vec2 xy = ToViewport(x, y, viewport);
    return {xy.x, xy.y, -1.0f, 1.0f, argb, u, v, layer};
}
