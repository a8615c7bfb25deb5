// What the best-score tests share: a fresh game folder with an empty Data folder, and looks at
// the files in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/best_score.h"
#include "support/game_folder.h"

inline std::string Content(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Everything in Data but the record.
inline std::vector<std::string> OtherFilesInData() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("Data")) {
        if (entry.path() != BestScoreFile) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

// What the best-score screen shows, read as the menu reads it when the screen opens.
inline int32_t ShownScore = 0;

// Each test runs in a fresh folder of its own, holding an empty Data folder.
class BestScoreFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory("Data");
        ResetBestScoreToStart();
        ShownScore = 0;
    }

    // What UpdateBestScore said on stderr, run `times` times at game over with `score`.
    static std::string Update(int32_t score, int times = 1) {
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < times; ++i) {
            UpdateBestScore(score);
        }
        return ::testing::internal::GetCapturedStderr();
    }

    // What ReadBestScore said on stderr.
    static std::string Read() {
        ::testing::internal::CaptureStderr();
        ReadBestScore(ShownScore);
        return ::testing::internal::GetCapturedStderr();
    }

    TemporaryWorkingFolder folder_;
};
