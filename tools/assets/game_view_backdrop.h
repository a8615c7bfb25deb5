// The game view's backdrop: the frame around the playfield, the statistics panel and the queue.
#pragma once

#include "assets/image.h"

RgbaImage GameViewBackdropTexture();
