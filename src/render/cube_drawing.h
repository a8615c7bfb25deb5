// What the playfield and preview passes share: the lens of their cameras and the drawing of a
// box face by face, with the textures of the piece it belongs to.
#pragma once

#include <cstdint>
#include <numbers>

#include "platform/device.h"
#include "render/batch_walk.h"
#include "rules/game_state.h"

// A quarter turn of vertical field of view; the near plane one unit from the eye.
inline constexpr float CameraFieldOfView = std::numbers::pi_v<float> / 4.0f;
inline constexpr float CameraNearPlane = 1.0f;

// Which faces of a box a draw takes: face 0 shows the cube's picture, nearly opaque; the five
// others show a translucent one.
enum class BoxFaces { All, Front, Sides };

// Draws the walk's next box from the bound stream, or the part of it `faces` says: face 0 with
// `frontTexture`, the five others with `sideTexture`.
void DrawBoxFaces(Device& device, BatchWalk& walk, Texture* frontTexture, Texture* sideTexture,
                  BoxFaces faces = BoxFaces::All);

// An ordinary piece's cube shows its letter in front and the overlay on its other faces; a bonus
// piece's cubes show its bonus picture all round.
Texture* PieceFrontTexture(const Piece& piece, int32_t row, int32_t column);
Texture* PieceSideTexture(const Piece& piece);
