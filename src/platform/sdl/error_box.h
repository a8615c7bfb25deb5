// The framework's error box, which a request to end the game ends as well.
#pragma once

#include <SDL_video.h>

// Shows `text` in an error box captioned `caption` over `window` (may be null) and waits until
// the player dismisses it. SIGTERM or SIGINT meanwhile end the game at once, with the status a
// dismissed box leads to (1), and take the box with it.
void ShowErrorBox(const char* caption, const char* text, SDL_Window* window);
