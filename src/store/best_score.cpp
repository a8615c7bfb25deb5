// The best-score file: the update at game over and the read for the best-score screen.
#include "store/best_score.h"

#include <cstdio>
#include <string>

#include "rules/game_state.h"
#include "store/stored_number.h"
#include "store/text_file.h"

int32_t BestScoreShown = 0;

namespace {

void Say(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", BestScoreFile, problem.c_str());
}

// The update runs on every main-loop pass while the game is over: each problem it meets is said
// once, and again only after an update went well or a different problem came up.
std::string UpdateProblemSaid;

void SayUpdateProblem(const std::string& problem) {
    if (problem == UpdateProblemSaid) return;
    UpdateProblemSaid = problem;
    Say(problem);
}

}  // namespace

void ResetBestScoreToStart() {
    BestScoreShown = 0;
    UpdateProblemSaid.clear();
}

void UpdateBestScore() {
    std::string text, error;
    int32_t stored = 0;
    switch (ReadTextFileStart(BestScoreFile, text, error)) {
        case TextFileRead::Failed:
            // A record that cannot be read might still be there: never write over it.
            SayUpdateProblem(error + "; the best score is not updated");
            return;
        case TextFileRead::Missing:
            break;
        case TextFileRead::Read:
            if (!ParseStoredNumber(text.c_str(), stored)) {
                SayUpdateProblem("holds no number; taken as 0");
            }
            break;
    }
    // Written only when beaten, so the file's last-write time stays the date of the record.
    if (stored >= GameState.Score) return;
    if (!ReplaceTextFile(BestScoreFile, FormatStoredNumber(GameState.Score), error)) {
        SayUpdateProblem(error + "; the new best score " + std::to_string(GameState.Score) +
                         " is not kept");
        return;
    }
    UpdateProblemSaid.clear();
}

void ReadBestScore() {
    std::string text, error;
    switch (ReadTextFileStart(BestScoreFile, text, error)) {
        case TextFileRead::Failed:
            Say(error);
            return;
        case TextFileRead::Missing:
            Say("not found; no best score yet");
            return;
        case TextFileRead::Read:
            if (!ParseStoredNumber(text.c_str(), BestScoreShown)) Say("holds no number");
            return;
    }
}
