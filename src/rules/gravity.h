// The landing of an ordinary piece: its cubes fixed, the next piece out, the scans, game over.
#pragma once

// Called from GravityTimer's procedure when an ordinary piece cannot fall.
void LandPiece();
