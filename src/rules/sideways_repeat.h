// The auto-repeat of a held Left or Right: when its first repeat comes, and each repeat's step.
#pragma once

// Arms the repeat timer of a fresh press of Left (Right). The first repeat waits for the
// player's key repeat delay, so a tap moves one column; the rest follow at RepeatInterval as the
// press found the level. With the delay at 0 (classic) they follow at that interval from the
// press on. The timer procedures are RepeatLeftTimerProcedure and RepeatRightTimerProcedure.
void StartRepeatLeft();
void StartRepeatRight();

// No first repeat pending; part of ResetRulesToStart.
void ResetSidewaysRepeatToStart();
