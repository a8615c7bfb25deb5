// The dump: the game's state as one line of JSON.
#include "state_dump.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/timer_table.h"
#include "render/playfield_drawing.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/menu_state.h"

namespace {

// Builds one line of JSON by appending to a single string, with no tree in between. `DumpState`
// creates the writer and passes it by reference to the helpers, each of which appends one complete
// value, so a key must be written just before a helper is called inside an object. The writer only
// places commas, from one flag; matching brackets and valid nesting are up to the callers.
class JsonLine {
  public:
    // The key is copied without escaping, so it must hold no quotes, backslashes or control
    // characters.
    JsonLine& Key(const char* key) {
        Separate();
        text_ += '"';
        text_ += key;
        text_ += "\": ";
        fresh_ = true;
        return *this;
    }
    // Narrow integers, character types included, widen to int64_t here and so print as numbers.
    JsonLine& Value(int64_t value) {
        Separate();
        text_ += std::to_string(value);
        return *this;
    }
    // Written without quotes: for true, false, null and numbers already formatted as text.
    JsonLine& Literal(const char* literal) {
        Separate();
        text_ += literal;
        return *this;
    }
    JsonLine& Open(char bracket) {
        Separate();
        text_ += bracket;
        fresh_ = true;
        return *this;
    }
    // Clearing `fresh_` matters after an empty array or object, where it is still set from `Open`:
    // the next element would otherwise lose its comma.
    JsonLine& Close(char bracket) {
        text_ += bracket;
        fresh_ = false;
        return *this;
    }
    const std::string& Text() const { return text_; }

  private:
    // A comma before every element but the first of an object or array, and none after a key.
    void Separate() {
        if (!fresh_) {
            text_ += ", ";
        }
        fresh_ = false;
    }

    std::string text_;
    bool fresh_ = true;
};

// The length is deduced from the array itself, so a resized array needs no change here.
template <typename T, size_t N>
void Array(JsonLine& json, const T (&values)[N]) {
    json.Open('[');
    for (const T& value : values) {
        json.Value(value);
    }
    json.Close(']');
}

template <typename T, size_t Rows, size_t Columns>
void Plane(JsonLine& json, const T (&rows)[Rows][Columns]) {
    json.Open('[');
    // The reference keeps each row an array; plain `auto` would decay it to a pointer and `Array`
    // could not deduce its length.
    for (const auto& row : rows) {
        Array(json, row);
    }
    json.Close(']');
}

void DumpPiece(JsonLine& json, const Piece& piece) {
    json.Open('{').Key("row").Value(piece.Row).Key("column").Value(piece.Column);
    json.Key("shape");
    Plane(json, piece.Shape);
    json.Key("colour").Value(piece.Colour);
    // Letters mean nothing outside the shape and on bonus pieces: shown as -1 there.
    json.Key("letters").Open('[');
    // Not passed to `Plane`, since each letter depends on the shape cell at the same position.
    for (int32_t i = 0; i < 3; ++i) {
        json.Open('[');
        for (int32_t j = 0; j < 3; ++j) {
            const bool meaningful = piece.PieceKind == Ordinary && piece.Shape[i][j] != 0;
            json.Value(meaningful ? piece.Letters[i][j] : -1);
        }
        json.Close(']');
    }
    json.Close(']');
    json.Key("kind").Value(piece.PieceKind).Close('}');
}

void DumpTimers(JsonLine& json) {
    json.Open('[');
    // The position in the array is the timer id, so unarmed slots must still be written: with only
    // timer 2 armed at 50, the result starts [null, null, 50, null.
    for (int32_t id = 0; id < 8; ++id) {
        const TimerSlot* slot = GameTimers().Slot(id);
        if (slot->armed) {
            json.Value(slot->requestedInterval);
        } else {
            json.Literal("null");
        }
    }
    json.Close(']');
}

std::string FloatText(float value) {
    // Nine significant digits read back as the same single-precision value.
    char text[32];
    // 0.1f, for example, becomes 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

std::string DumpState(int64_t iteration, bool ended, const ReplayMusicCounts& music) {
    const GameStateRecord& s = GameState;
    const PlayfieldPlanes& field = s.Playfield;
    JsonLine json;
    json.Open('{');
    json.Key("iteration").Value(iteration);
    json.Key("time").Value(Milliseconds());
    json.Key("ended").Literal(ended ? "true" : "false");
    json.Key("flags").Value(s.GameFlags).Key("input").Value(s.InputFlags);
    json.Key("score").Value(s.Score).Key("level").Value(s.Level);
    json.Key("bonusLevel").Value(s.BonusLevel);
    json.Key("piecesPlaced").Value(s.PiecesPlaced).Key("rowsCleared").Value(s.RowsCleared);
    json.Key("squareClears").Value(s.SquareClears);
    json.Key("effectStart").Value(s.EffectStartTime);
    json.Key("background").Value(s.BackgroundIndex);
    json.Key("piece");
    DumpPiece(json, s.CurrentPiece);
    json.Key("queue").Open('[');
    for (const Piece& piece : s.PreviewQueue.Slots) {
        DumpPiece(json, piece);
    }
    json.Close(']');
    json.Key("occupied");
    Plane(json, field.Occupied);
    json.Key("rowFull");
    Array(json, field.RowFull);
    json.Key("colour");
    Plane(json, field.CellColour);
    json.Key("letter");
    Plane(json, field.CellLetter);
    json.Key("mark");
    Plane(json, field.CellMark);
    json.Key("hit");
    Plane(json, field.CellHit);
    json.Key("timers");
    DumpTimers(json);
    json.Key("music").Open('{').Key("plays").Value(music.plays).Key("stops").Value(music.stops);
    json.Key("playing").Literal(music.playing ? "true" : "false").Close('}');
    json.Key("menu").Open('{').Key("selected").Value(SelectedMenuItem).Key("items");
    Array(json, MenuItemFlags);
    json.Key("latch").Value(MenuKeyLatch).Key("option").Value(OptionValue).Close('}');
    json.Key("bestShown").Value(BestScoreShown);
    // `Value` would cut the fraction off, hence text through `Literal`. The temporary string lives
    // until the end of the statement, and `Literal` has copied it by then.
    json.Key("camera").Open('{').Key("x").Literal(FloatText(CameraX()).c_str());
    json.Key("sway").Value(SwayDirection).Close('}');
    json.Close('}');
    // Returned as a copy, because the writer's own string ends with this function. No newline is
    // added.
    return json.Text();
}
