// A player who presses, holds and releases keys, waits, and leaves the window at random, and
// steers the falling piece to where it lands best.
#include "random_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "piece_placement.h"
#include "platform/keys.h"
#include "rules/game_state.h"

namespace {

struct WeightedKey {
    uint32_t key;
    uint32_t weight;
};

// A key the game has no use for.
constexpr uint32_t KeyA = 0x41;

// Down is held most, so that stacks grow and games end; the rest move, turn, pause and leave.
constexpr WeightedKey PlayKeys[] = {
    {KeyLeftArrow, 14}, {KeyRightArrow, 14}, {KeyUpArrow, 12}, {KeyDownArrow, 25}, {KeyP, 4},
    {KeyEscape, 5},     {KeyR, 3},           {KeyEnter, 3},    {KeyA, 2},
};
// Mostly up to New game and into it, at times down to the other items, and out of them with Esc.
constexpr WeightedKey MenuKeys[] = {
    {KeyUpArrow, 30},   {KeyDownArrow, 12}, {KeyEnter, 25}, {KeyEscape, 15}, {KeyLeftArrow, 5},
    {KeyRightArrow, 5}, {KeyR, 4},          {KeyP, 2},      {KeyA, 2},
};
constexpr WeightedKey PausedKeys[] = {
    {KeyP, 60},         {KeyEscape, 20},   {KeyLeftArrow, 5},
    {KeyRightArrow, 5}, {KeyDownArrow, 5}, {KeyA, 5},
};
constexpr WeightedKey GameOverKeys[] = {
    {KeyR, 50},
    {KeyEscape, 30},
    {KeyDownArrow, 10},
    {KeyA, 10},
};

}  // namespace

std::string ScriptLine(const PlayStep& step) {
    char line[32];
    switch (step.kind) {
        case PlayStep::KeyDown:
            std::snprintf(line, sizeof line, "key down 0x%02X", step.value);
            return line;
        case PlayStep::KeyUp:
            std::snprintf(line, sizeof line, "key up 0x%02X", step.value);
            return line;
        case PlayStep::Wait:
            return "wait " + std::to_string(step.value);
        case PlayStep::Frames:
            return "frames " + std::to_string(step.value);
        case PlayStep::Deactivate:
            return "deactivate";
        case PlayStep::Activate:
            return "activate";
        case PlayStep::Close:
            return "close";
    }
    return "";
}

uint32_t RandomPlayer::KeyFor(uint32_t gameFlags) {
    std::span<const WeightedKey> keys = PlayKeys;
    if ((gameFlags & MenuShown) != 0) {
        keys = MenuKeys;
    } else if ((gameFlags & GameOver) != 0) {
        keys = GameOverKeys;
    } else if ((gameFlags & Paused) != 0) {
        keys = PausedKeys;
    }
    uint32_t total = 0;
    for (const WeightedKey& k : keys) {
        total += k.weight;
    }
    uint32_t pick = Below(total);
    for (const WeightedKey& k : keys) {
        if (pick < k.weight) {
            return k.key;
        }
        pick -= k.weight;
    }
    return keys.back().key;
}

// Mostly a few timer ticks, sometimes a piece's fall, now and then long enough for clearings,
// level rises and games to end unwatched. A careful player never looks away for long: a long
// wait with Down held piles the pieces up where they come in.
uint32_t RandomPlayer::WaitLength() {
    const uint32_t kind = Below(10);
    if (careful_) {
        return 1 + Below(kind < 9 ? 120 : 400);
    }
    if (kind < 6) {
        return 1 + Below(120);
    }
    if (kind < 9) {
        return 120 + Below(600);
    }
    return 700 + Below(3300);
}

bool RandomPlayer::Held(uint32_t key) const {
    return std::find(held_.begin(), held_.end(), key) != held_.end();
}

PlayStep RandomPlayer::Press(uint32_t key) {
    // A key already held goes down again, as the keyboard repeats it.
    if (!Held(key)) {
        held_.push_back(key);
    }
    return {PlayStep::KeyDown, key};
}

PlayStep RandomPlayer::Release(uint32_t key) {
    held_.erase(std::remove(held_.begin(), held_.end(), key), held_.end());
    return {PlayStep::KeyUp, key};
}

// Left or Right held until the piece is over the column where it lands best, then Down held until
// it lands.
bool RandomPlayer::SteerPiece(PlayStep& step) {
    const uint32_t flags = GameState.GameFlags;
    const Piece& piece = GameState.CurrentPiece;
    if ((flags & (MenuShown | Paused | GameOver)) != 0 || (flags & Started) == 0 ||
        piece.PieceKind != Ordinary) {
        return false;
    }
    const int32_t target = BestDropColumn(piece);
    if (piece.Column != target) {
        // With both arrows held neither repeats; with Down held the piece would land first.
        const uint32_t toward = piece.Column > target ? KeyLeftArrow : KeyRightArrow;
        const uint32_t away = toward == KeyLeftArrow ? KeyRightArrow : KeyLeftArrow;
        if (Held(away) || Held(KeyDownArrow)) {
            step = Release(Held(KeyDownArrow) ? KeyDownArrow : away);
        } else if (!Held(toward)) {
            step = Press(toward);
        } else {
            // About as long as the repeat takes to get there.
            const uint32_t columns = static_cast<uint32_t>(std::abs(piece.Column - target));
            step = {PlayStep::Wait, 10 + 40 * columns};
        }
    } else if (Held(KeyLeftArrow) || Held(KeyRightArrow)) {
        step = Release(Held(KeyLeftArrow) ? KeyLeftArrow : KeyRightArrow);
    } else if (!Held(KeyDownArrow)) {
        step = Press(KeyDownArrow);
    } else {
        step = {PlayStep::Wait, 1 + Below(400)};
    }
    return true;
}

PlayStep RandomPlayer::NextStep() {
    PlayStep steered{PlayStep::Wait};
    if (Below(10) < (careful_ ? 9u : 3u) && SteerPiece(steered)) {
        return steered;
    }
    const uint32_t roll = Below(100);
    if (roll < 35) {
        return {PlayStep::Wait, WaitLength()};
    }
    if (roll < 60) {
        return Press(KeyFor(GameState.GameFlags));
    }
    if (roll < 80) {
        // Now and then a key goes up that was never down.
        if (held_.empty() || Below(10) == 0) {
            return Release(KeyFor(GameState.GameFlags));
        }
        return Release(held_[Below(static_cast<uint32_t>(held_.size()))]);
    }
    if (roll < 98) {
        return {PlayStep::Frames, 1 + Below(3)};
    }
    active_ = !active_;
    return {active_ ? PlayStep::Activate : PlayStep::Deactivate};
}
