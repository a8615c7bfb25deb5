// The virtual-key codes the game reads.
#pragma once

#include <cstdint>

// Values follow the Windows virtual-key numbering, where a letter's code is its uppercase ASCII
// character: 'P' is 0x50, 'R' is 0x52.
inline constexpr uint32_t KeyEnter = 0x0D;
inline constexpr uint32_t KeyEscape = 0x1B;
inline constexpr uint32_t KeyLeftArrow = 0x25;
inline constexpr uint32_t KeyUpArrow = 0x26;
inline constexpr uint32_t KeyRightArrow = 0x27;
inline constexpr uint32_t KeyDownArrow = 0x28;
inline constexpr uint32_t KeyP = 0x50;
inline constexpr uint32_t KeyR = 0x52;
