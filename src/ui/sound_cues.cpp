// When the game sounds: happenings in play and in the menu mapped to their effects.
#include "ui/sound_cues.h"

#include <algorithm>
#include <cstring>

#include "rules/game_events.h"
#include "rules/game_state.h"
#include "rules/movement.h"
#include "rules/player_settings.h"
#include "store/best_score.h"

namespace {

// Set at the end of a game, cleared by the first record it sets: one fanfare per game even
// when a clearing still under way raises the record again.
bool FanfareDue = false;

constexpr SoundEffect RowsEffects[] = {SoundEffect::OneRowFull, SoundEffect::TwoRowsFull,
                                       SoundEffect::ThreeRowsFull, SoundEffect::FourRowsFull};

SoundEffect RowsEffect(int32_t rows) {
    return RowsEffects[std::clamp(rows, 1, 4) - 1];
}

SoundEffect SquareEffect(int32_t side) {
    if (side >= 8) {
        return SoundEffect::LargeSquare;
    }
    return side >= 5 ? SoundEffect::MediumSquare : SoundEffect::SmallSquare;
}

// A copy of where the falling piece stands and how it is turned.
struct PiecePose {
    int32_t column;
    int32_t shape[3][3];
};

PiecePose PoseOf(const Piece& piece) {
    PiecePose pose{.column = piece.Column, .shape = {}};
    std::memcpy(pose.shape, piece.Shape, sizeof pose.shape);
    return pose;
}

bool SamePose(const PiecePose& pose, const Piece& piece) {
    return pose.column == piece.Column &&
           std::memcmp(pose.shape, piece.Shape, sizeof pose.shape) == 0;
}

}  // namespace

void PlayCue(SoundEffect effect) {
    PlaySoundEffect(effect, PlayerSettings.EffectsVolumePercent);
}

void SoundGameEvent(const GameEvent& event) {
    if ((GameState.GameFlags & MenuShown) != 0) {
        return;
    }
    switch (event.kind) {
        case GameEventKind::PieceLanded:
        case GameEventKind::DrillSettled:
            PlayCue(SoundEffect::PieceLanded);
            break;
        case GameEventKind::RowsStartClearing:
            PlayCue(RowsEffect(event.count));
            break;
        case GameEventKind::SquaresStartClearing:
            PlayCue(SquareEffect(event.count));
            break;
        case GameEventKind::DrillDugCube:
            PlayCue(SoundEffect::DrillBored);
            break;
        case GameEventKind::PaintLanded:
            PlayCue(SoundEffect::PaintLanded);
            break;
        case GameEventKind::ColourBombDetonated:
            PlayCue(SoundEffect::ColourBombBurst);
            break;
        case GameEventKind::LevelRose:
            PlayCue(SoundEffect::LevelRose);
            break;
        case GameEventKind::PieceSteppedSideways:
            PlayCue(SoundEffect::PieceMoved);
            break;
        case GameEventKind::GameEnded:
            PlayCue(SoundEffect::GameEnded);
            FanfareDue = true;
            break;
        // The removals follow their flagging, already heard, by the clear delay.
        case GameEventKind::RowsRemoved:
        case GameEventKind::SquaresRemoved:
            break;
    }
}

void UpdateBestScoreWithFanfare(int32_t score) {
    if (UpdateBestScore(score) && FanfareDue && (GameState.GameFlags & MenuShown) == 0) {
        FanfareDue = false;
        PlayCue(SoundEffect::NewBestScore);
    }
}

void TurnPieceWithCue() {
    const PiecePose before = PoseOf(GameState.CurrentPiece);
    RotatePiece();
    if (!SamePose(before, GameState.CurrentPiece)) {
        PlayCue(SoundEffect::PieceTurned);
    }
}

void ResetSoundCuesToStart() {
    FanfareDue = false;
}
