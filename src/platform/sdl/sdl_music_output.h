// The audio output the music objects share: opened once, closed when the last of them goes.
#pragma once

// Every music object holds the output from its creation to its release. When the last holder
// lets go, an open output is closed, so a later engine starts afresh.
void HoldMusicOutput();
void LetGoOfMusicOutput();

// Names the General MIDI soundfont and opens audio (44.1 kHz, 16-bit, stereo), once. False when
// there is no soundfont or no audio device; that is said once on stderr and the music stays
// silent. Until every holder has let go, later calls give the first answer.
bool OpenMusicOutput();
bool MusicOutputIsOpen();
