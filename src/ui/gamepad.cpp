// The gamepad's keys as the keyboard's, by the screen shown when each press begins.
#include "ui/gamepad.h"

#include <iterator>

#include "platform/keys.h"
#include "rules/game_state.h"

namespace {

// Each pad key, the keyboard key it stands for in a game and in the menu, and what its press
// stood for while it is down (0 while it is up).
struct PadKeyRow {
    uint32_t padKey;
    uint32_t inGame;
    uint32_t inMenu;
};
constexpr PadKeyRow PadKeyRows[] = {
    {KeyPadUp, KeyUpArrow, KeyUpArrow},
    {KeyPadDown, KeyDownArrow, KeyDownArrow},
    {KeyPadLeft, KeyLeftArrow, KeyLeftArrow},
    {KeyPadRight, KeyRightArrow, KeyRightArrow},
    {KeyPadSouth, KeyUpArrow, KeyEnter},
    {KeyPadEast, KeyEscape, KeyEscape},
    {KeyPadStart, KeyP, KeyEnter},
};
uint32_t PressedAs[std::size(PadKeyRows)] = {};

// The row of `padKey`, or the row count for a key that is not a pad key.
size_t RowOf(uint32_t padKey) {
    size_t row = 0;
    while (row < std::size(PadKeyRows) && PadKeyRows[row].padKey != padKey) {
        ++row;
    }
    return row;
}

}  // namespace

bool IsPadKey(uint32_t key) {
    return RowOf(key) < std::size(PadKeyRows);
}

uint32_t KeyForPadPress(uint32_t padKey) {
    const size_t row = RowOf(padKey);
    if (row == std::size(PadKeyRows)) {
        return 0;
    }
    const bool inMenu = (GameState.GameFlags & MenuShown) != 0;
    PressedAs[row] = inMenu ? PadKeyRows[row].inMenu : PadKeyRows[row].inGame;
    return PressedAs[row];
}

uint32_t KeyForPadRelease(uint32_t padKey) {
    const size_t row = RowOf(padKey);
    if (row == std::size(PadKeyRows)) {
        return 0;
    }
    const uint32_t key = PressedAs[row];
    PressedAs[row] = 0;
    return key;
}

void ResetGamepadToStart() {
    for (uint32_t& key : PressedAs) {
        key = 0;
    }
}
