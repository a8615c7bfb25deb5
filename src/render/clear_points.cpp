// The points of each removal, drawn where its cubes were.
#include "render/clear_points.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/matrix.h"
#include "render/field_frame.h"
#include "render/frame_viewports.h"
#include "render/playfield_drawing.h"
#include "rules/game_state.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

namespace {

struct ShownPoints {
    int32_t points = 0;
    float x = 0.0f, y = 0.0f;  // the middle of the removed cubes' front faces, in the field
    uint32_t shownAt = 0;
};

// Cascades follow each other by 300 ms: a few at once are ever in sight.
std::array<ShownPoints, 8> Shown;
size_t NextSlot = 0;

constexpr uint32_t PointsColour = 0x00FFC24Au;  // the interface's gold
// How far the points rise while they show, in cells.
constexpr float RiseInCells = 1.5f;
// A shadow under the gold keeps the points apart from the cubes and pictures behind them.
constexpr uint32_t ShadowColour = 0x00000000u;

bool GivesPoints(GameEventKind kind) {
    return kind == GameEventKind::SquaresRemoved || kind == GameEventKind::RowsRemoved ||
           kind == GameEventKind::ColourBombDetonated;
}

bool InSight(const ShownPoints& shown, uint32_t now) {
    return shown.points > 0 && now - shown.shownAt < ClearPointsShownMs;
}

// Opaque for the first half, then fading out.
uint32_t AlphaAt(float age) {
    const float fade = age < 0.5f ? 1.0f : 2.0f * (1.0f - age);
    return static_cast<uint32_t>(fade * 255.0f) << 24;
}

}  // namespace

void NoteClearPoints(const GameEvent& event) {
    if (!GivesPoints(event.kind) || event.points <= 0) {
        return;
    }
    if ((GameState.GameFlags & MenuShown) != 0 || event.area.top > event.area.bottom) {
        return;
    }
    const ScreenLayoutMetrics& l = ScreenLayout;
    // Columns grow toward smaller x, rows toward smaller y, as the field batch builds them.
    const float middleColumn = static_cast<float>(event.area.left + event.area.right + 1) / 2.0f;
    const float middleRow = static_cast<float>(event.area.top + event.area.bottom + 1) / 2.0f;
    Shown[NextSlot] = {event.points, FieldFrameWidth() - l.CellWidth * middleColumn,
                       FieldFrameHeight() - l.CellHeight * middleRow, Milliseconds()};
    NextSlot = (NextSlot + 1) % Shown.size();
}

void DrawClearPoints() {
    if (ArialFont == nullptr) {
        return;
    }
    const uint32_t now = Milliseconds();
    const Viewport viewport = FieldViewport();
    const Matrix camera = MatrixMultiply(FieldViewMatrix(), FieldProjectionMatrix());
    for (const ShownPoints& shown : Shown) {
        if (!InSight(shown, now)) {
            continue;
        }
        const float age = static_cast<float>(now - shown.shownAt) / ClearPointsShownMs;
        const glm::vec3 point{shown.x, shown.y + ScreenLayout.CellHeight * RiseInCells * age,
                              ScreenLayout.CellWidth};
        const glm::vec4 clip = TransformPoint(point, camera);
        if (clip.w <= 0.0f) {
            continue;
        }
        const float screenX = static_cast<float>(viewport.x) +
                              (clip.x / clip.w + 1.0f) * 0.5f * static_cast<float>(viewport.width);
        const float screenY = static_cast<float>(viewport.y) +
                              (1.0f - clip.y / clip.w) * 0.5f * static_cast<float>(viewport.height);
        // Boxes and shadow grow with the view, as the font does.
        const int32_t viewHeight = ScreenLayout.ViewHeight;
        const int32_t boxWidth = viewHeight / 3, boxHeight = viewHeight / 8;
        const int32_t drop = std::max(1, viewHeight / 384);
        const int32_t left = static_cast<int32_t>(screenX) - boxWidth / 2;
        const int32_t top = static_cast<int32_t>(screenY) - boxHeight / 2;
        const std::string text = "+" + std::to_string(shown.points);
        const auto draw = [&](int32_t offset, uint32_t rgb, uint32_t alpha) {
            ArialFont->DrawText(text.c_str(), static_cast<int32_t>(text.size()),
                                TextRect{left + offset, top + offset, left + offset + boxWidth,
                                         top + offset + boxHeight},
                                TextCenter | TextVCenter, alpha | rgb);
        };
        const uint32_t alpha = AlphaAt(age);
        draw(drop, ShadowColour, (alpha >> 25) << 24);  // half as opaque
        draw(0, PointsColour, alpha);
    }
}

void ResetClearPointsToStart() {
    Shown = {};
    NextSlot = 0;
}
