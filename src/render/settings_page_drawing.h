// The settings page's text: each row's name and value over the strip its picture leaves for it.
#pragma once

// The six rows, top to bottom, the name at the left and the value at the right of each strip;
// the chosen row in gold, the others in the pale text colour of the art. Over the page's
// backdrop, which the options screen draws first.
void DrawSettingsRows();
