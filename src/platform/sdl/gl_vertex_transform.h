// Turning the game's two vertex formats into clip-space batch vertices on the CPU.
//
// The game's projections put depth at 0..1 of w where GL's clip space runs -w..w, and screen
// vertices are pixels of the render target, origin at the top left, with pixel centres at
// half-integer coordinates: a quad from 0 to W covers pixels 0 to W-1 exactly, and a picture
// drawn 1:1 samples each texel at its centre.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/device.h"
#include "platform/sdl/gl_batch_vertex.h"

// Bytes a vertex of `format` takes, before any padding the stride adds.
uint32_t VertexBytes(VertexFormat format);

// What the corners of one strip are drawn with.
struct CornerStyle {
    int32_t layer = NoPicture;
    // With a picture, alpha comes from the picture alone, so the vertex alpha is made opaque.
    bool opaqueVertexAlpha = false;
};

// Transforms `count` untransformed vertices by world x view x projection, with the viewport's
// depth range folded in.
void TransformCubeVertices(const uint8_t* source, uint32_t stride, size_t count,
                           const Matrix& worldViewProjection, const Viewport& viewport,
                           const CornerStyle& style, BatchVertex* out);

// Maps `count` pre-transformed vertices, in render-target pixels, into the viewport's clip space.
void TransformScreenVertices(const uint8_t* source, uint32_t stride, size_t count,
                             const Viewport& viewport, const CornerStyle& style, BatchVertex* out);

// Writes the `triangles` triangles of the strip `corners` as a plain list, 3 corners each, and
// returns how many it wrote: triangles with a corner repeated, as strips joined into one have
// between their parts, cover nothing and are left out.
uint32_t StripToTriangles(const BatchVertex* corners, uint32_t triangles, BatchVertex* out);

// One corner of a flat quad in render-target pixels (no depth, no perspective), as text is.
BatchVertex FlatScreenCorner(float x, float y, float u, float v, uint32_t argb, int32_t layer,
                             const Viewport& viewport);
