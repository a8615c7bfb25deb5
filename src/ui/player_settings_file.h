// The player's settings between PlayerSettings and the settings file.
#pragma once

// Reads the settings file into PlayerSettings. A missing or unreadable file, and each entry
// that is missing, unknown or holds no value of its row, leaves the defaults in place and is
// said in one line on stderr naming the file; the game goes on in every case.
void LoadPlayerSettings();
// Writes PlayerSettings whole to the settings file. A failure is said once, until a write goes
// well again; the game goes on with the settings it has.
void SavePlayerSettings();
// Back to program start: no problem said yet.
void ResetPlayerSettingsFileToStart();
