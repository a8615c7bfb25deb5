// When the game sounds: the effect each happening in play and in the menu asks for, at the
// player's effects volume.
#pragma once

#include <cstdint>

#include "audio/sound_effects.h"

struct GameEvent;

// Plays `effect` at the player's effects volume.
void PlayCue(SoundEffect effect);

// The rules' events, set as their hook: each asks for its effect once. The game that plays on
// under the menu stays silent.
void SoundGameEvent(const GameEvent& event);

// The best-score update of each pass while the game is over, with the fanfare the first time in
// a game that it sets a new record.
void UpdateBestScoreWithFanfare(int32_t score);

// The quarter turn of the falling piece, heard when the piece turned.
void TurnPieceWithCue();

// Back to program start: no record set in the game under way.
void ResetSoundCuesToStart();
