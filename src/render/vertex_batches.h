// The frame's geometry: cube and screen vertices, their staging arrays and the per-frame buffers.
//
// Every frame rebuilds all geometry from the game state, in a fixed order that the drawing walks
// four vertices per face: nothing else records where a cube lies in a buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/device.h"

// Untransformed position, diffuse colour and one texture coordinate pair (VertexFormat::Cube).
struct CubeVertex {
    float x, y, z;
    uint32_t colour;  // ARGB
    float u, v;
};
static_assert(sizeof(CubeVertex) == 24);
static_assert(offsetof(CubeVertex, x) == 0 && offsetof(CubeVertex, y) == 4 &&
              offsetof(CubeVertex, z) == 8);
static_assert(offsetof(CubeVertex, colour) == 12);
static_assert(offsetof(CubeVertex, u) == 16 && offsetof(CubeVertex, v) == 20);

// A position already in screen pixels (VertexFormat::Screen).
struct ScreenVertex {
    float x, y;
    float z;          // always 0.5
    float rhw;        // always 0.5
    uint32_t colour;  // always opaque white
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 28);
static_assert(offsetof(ScreenVertex, x) == 0 && offsetof(ScreenVertex, y) == 4 &&
              offsetof(ScreenVertex, z) == 8 && offsetof(ScreenVertex, rhw) == 12);
static_assert(offsetof(ScreenVertex, colour) == 16);
static_assert(offsetof(ScreenVertex, u) == 20 && offsetof(ScreenVertex, v) == 24);

inline constexpr int32_t VerticesPerFace = 4;
inline constexpr int32_t VerticesPerBox = 24;

// The background quad, a box per cube of a nine-cube piece and one per cell, with two to spare.
inline constexpr int32_t FieldCubeCapacity = 18654;
// Ten slots of up to nine cubes.
inline constexpr int32_t PreviewCubeCapacity = 2160;
// The view quad and the four menu items.
inline constexpr int32_t ScreenQuadCapacity = 20;

// Written from index 0 on each build and never cleared: what lies beyond the last vertex of this
// frame is left from earlier frames and is never drawn.
extern CubeVertex FieldCubeVertices[FieldCubeCapacity];
extern CubeVertex PreviewCubeVertices[PreviewCubeCapacity];
extern ScreenVertex ScreenQuadVertices[ScreenQuadCapacity];

// The next vertex to write; shared by the field and preview batches, reset before each.
extern int32_t CubeVertexCount;
extern int32_t QuadVertexCount;

// Made, filled, drawn and released within one frame; null outside it and when creation failed.
extern VertexBuffer* FieldCubeBuffer;
extern VertexBuffer* PreviewCubeBuffer;
extern VertexBuffer* ScreenQuadBuffer;

inline constexpr uint32_t CubeVertexStride = sizeof(CubeVertex);
inline constexpr uint32_t ScreenVertexStride = sizeof(ScreenVertex);

// A box spanning x from x - w to x, y from y - h to y and z from z to z + d: six faces of four
// vertices, face 0 (z = z + d) toward the camera, then back, the x, x - w, bottom and top faces.
void AppendCube(float x, float y, float z, float w, float h, float d, uint32_t colour);
// The same into the field batch, except that a box of exactly the field's size is the flat
// background: shifted down and left by a cell, and only its face 0 is written.
void AppendFieldBox(float x, float y, float z, float w, float h, float d, uint32_t colour);
// Four vertices (x, y), (x + w, y), (x, y + h), (x + w, y + h), drawn as one strip.
void AppendScreenQuad(int32_t x, int32_t y, int32_t w, int32_t h);

// Quad 0 is the view quad; quads 1 to 4 are the boxes of menu items 0 to 3.
void BuildMenuQuads();

// Builds this frame's batches from the game state and copies them into new buffers: on a menu
// frame only the screen quads, otherwise the field and the previews too. False when a buffer
// could not be made or locked; the buffers made so far stay held until the end of the frame.
bool BuildFrameGeometry(Device& device);

// Releases the screen, preview and field buffers, in this order, each only if held.
void ReleaseFrameBuffers();
