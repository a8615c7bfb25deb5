// The texture files the game opens, and the slots they are loaded into.
#include "view/texture_files.h"

#include "view/device_resources.h"

const TextureFileGroup TextureFileGroups[4] = {
    {"Textures/interface/interface", LoadingScreenSlot, InterfaceTextures},
    {"Textures/backgrounds/background", 3, BackgroundTextures},
    {"Textures/LETTERS_tex/letter", 8, LetterTextures},
    {"Textures/bonuses/bonus", 3, BonusTextures},
};

std::string TextureFilePath(const TextureFileGroup& group, int32_t slot) {
    return group.prefix + std::to_string(slot) + ".dds";
}
