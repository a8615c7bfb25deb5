// The game's sound effects: which ones there are, their files, and playing them over the music.
#pragma once

#include <cstdint>

#include "platform/sound_effects.h"

enum class SoundEffect : int32_t {
    PieceMoved,       // a step sideways (quiet: it repeats while an arrow is held)
    PieceTurned,      // a quarter turn
    PieceLanded,      // a piece fixed in the field
    FastDropStarted,  // Down pressed in play
    OneRowFull,       // full rows flagged, brighter the more there are
    TwoRowsFull,
    ThreeRowsFull,
    FourRowsFull,     // four or more
    SmallSquare,      // a square marked, by its side: 3 or 4
    MediumSquare,     // 5 to 7
    LargeSquare,      // 8 and above
    DrillBored,       // the drill went through a cube
    PaintLanded,      // the paint coloured what it fell on
    ColourBombBurst,  // the colour bomb marked its colour
    LevelRose,
    GameEnded,
    NewBestScore,
    MenuSelectionMoved,
    MenuItemChosen,
    ScreenClosed,
};
inline constexpr int32_t SoundEffectCount = 20;

// The folder of the effects, relative to the working directory (a backslash separates folders,
// as in every game file name), and each effect's file in it, by SoundEffect.
inline constexpr const char* SoundEffectFolder = "Sounds\\";
inline constexpr const char* SoundEffectFiles[SoundEffectCount] = {
    "move.wav",         "turn.wav",     "land.wav",      "fast_drop.wav",    "rows_1.wav",
    "rows_2.wav",       "rows_3.wav",   "rows_4.wav",    "square_small.wav", "square_medium.wav",
    "square_large.wav", "drill.wav",    "paint.wav",     "colour_bomb.wav",  "level_up.wav",
    "game_over.wav",    "new_best.wav", "menu_move.wav", "menu_choose.wav",  "menu_close.wav",
};

// The player and the loaded effects, by SoundEffect; null until made, or when an effect could not
// be loaded. Released by ReleaseSoundEffects when the device goes.
extern SoundEffectPlayer* EffectPlayer;
extern SoundSample* EffectSamples[SoundEffectCount];

// Makes the player, opens audio and loads every effect. A file that is missing or damaged is
// named once on stderr and its effect stays silent; without audio all of them do.
void StartSoundEffects();
// Starts `effect` at once at `volumePercent` of its recorded level; nothing at 0 or when it
// could not be loaded.
void PlaySoundEffect(SoundEffect effect, int32_t volumePercent);
// Silences every effect; the music plays on.
void StopSoundEffects();
// Releases the samples, then the player.
void ReleaseSoundEffects();
// Back to program start: no player, no samples. What is still held is left to
// ReleaseSoundEffects.
void ResetSoundEffectsToStart();
