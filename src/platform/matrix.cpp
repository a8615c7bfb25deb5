// The row-vector matrix helpers over GLM.
//
// A Matrix stores row r of the row-vector matrix as glm column r, so `m[r][c]` below reads as
// the row-vector element [r][c]. A column-vector GLM rotation of the same angle, stored as it
// is, is exactly the row-vector rotation, which is why RotationAxis can use glm::rotate.
#include "platform/matrix.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

Matrix MatrixIdentity() {
    return Matrix(1.0f);
}

Matrix MatrixTranslation(float x, float y, float z) {
    Matrix m(1.0f);
    m[3][0] = x;
    m[3][1] = y;
    m[3][2] = z;
    return m;
}

Matrix MatrixScaling(float x, float y, float z) {
    Matrix m(1.0f);
    m[0][0] = x;
    m[1][1] = y;
    m[2][2] = z;
    return m;
}

Matrix MatrixRotationY(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    Matrix m(1.0f);
    m[0][0] = c;
    m[0][2] = -s;
    m[2][0] = s;
    m[2][2] = c;
    return m;
}

Matrix MatrixRotationAxis(const glm::vec3& axis, float angle) {
    return glm::rotate(Matrix(1.0f), angle, glm::normalize(axis));
}

// Row vectors compose left to right, GLM's column vectors right to left.
Matrix MatrixMultiply(const Matrix& first, const Matrix& then) {
    return then * first;
}

Matrix MatrixLookAtLH(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 zAxis = glm::normalize(target - eye);
    const glm::vec3 xAxis = glm::normalize(glm::cross(up, zAxis));
    const glm::vec3 yAxis = glm::cross(zAxis, xAxis);
    Matrix m(1.0f);
    for (int r = 0; r < 3; ++r) {
        m[r][0] = xAxis[r];
        m[r][1] = yAxis[r];
        m[r][2] = zAxis[r];
    }
    m[3][0] = -glm::dot(xAxis, eye);
    m[3][1] = -glm::dot(yAxis, eye);
    m[3][2] = -glm::dot(zAxis, eye);
    return m;
}

Matrix MatrixPerspectiveFovLH(float fovY, float aspect, float nearZ, float farZ) {
    const float yScale = 1.0f / std::tan(fovY / 2.0f);
    Matrix m(0.0f);
    m[0][0] = yScale / aspect;
    m[1][1] = yScale;
    m[2][2] = farZ / (farZ - nearZ);
    m[2][3] = 1.0f;
    m[3][2] = -nearZ * farZ / (farZ - nearZ);
    return m;
}

glm::vec4 TransformPoint(const glm::vec3& point, const Matrix& matrix) {
    return matrix * glm::vec4(point, 1.0f);
}
