// The vertex every draw becomes on its way to GL: already in clip space, one per triangle corner.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// 32 bytes. `argb` is the game's colour word as it lies in memory (B, G, R, A); `layer` picks the
// picture in the batch's texture array, -1 for none.
struct BatchVertex {
    float x, y, z, w;
    uint32_t argb;
    float u, v;
    int32_t layer;
};
static_assert(sizeof(BatchVertex) == 32);

inline constexpr int32_t NoPicture = -1;

// Whether two runs of corners are the same to the bit, as drawing them gives the same pixels.
inline bool SameCorners(const std::vector<BatchVertex>& a, const std::vector<BatchVertex>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}
