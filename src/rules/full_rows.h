// Full rows: their detection after a landing and their removal.
#pragma once

// Flags and counts every full row, one still flagged included, and (re)starts the row clearing.
void DetectFullRows();

// Removes every row full now, flagged or not; scores their letters times the flagged rows.
void RemoveFullRows();
