// The game's window between full screen and a window.
#pragma once

// Puts the window in full screen at the desktop size, or in a window, with the cursor to match.
void SwitchWindowMode(bool fullScreen);

// Alt+Enter: switches the window, then tells the game its device was reset (lost, then reset),
// as a change of presentation does. The picture keeps its size and is scaled into the window.
void ToggleFullScreen();

// The cursor as the game set it for full screen; in a window it is the desktop's, as usual.
void ApplyCursorSettings();
