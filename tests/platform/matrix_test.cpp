// The row-vector matrix helpers: known points through each, composition order, depth range.
#include "platform/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Allows for float rounding: the cosine of QuarterTurn, for one, does not come out as exactly
// zero.
constexpr float Tolerance = 1e-5f;
constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;

// Compares w as well, so a matrix that moves a point correctly but spoils its w of 1 still fails.
void ExpectNear(const glm::vec4& actual, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], Tolerance) << "component " << i;
    }
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct PointCase {
    const char* name;
    Matrix matrix;
    glm::vec3 point;
    glm::vec4 expected;
};

class MatrixPoints : public ::testing::TestWithParam<PointCase> {};

}  // namespace

TEST_P(MatrixPoints, MoveKnownPointsWhereTheRowVectorFormulasSay) {
    const PointCase& c = GetParam();
    ExpectNear(TransformPoint(c.point, c.matrix), c.expected);
}

// The expected points can be checked by hand. Translation gives 2 - 20 = -18 for y, and scaling by
// -1 mirrors z from 3 to -3. A third of a turn about the diagonal carries each axis onto the next,
// so +x lands on +y.
INSTANTIATE_TEST_SUITE_P(
    Helpers, MatrixPoints,
    ::testing::Values(
        PointCase{"Identity", MatrixIdentity(), {1, 2, 3}, {1, 2, 3, 1}},
        PointCase{"Translation", MatrixTranslation(10, -20, 30), {1, 2, 3}, {11, -18, 33, 1}},
        PointCase{"Scaling", MatrixScaling(2, 3, -1), {1, 2, 3}, {2, 6, -3, 1}},
        // Positive angles turn +x toward -z and +z toward +x.
        PointCase{"RotationYOfX", MatrixRotationY(QuarterTurn), {1, 0, 0}, {0, 0, -1, 1}},
        PointCase{"RotationYOfZ", MatrixRotationY(QuarterTurn), {0, 0, 1}, {1, 0, 0, 1}},
        PointCase{
            "RotationAxisX", MatrixRotationAxis({1, 0, 0}, QuarterTurn), {0, 1, 0}, {0, 0, 1, 1}},
        PointCase{"RotationAxisDiagonal",
                  MatrixRotationAxis({1, 1, 1}, 2.0f * std::numbers::pi_v<float> / 3.0f),
                  {1, 0, 0},
                  {0, 1, 0, 1}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// An axis of length 5 must give the same matrix as the unit axis; used as it is, it would distort
// the rotation. The comparison with MatrixRotationY also ties both functions to one direction of
// turning.
TEST(MatrixRotationAxis, NormalisesItsAxis) {
    const Matrix unit = MatrixRotationAxis({0, 1, 0}, 0.7f);
    const Matrix longAxis = MatrixRotationAxis({0, 5, 0}, 0.7f);
    const Matrix aboutY = MatrixRotationY(0.7f);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(longAxis[r][c], unit[r][c], Tolerance);
            EXPECT_NEAR(longAxis[r][c], aboutY[r][c], Tolerance);
        }
    }
}

TEST(MatrixMultiply, AppliesTheFirstMatrixFirst) {
    const Matrix translate = MatrixTranslation(1, 0, 0);
    const Matrix scale = MatrixScaling(2, 2, 2);
    // Moving first gives x = (1 + 1) * 2 = 4; scaling first gives 1 * 2 + 1 = 3.
    ExpectNear(TransformPoint({1, 1, 1}, MatrixMultiply(translate, scale)), {4, 2, 2, 1});
    ExpectNear(TransformPoint({1, 1, 1}, MatrixMultiply(scale, translate)), {3, 2, 2, 1});
}

TEST(MatrixLookAtLH, PutsTheTargetStraightAheadWithXToTheRight) {
    // Looking from +x toward the origin, left-handed: world +z is to the viewer's right.
    const Matrix view = MatrixLookAtLH({5, 0, 0}, {0, 0, 0}, {0, 1, 0});
    // The eye is 5 from the origin, so the target lies at depth 5, and the point 3 beyond it at
    // depth 8.
    ExpectNear(TransformPoint({0, 0, 0}, view), {0, 0, 5, 1});
    ExpectNear(TransformPoint({0, 0, 1}, view), {1, 0, 5, 1});
    ExpectNear(TransformPoint({0, 2, 0}, view), {0, 2, 5, 1});
    ExpectNear(TransformPoint({-3, 0, 0}, view), {0, 0, 8, 1});
}

TEST(MatrixPerspectiveFovLH, MapsNearToDepthZeroFarToOneAndTheFieldEdgesToOne) {
    const float nearZ = 2.0f, farZ = 100.0f, aspect = 2.0f;
    const Matrix projection = MatrixPerspectiveFovLH(QuarterTurn, aspect, nearZ, farZ);
    // Divides by w, as the device does after projection, to get from clip space to the picture.
    const auto projected = [&](const glm::vec3& p) {
        const glm::vec4 clip = TransformPoint(p, projection);
        return glm::vec3(clip) / clip.w;
    };
    EXPECT_NEAR(projected({0, 0, nearZ}).z, 0.0f, Tolerance);
    EXPECT_NEAR(projected({0, 0, farZ}).z, 1.0f, Tolerance);
    // Depth grows with distance, though not evenly: about 0.61 at 5 and 0.82 at 10.
    EXPECT_GT(projected({0, 0, 10.0f}).z, projected({0, 0, 5.0f}).z);
    // A 90-degree field reaches as high as it is deep; the width is `aspect` times that.
    EXPECT_NEAR(projected({0, 10, 10}).y, 1.0f, Tolerance);
    // At depth 10 the half height is 10, and an aspect of 2 makes the half width 20.
    EXPECT_NEAR(projected({20, 0, 10}).x, 1.0f, Tolerance);
    // Before the division, w carries the view depth.
    EXPECT_NEAR(TransformPoint({0, 0, 10}, projection).w, 10.0f, Tolerance);
}
