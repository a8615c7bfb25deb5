// 4x4 matrices in the row-vector convention the game's drawing is written in.
//
// A Matrix holds the transpose of the row-vector matrix M as a glm::mat4, which gives it the
// same memory layout as M stored row by row: element [r][c] of M is `m[r][c]` of the glm value
// (glm indexes column first). A point p is transformed as p * M; MatrixMultiply(A, B) applies A
// first, then B. Projections map depth to 0..1.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

using Matrix = glm::mat4;

Matrix MatrixIdentity();
Matrix MatrixTranslation(float x, float y, float z);
Matrix MatrixScaling(float x, float y, float z);
Matrix MatrixRotationY(float angle);
// Rotation by `angle` radians about `axis`, which is normalised first. The caller makes sure
// the axis is not of zero length.
Matrix MatrixRotationAxis(const glm::vec3& axis, float angle);
Matrix MatrixMultiply(const Matrix& first, const Matrix& then);
// Left-handed view from eye, target and up.
Matrix MatrixLookAtLH(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up);
// Left-handed perspective from the vertical field of view in radians, aspect width/height and
// the near and far planes; depth runs 0..1.
Matrix MatrixPerspectiveFovLH(float fovY, float aspect, float nearZ, float farZ);

// Transforms the point (x, y, z, 1) as a row vector: the result is (x, y, z, w) before division.
glm::vec4 TransformPoint(const glm::vec3& point, const Matrix& matrix);
