// The audio output the music and the sound effects share: opened once, closed when the last of
// their objects goes.
#pragma once

// Every music and effect object holds the output from its creation to its release. When the
// last holder lets go, an open output is closed, so a later engine starts afresh.
void HoldAudioOutput();
void LetGoOfAudioOutput();

// Opens audio (44.1 kHz, 16-bit, stereo) with its effect channels, once. False when there is no
// audio device; that is said once on stderr and everything stays silent. Until every holder has
// let go, later calls give the first answer.
bool OpenAudioOutput();
// Names the General MIDI soundfont, then opens audio. False when either is missing, each said
// once on stderr. Without a soundfont the device is not opened here: the effects open it.
bool OpenMusicOutput();
bool AudioOutputIsOpen();
// True when the music can sound: audio is open and the soundfont named.
bool MusicOutputIsOpen();
