// The collision tests of the falling piece and its quarter turn.
#pragma once

// True when every cube of CurrentPiece could move one cell that way: inside the field and onto
// no fixed cube. They do not move the piece.
bool CanMoveDown();
bool CanMoveLeft();
bool CanMoveRight();

// Turns CurrentPiece a quarter turn clockwise in place, else one column left, else one column
// right; nothing changes if none fits, while paused, or for a single cube.
void RotatePiece();
