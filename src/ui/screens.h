// The full-view screens: loading, main menu, options and best score.
#pragma once

class Device;

// Each clears the screen, sets the view-area viewport and draws its backdrop on the view quad;
// the menu adds its four items, the best-score screen the date of the record and the score.
void DrawLoadingScreen(Device& device);
void DrawMenuScreen(Device& device);
void DrawOptionsScreen(Device& device);
void DrawBestScoreScreen(Device& device);
