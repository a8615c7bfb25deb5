// The screen layout: the 4:3 view area and the sizes derived from the desktop size at start.
#pragma once

#include <cstdint>

struct ScreenLayoutMetrics {
    int32_t ScreenWidth = 0, ScreenHeight = 0;
    int32_t ViewWidth = 0, ViewHeight = 0;
    float CellWidth = 0.0f, CellHeight = 0.0f;
    int32_t FieldWidth = 0, FieldHeight = 0;
    int32_t ViewTenth = 0;
    float CameraHomeX = 0.0f, CameraDistance = 0.0f;  // the field camera's sway starts at home
    float CameraZ = 0.0f;
};

// Written once by ComputeScreenLayout, then only read.
extern ScreenLayoutMetrics ScreenLayout;

// Computes the layout from the desktop size; the entry point calls it first, before any window.
void ComputeScreenLayout();
