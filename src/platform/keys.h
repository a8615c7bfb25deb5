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

// A gamepad's keys, given codes of their own beside the keyboard's, so that they travel as key
// messages. The d-pad and the left stick are one set of four directions; the face buttons are
// named by where they sit, whatever their labels say.
inline constexpr uint32_t KeyPadSouth = 0xC3;
inline constexpr uint32_t KeyPadEast = 0xC4;
inline constexpr uint32_t KeyPadUp = 0xCB;
inline constexpr uint32_t KeyPadDown = 0xCC;
inline constexpr uint32_t KeyPadLeft = 0xCD;
inline constexpr uint32_t KeyPadRight = 0xCE;
inline constexpr uint32_t KeyPadStart = 0xCF;
