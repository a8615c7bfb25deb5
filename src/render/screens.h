// The full-view screens: loading, main menu, options and best score.
#pragma once

#include <optional>

#include "platform/file_time.h"

class Device;

// The local date and time of the record's last write, asked on every frame of the best-score
// screen, so that a new record and the time zone set now both show; set by the shell. No hook,
// or no answer, leaves the date line out.
extern std::optional<LocalDateTime> (*RecordDateHook)();

// Each clears the screen, sets the view-area viewport and draws its backdrop on the view quad;
// the menu adds its four items, the settings page its rows, the best-score screen the date of
// the record and the score.
void DrawLoadingScreen(Device& device);
void DrawMenuScreen(Device& device);
void DrawOptionsScreen(Device& device);
void DrawBestScoreScreen(Device& device);
