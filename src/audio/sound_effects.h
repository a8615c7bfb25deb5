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
static_assert(static_cast<int32_t>(SoundEffect::ScreenClosed) + 1 == SoundEffectCount);

// The folder of the effects, relative to the working directory (a backslash separates folders,
// as in every game file name), and each effect's file in it, one row per effect in its order.
inline constexpr const char* SoundEffectFolder = "Sounds\\";
struct SoundEffectFile {
    SoundEffect effect;
    const char* name;
};
inline constexpr SoundEffectFile SoundEffectFiles[SoundEffectCount] = {
    {SoundEffect::PieceMoved, "move.wav"},
    {SoundEffect::PieceTurned, "turn.wav"},
    {SoundEffect::PieceLanded, "land.wav"},
    {SoundEffect::FastDropStarted, "fast_drop.wav"},
    {SoundEffect::OneRowFull, "rows_1.wav"},
    {SoundEffect::TwoRowsFull, "rows_2.wav"},
    {SoundEffect::ThreeRowsFull, "rows_3.wav"},
    {SoundEffect::FourRowsFull, "rows_4.wav"},
    {SoundEffect::SmallSquare, "square_small.wav"},
    {SoundEffect::MediumSquare, "square_medium.wav"},
    {SoundEffect::LargeSquare, "square_large.wav"},
    {SoundEffect::DrillBored, "drill.wav"},
    {SoundEffect::PaintLanded, "paint.wav"},
    {SoundEffect::ColourBombBurst, "colour_bomb.wav"},
    {SoundEffect::LevelRose, "level_up.wav"},
    {SoundEffect::GameEnded, "game_over.wav"},
    {SoundEffect::NewBestScore, "new_best.wav"},
    {SoundEffect::MenuSelectionMoved, "menu_move.wav"},
    {SoundEffect::MenuItemChosen, "menu_choose.wav"},
    {SoundEffect::ScreenClosed, "menu_close.wav"},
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
