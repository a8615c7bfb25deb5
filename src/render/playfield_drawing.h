// The playfield pass of the game view: the background, then a message or the cubes.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/matrix.h"

class Device;

// The best score as it stood when the game ended, set by the shell: the game-over message says
// so when the game's score beat it. None when the record could not be read.
extern std::optional<int32_t> RecordWhenGameEnded;

// Draws from this frame's field batch, with the field viewport set and the depth cleared.
void DrawPlayfield(Device& device);

// True for an occupied cell that turns away this frame: marked while squares clear, or in a
// flagged row while rows clear.
bool CellIsClearing(uint32_t flags, int32_t row, int32_t column);

// World identity, and the view and projection of the swaying field camera.
void SetFieldCamera(Device& device);
Matrix FieldViewMatrix();
Matrix FieldProjectionMatrix();
// Where the field camera stands along x: its home, moved by the sway.
float CameraX();

// The world transforms of the cube effects, timed by the millisecond clock.
// A cube about to be removed turns away about the world x axis, one radian every 300 ms from
// the start of the effect; `axisX` is the cube's larger x edge.
void SetClearingCellTransform(Device& device, float axisX);
// A drill's cube spins about the vertical line through its centre (x, y, z).
void SetDrillSpinTransform(Device& device, float x, float y, float z);
// A colour bomb's cube grows and shrinks in x and y about (x, y, z).
void SetBombPulseTransform(Device& device, float x, float y, float z);
