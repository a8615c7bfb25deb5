// The main menu's pictures: the backdrop with the title, and the four items in two states.
#pragma once

#include "assets/image.h"

inline constexpr int MenuItemCount = 4;
// The item quads are about four times wider than high.
inline constexpr int MenuItemWidth = 512, MenuItemHeight = 128;

RgbaImage MenuBackdropTexture();
// Item 0..3 ("New game", "Best score", "Options", "Quit"), as shown when not selected or
// selected; everything around the item is transparent.
RgbaImage MenuItemTexture(int item, bool selected);
