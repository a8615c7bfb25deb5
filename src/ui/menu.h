// The menu's work on each fast-drop tick while the menu is shown.
#pragma once

#include <cstdint>

// The menu branch of the fast-drop timer: chooses the selected item or moves the selection,
// turns the options pages one per press of Left or Right, and works the settings page.
void MenuFastDropTick();

// Keys pressed while the menu is shown (their InputFlags bits): the next tick acts on them as on
// held keys even if they are let go before it, so a quick tap is never lost.
void NoteMenuPresses(uint32_t heldBits);
// No press waiting for a tick; part of ResetInputToStart.
void ResetMenuPressesToStart();
