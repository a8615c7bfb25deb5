// The settings page's rows and the values each steps through.
#include "rules/settings_rows.h"

#include "rules/player_settings.h"

namespace {

// Enter follows the order listed here. From the default 100, the last entry, it goes to 0.
constexpr SettingChoice VolumeChoices[] = {
    {0, "off", "0"},    {25, "25 %", "25"},    {50, "50 %", "50"},
    {75, "75 %", "75"}, {100, "100 %", "100"},
};
// With 0 the repeat timer is armed at the repeat interval from the press on, with no delay before
// it.
constexpr SettingChoice RepeatDelayChoices[] = {
    {0, "classic", "classic"},
    {100, "100 ms", "100"},
    {150, "150 ms", "150"},
    {200, "200 ms", "200"},
};
constexpr SettingChoice ScreenChoices[] = {
    {1, "full screen", "full-screen"},
    {0, "window", "window"},
};
constexpr SettingChoice ShownChoices[] = {
    {1, "shown", "shown"},
    {0, "hidden", "hidden"},
};
// The same pairs as ShownChoices in the other order, so that each switch lists its default first.
constexpr SettingChoice HiddenFirstChoices[] = {
    {0, "hidden", "hidden"},
    {1, "shown", "shown"},
};

int32_t AsValue(bool on) {
    return on ? 1 : 0;
}

}  // namespace

// The order must match the row constants in the header, which index this table. The lambdas
// capture nothing, so they convert to plain function pointers, and they look at PlayerSettings on
// each call, so a reset shows at once.
const SettingRow SettingRows[SettingRowCount] = {
    {"Music volume", "music_volume", VolumeChoices,
     [] { return PlayerSettings.MusicVolumePercent; },
     [](int32_t value) { PlayerSettings.MusicVolumePercent = value; }},
    {"Effects volume", "effects_volume", VolumeChoices,
     [] { return PlayerSettings.EffectsVolumePercent; },
     [](int32_t value) { PlayerSettings.EffectsVolumePercent = value; }},
    {"Key repeat delay", "key_repeat_delay", RepeatDelayChoices,
     [] { return PlayerSettings.KeyRepeatDelayMs; },
     [](int32_t value) { PlayerSettings.KeyRepeatDelayMs = value; }},
    {"Screen", "screen", ScreenChoices, [] { return AsValue(PlayerSettings.FullScreen); },
     [](int32_t value) { PlayerSettings.FullScreen = value != 0; }},
    {"Frame rate", "frame_rate", ShownChoices,
     [] { return AsValue(PlayerSettings.FrameRateShown); },
     [](int32_t value) { PlayerSettings.FrameRateShown = value != 0; }},
    {"Landing shadow", "landing_shadow", HiddenFirstChoices,
     [] { return AsValue(PlayerSettings.LandingShadowShown); },
     [](int32_t value) { PlayerSettings.LandingShadowShown = value != 0; }},
};

int32_t CurrentChoice(const SettingRow& row) {
    const int32_t value = row.read();
    for (size_t choice = 0; choice < row.choices.size(); ++choice) {
        if (row.choices[choice].value == value) {
            return static_cast<int32_t>(choice);
        }
    }
    // A volume of 60, for example, would count as the first choice, 0, and the next step would
    // write 25.
    return 0;
}

void StepSetting(const SettingRow& row) {
    // The remainder wraps the last choice to the first: a delay of 200 ms is choice 3 of 4, and (3
    // + 1) % 4 gives 0, the classic entry.
    const size_t next = (static_cast<size_t>(CurrentChoice(row)) + 1) % row.choices.size();
    row.write(row.choices[next].value);
}
