// The frame's geometry: cube and screen vertices, their staging arrays and the per-frame buffers.
//
// Every frame rebuilds all geometry from the game state. The cube batches are written and drawn
// in the one order of batch_order.h, and each batch's count says how far this frame's build went:
// a pass that draws past or short of it has lost step with the build (batch_walk.h).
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
// The view quad, the four menu items and the two cover quads.
inline constexpr int32_t ScreenQuadCapacity = 28;

// Written from index 0 on each build and never cleared: what lies beyond the last vertex of this
// frame is left from earlier frames and is never drawn.
extern CubeVertex FieldCubeVertices[FieldCubeCapacity];
extern CubeVertex PreviewCubeVertices[PreviewCubeCapacity];
extern ScreenVertex ScreenQuadVertices[ScreenQuadCapacity];

// The vertices this frame's build wrote into each batch; the next one to write while it builds.
extern int32_t FieldVertexCount;
extern int32_t PreviewVertexCount;
extern int32_t QuadVertexCount;  // the screen quads stay from the last menu frame

// The field batch: the background's one face, then a box per cube.
inline constexpr int32_t FieldBackgroundVertex = 0;
inline constexpr int32_t FirstFieldBoxVertex = VerticesPerFace;

// Made, filled, drawn and released within one frame; null outside it and when creation failed.
extern VertexBuffer* FieldCubeBuffer;
extern VertexBuffer* PreviewCubeBuffer;
extern VertexBuffer* ScreenQuadBuffer;

inline constexpr uint32_t CubeVertexStride = sizeof(CubeVertex);
inline constexpr uint32_t ScreenVertexStride = sizeof(ScreenVertex);

// A box into the preview batch, spanning x from x - w to x, y from y - h to y and z from z to
// z + d: six faces of four vertices, face 0 (z = z + d) toward the camera, then back, the x,
// x - w, bottom and top faces.
void AppendPreviewCube(float x, float y, float z, float w, float h, float d, uint32_t colour);
// The same box into the field batch.
void AppendFieldBox(float x, float y, float z, float w, float h, float d, uint32_t colour);
// The field batch's background: one face at z = 0 over the field, x from 0 to FieldFrameWidth and
// y from 0 to FieldFrameHeight, in opaque white.
void AppendFieldBackground();
// Four vertices (x, y), (x + w, y), (x, y + h), (x + w, y + h), drawn as one strip, in `colour`
// (which the texture is multiplied by), showing the texture from its top down to `textureBottom`.
void AppendScreenQuad(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour = 0xFFFFFFFFu,
                      float textureBottom = 1.0f);

// The screen quads, in screen pixels: quad 0 is the view quad, where the view area stands on the
// screen; quads 1 to 4 are the boxes of menu items 0 to 3; quad 5 is the cover quad, a picture
// of the view's shape over the whole screen, dimmed, that shows in the bands beside the view;
// quad 6 covers the same area with only the top of its picture, the sky above what the picture
// shows.
inline constexpr int32_t CoverQuadVertex = 5 * VerticesPerFace;
inline constexpr int32_t SkyQuadVertex = 6 * VerticesPerFace;
inline constexpr float SkyPart = 0.2f;
// What the cover quad multiplies its texture by: about a third of its brightness, so the bands
// read as surroundings rather than as part of the view.
inline constexpr uint32_t BandShade = 0xFF505050u;
void BuildMenuQuads();

// Builds this frame's batches from the game state and copies them into new buffers: on a menu
// frame only the screen quads, otherwise the field and the previews too. False when a buffer
// could not be made or locked; the buffers made so far stay held until the end of the frame.
bool BuildFrameGeometry(Device& device);

// Releases the screen, field overlay, preview and field buffers, in this order (the reverse of
// their making), each only if held.
void ReleaseFrameBuffers();

// The drawing back to its state at program start: staging arrays at zero, nothing built, no
// buffer held (what a frame still holds is left to the device's destruction), no record's date.
void ResetRenderToStart();
