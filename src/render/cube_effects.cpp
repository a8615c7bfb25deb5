// The field camera and the moving cubes: the turn of a clearing, the drill's spin, the bomb's
// pulse.
#include <cmath>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/matrix.h"
#include "render/cube_drawing.h"
#include "render/playfield_drawing.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "view/screen_layout.h"

namespace {

// Wide enough for the field from the camera's distance; the field viewport's own shape is not
// looked at.
constexpr float FieldAspect = 1.3f;

float MillisecondsSinceEffectStart() {
    return static_cast<float>(Milliseconds() - GameState.EffectStartTime);
}

// Moves (x, y, z) to the origin, applies `about`, and moves it back.
Matrix AboutPoint(const Matrix& about, float x, float y, float z) {
    return MatrixMultiply(MatrixMultiply(MatrixTranslation(-x, -y, -z), about),
                          MatrixTranslation(x, y, z));
}

}  // namespace

float CameraX() {
    return ScreenLayout.CameraHomeX + SwayOffset;
}

Matrix FieldViewMatrix() {
    const ScreenLayoutMetrics& l = ScreenLayout;
    // Level with the field's bottom edge, looking a little up at its middle.
    const glm::vec3 eye{CameraX(), 0.0f, l.CameraZ};
    const glm::vec3 target{static_cast<float>(l.ViewWidth * 0.5),
                           static_cast<float>(l.ViewHeight / 1.92), 0.0f};
    return MatrixLookAtLH(eye, target, {0.0f, 1.0f, 0.0f});
}

Matrix FieldProjectionMatrix() {
    return MatrixPerspectiveFovLH(CameraFieldOfView, FieldAspect, CameraNearPlane,
                                  2.0f * ScreenLayout.CameraZ);
}

void SetFieldCamera(Device& device) {
    device.SetTransform(TransformKind::World, MatrixTranslation(0.0f, 0.0f, 0.0f));
    device.SetTransform(TransformKind::View, FieldViewMatrix());
    device.SetTransform(TransformKind::Projection, FieldProjectionMatrix());
}

void SetClearingCellTransform(Device& device, float axisX) {
    const float angle = static_cast<float>(MillisecondsSinceEffectStart() * -1.0 / 300);
    device.SetTransform(TransformKind::World,
                        MatrixRotationAxis(glm::vec3{axisX, 0.0f, 0.0f}, angle));
}

void SetDrillSpinTransform(Device& device, float x, float y, float z) {
    const float angle = static_cast<float>(MillisecondsSinceEffectStart() * -2.2 / 300);
    device.SetTransform(TransformKind::World, AboutPoint(MatrixRotationY(angle), x, y, z));
}

void SetBombPulseTransform(Device& device, float x, float y, float z) {
    // From the clock alone: the pulse runs on whatever the effects are doing.
    const double now = static_cast<double>(Milliseconds());
    const float scale = static_cast<float>(1.0 + std::sin(now * 10 / 1000) / 6);
    device.SetTransform(TransformKind::World,
                        AboutPoint(MatrixScaling(scale, scale, 1.0f), x, y, z));
}
