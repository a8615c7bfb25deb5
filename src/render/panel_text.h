// The side panel's statistics: score, rows, squares, pieces and the level.
#pragma once

class Device;

// Draws the statistics from the top left of the screen, in whatever viewport is set.
void DrawPanelStats(Device& device);
