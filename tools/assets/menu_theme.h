// The menu's music: an original piece for General MIDI, composed here and written as a MIDI file.
#pragma once

#include <cstdint>
#include <vector>

// A calm piece in D major at 90 beats a minute, 24 bars (64 seconds) in three sections: the
// theme on vibraphone, a bridge on flute, the theme again. It ends on the dominant with a soft
// drum turnaround, so that its endless repeat flows back into the first bar without a seam.
std::vector<uint8_t> MenuThemeMidiFile();
