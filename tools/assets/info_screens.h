// The pictures of the screens reached from the menu, and the loading screen.
#pragma once

#include "assets/image.h"

// The options screen's two pages, which Left and Right step between: the keys, and scoring.
RgbaImage HowToPlayPageTexture();
RgbaImage ScoringPageTexture();

// The game writes the date of the record at the left and the score at the right of the
// middle of the view; this backdrop leaves that band clear and labels both.
RgbaImage BestScoreBackdropTexture();

RgbaImage LoadingScreenTexture();
