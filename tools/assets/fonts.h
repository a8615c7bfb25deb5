// The typefaces the art is lettered in, found through fontconfig and handed to Cairo.
#pragma once

#include <cairo.h>

enum class Typeface { Regular, Bold };

// Selects the typeface on `cr`, with the antialiasing and (absent) hinting that keep the
// output identical from run to run. Throws, naming the fonts looked for, when none is installed.
void UseTypeface(cairo_t* cr, Typeface typeface);

// Frees the typefaces and the font libraries' caches; drawing text afterwards loads them again.
void ReleaseTypefaces();
