// The side panel's statistics: score, rows, squares, pieces and the level.
#pragma once

class Device;

// Draws each statistic into its bar of the game view's backdrop, in whatever viewport is set.
void DrawPanelStats(Device& device);
