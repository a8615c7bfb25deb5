// The menu's work on each fast-drop tick while the menu is shown.
#pragma once

// The menu branch of the fast-drop timer: chooses the selected item or moves the selection, and
// steps the options picture.
void MenuFastDropTick();
