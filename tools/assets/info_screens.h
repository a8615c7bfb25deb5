// The pictures of the screens reached from the menu, and the loading screen.
#pragma once

#include "assets/image.h"

// The options screen's pages, which Left and Right step between: the keys, scoring, and the
// settings, whose rows the game writes over the strips this picture leaves for them.
RgbaImage HowToPlayPageTexture();
RgbaImage ScoringPageTexture();
RgbaImage SettingsPageTexture();

// Where the settings page's rows lie, in layout units (screen_style.h); the game's drawing of
// the page places its text by the same figures.
inline constexpr int SettingsRowCount = 6;
inline constexpr double SettingsFirstRowMiddle = 330, SettingsRowPitch = 105;
inline constexpr double SettingsRowHeight = 84;
inline constexpr double SettingsRowLeft = 230, SettingsRowRight = 1370;

// The game writes the date of the record at the left and the score at the right of the
// middle of the view; this backdrop leaves that band clear and labels both.
RgbaImage BestScoreBackdropTexture();

RgbaImage LoadingScreenTexture();
