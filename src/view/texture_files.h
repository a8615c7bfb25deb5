// The texture files the game opens, and the slots they are loaded into.
#pragma once

#include <cstdint>
#include <string>

class Texture;

// A run of numbered files: slot N of `slots` comes from `prefix` N ".dds", N in decimal.
struct TextureFileGroup {
    const char* prefix;
    int32_t count;  // slots 0..count-1, loaded in index order by LoadRemainingTextures
    Texture** slots;
};

// The numbered groups in the loader's order; the letter ink, the overlay and the settings page's
// backdrop follow them.
extern const TextureFileGroup TextureFileGroups[4];
inline constexpr const char* LetterInkTextureFile = "Textures/LETTERS_tex/ink.dds";
inline constexpr const char* OverlayTextureFile = "Textures/LETTERS_tex/nitt.dds";
inline constexpr const char* SettingsBackdropFile = "Textures/interface/settings.dds";

std::string TextureFilePath(const TextureFileGroup& group, int32_t slot);
