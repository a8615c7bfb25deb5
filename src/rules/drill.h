// The Drill: moves that pass through cubes, the digging of every cell its cube enters, and the
// settling of the dug path when it leaves the field.
#pragma once

// The Drill's share of each timer procedure, run while it is CurrentPiece.
void DrillFastDropStep();
void DrillGravityStep();
void DrillRepeatLeftStep();
void DrillRepeatRightStep();

// Spreads the dug marks through the runs of empty cells that hold them, then closes them up.
void SettleDrillPath();

// Every cell with CellHit 1, from the top down, takes the column above it one row down; the
// top cell empties and the hit mark goes.
void CloseUpHitCells();
