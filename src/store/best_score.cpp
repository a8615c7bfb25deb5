// The best-score file: the update at game over and the read for the best-score screen.
#include "store/best_score.h"

#include <cstdio>
#include <set>
#include <string>

#include "store/folder_lock.h"
#include "store/stored_number.h"
#include "store/text_file.h"

namespace {

void Say(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", BestScoreFile, problem.c_str());
}

// The update runs on every main-loop pass while the game is over: each problem it meets is said
// once, and again only after an update went well. A pass can meet two (a record without a number
// that cannot be replaced either), so all of them are remembered, not only the last.
std::set<std::string> UpdateProblemsSaid;

void SayUpdateProblem(const std::string& problem) {
    if (UpdateProblemsSaid.insert(problem).second) {
        Say(problem);
    }
}

// The number stored in the record for the update, 0 when there is no file or no number in it.
// False when a file is there that cannot be read: it might be a record, and is never written over.
bool ReadStoredForUpdate(int32_t& stored) {
    std::string text, error;
    stored = 0;
    switch (ReadTextFileStart(BestScoreFile, text, error)) {
        case TextFileRead::Failed:
            SayUpdateProblem(error + "; the best score is not updated");
            return false;
        case TextFileRead::Missing:
            return true;
        case TextFileRead::Read:
            if (!ParseStoredNumber(text.c_str(), stored)) {
                SayUpdateProblem("holds no number; taken as 0");
            }
            return true;
    }
    return false;
}

}  // namespace

void ResetBestScoreToStart() {
    UpdateProblemsSaid.clear();
}

bool UpdateBestScore(int32_t score) {
    int32_t stored = 0;
    // Most passes find the record at `score` or above and end here, without taking the lock.
    if (!ReadStoredForUpdate(stored) || stored >= score) {
        return false;
    }
    const FolderLock lock(BestScoreFile);
    if (lock.Busy()) {
        SayUpdateProblem("is being written by another program; trying again");
        return false;
    }
    // Another copy of the game may have set a higher record since the read above.
    if (!ReadStoredForUpdate(stored) || stored >= score) {
        return false;
    }
    std::string error;
    if (!ReplaceTextFile(BestScoreFile, FormatStoredNumber(score), error)) {
        SayUpdateProblem(error + "; the new best score " + std::to_string(score) + " is not kept");
        return false;
    }
    UpdateProblemsSaid.clear();
    return true;
}

std::optional<int32_t> RecordToBeat() {
    std::string text, error;
    int32_t stored = 0;
    switch (ReadTextFileStart(BestScoreFile, text, error)) {
        case TextFileRead::Failed:
            return std::nullopt;
        case TextFileRead::Missing:
            return 0;
        case TextFileRead::Read:
            return ParseStoredNumber(text.c_str(), stored) ? stored : 0;
    }
    return std::nullopt;
}

void ReadBestScore(int32_t& shown) {
    std::string text, error;
    switch (ReadTextFileStart(BestScoreFile, text, error)) {
        case TextFileRead::Failed:
            Say(error);
            return;
        case TextFileRead::Missing:
            Say("not found; no best score yet");
            return;
        case TextFileRead::Read:
            if (!ParseStoredNumber(text.c_str(), shown)) {
                Say("holds no number");
            }
            return;
    }
}

std::optional<LocalDateTime> BestScoreDate() {
    return FileLocalWriteTime(BestScoreFile);
}
