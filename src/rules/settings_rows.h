// The settings page's rows: the name each has on the page and in the settings file, and the
// values Enter steps through. The page, the settings file and their tests all read this table.
#pragma once

#include <cstdint>
#include <span>

struct SettingChoice {
    int32_t value;       // as PlayerSettings holds it; 1 and 0 for a switch
    const char* shown;   // on the page
    const char* stored;  // in the settings file
};

struct SettingRow {
    const char* label;                       // on the page
    const char* storedName;                  // in the settings file
    std::span<const SettingChoice> choices;  // in the order Enter steps through them
    int32_t (*read)();                       // the value PlayerSettings holds
    void (*write)(int32_t value);            // only ever one of the choices' values
};

// The rows, top to bottom.
inline constexpr int32_t MusicVolumeRow = 0;
inline constexpr int32_t EffectsVolumeRow = 1;
inline constexpr int32_t KeyRepeatDelayRow = 2;
inline constexpr int32_t FullScreenRow = 3;
inline constexpr int32_t FrameRateRow = 4;
inline constexpr int32_t LandingShadowRow = 5;
inline constexpr int32_t SettingRowCount = 6;

extern const SettingRow SettingRows[SettingRowCount];

// The index of the row's choice that PlayerSettings holds. PlayerSettings only ever holds one of
// the choices (its defaults are among them); the first is taken should it hold none.
int32_t CurrentChoice(const SettingRow& row);
// Enter on a row: the next choice, and after the last the first again.
void StepSetting(const SettingRow& row);
