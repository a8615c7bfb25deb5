// Reading a pass's cube draws back from the recording device's draws, one record per box.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/matrix.h"
#include "platform/sim/recording_device.h"

struct CubeDraw {
    uint32_t firstVertex;
    ObjectName frontTexture, sideTexture;
    Matrix world, view, projection;
};

// The draws from `skip` on, six to a box: face 0 with its own texture, then faces 1 to 5 from
// the following groups of four vertices with one other texture, all with one transform.
inline std::vector<CubeDraw> CubeDrawsOf(const std::vector<DrawSnapshot>& draws, size_t skip) {
    std::vector<CubeDraw> cubes;
    EXPECT_EQ((draws.size() - skip) % 6, 0u) << "draws that do not make whole boxes";
    for (size_t first = skip; first + 6 <= draws.size(); first += 6) {
        const DrawSnapshot& front = draws[first];
        for (size_t face = 0; face < 6; ++face) {
            const DrawSnapshot& draw = draws[first + face];
            EXPECT_EQ(draw.startVertex, front.startVertex + 4 * face);
            EXPECT_EQ(draw.primitiveCount, 2u);
            EXPECT_EQ(draw.format, VertexFormat::Cube);
            EXPECT_EQ(draw.stride, 24u);
            EXPECT_EQ(draw.world, front.world);
            if (face > 1) {
                EXPECT_EQ(draw.textureId, draws[first + 1].textureId);
            }
        }
        cubes.push_back(CubeDraw{front.startVertex, front.textureId, draws[first + 1].textureId,
                                 front.world, front.view, front.projection});
    }
    return cubes;
}

// The draws from `skip` on as the field draws its boxes: every box's face 0 first, each with its
// own texture, then every box's faces 1 to 5, with one other texture, in the same order of boxes;
// both parts of a box with one transform.
inline std::vector<CubeDraw> FrontsFirstCubeDrawsOf(const std::vector<DrawSnapshot>& draws,
                                                    size_t skip) {
    std::vector<CubeDraw> cubes;
    EXPECT_EQ((draws.size() - skip) % 6, 0u) << "draws that do not make whole boxes";
    const size_t boxes = (draws.size() - skip) / 6;
    for (size_t box = 0; box < boxes; ++box) {
        const DrawSnapshot& front = draws[skip + box];
        const size_t firstSide = skip + boxes + 5 * box;
        for (size_t side = 0; side < 5; ++side) {
            const DrawSnapshot& draw = draws[firstSide + side];
            EXPECT_EQ(draw.startVertex, front.startVertex + 4 * (side + 1)) << "box " << box;
            EXPECT_EQ(draw.textureId, draws[firstSide].textureId) << "box " << box;
            EXPECT_EQ(draw.world, front.world) << "box " << box;
            EXPECT_EQ(draw.view, front.view) << "box " << box;
        }
        for (const DrawSnapshot* draw : {&front, &draws[firstSide]}) {
            EXPECT_EQ(draw->primitiveCount, 2u);
            EXPECT_EQ(draw->format, VertexFormat::Cube);
            EXPECT_EQ(draw->stride, 24u);
        }
        cubes.push_back(CubeDraw{front.startVertex, front.textureId, draws[firstSide].textureId,
                                 front.world, front.view, front.projection});
    }
    return cubes;
}

// What a test expects of a box: where it starts and its two textures.
struct ExpectedCube {
    uint32_t firstVertex;
    ObjectName frontTexture, sideTexture;
};

inline void ExpectCubes(const std::vector<CubeDraw>& cubes,
                        const std::vector<ExpectedCube>& expected) {
    ASSERT_EQ(cubes.size(), expected.size());
    for (size_t i = 0; i < cubes.size(); ++i) {
        EXPECT_EQ(cubes[i].firstVertex, expected[i].firstVertex) << "cube " << i;
        EXPECT_EQ(cubes[i].frontTexture, expected[i].frontTexture) << "cube " << i;
        EXPECT_EQ(cubes[i].sideTexture, expected[i].sideTexture) << "cube " << i;
    }
}

inline void ExpectNear(const glm::vec4& actual, const glm::vec4& expected, float tolerance) {
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
    }
}

inline void ExpectMatrixNear(const Matrix& actual, const Matrix& expected, float tolerance) {
    for (int32_t r = 0; r < 4; ++r) {
        for (int32_t c = 0; c < 4; ++c) {
            ASSERT_TRUE(std::isfinite(actual[r][c])) << "[" << r << "][" << c << "]";
            EXPECT_NEAR(actual[r][c], expected[r][c], tolerance) << "[" << r << "][" << c << "]";
        }
    }
}

// Where a point lands after the projection's division, as x, y, depth and w.
inline glm::vec4 Projected(const glm::vec3& point, const Matrix& view, const Matrix& projection) {
    const glm::vec4 clip = TransformPoint(glm::vec3(TransformPoint(point, view)), projection);
    return glm::vec4(clip.x / clip.w, clip.y / clip.w, clip.z / clip.w, clip.w);
}
