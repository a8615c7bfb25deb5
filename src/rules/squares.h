// Same-colour squares of side 3 and more: the scan that marks them and their removal.
#pragma once

// Marks every square of the largest side present among unmarked cubes, with its side, and starts
// their clearing; true when it marked any.
bool FindSquares();

// Scores and removes every marked cell, bomb marks included; the cubes above drop into place.
void RemoveMarkedCells();
