// The game's sound effects over the platform's effect player.
#include "audio/sound_effects.h"

#include <string>

#include "platform/device.h"

namespace {

// Each effect is found at its own index of the table.
constexpr bool EveryFileRowInItsPlace() {
    for (int32_t index = 0; index < SoundEffectCount; ++index) {
        if (static_cast<int32_t>(SoundEffectFiles[index].effect) != index) {
            return false;
        }
    }
    return true;
}
static_assert(EveryFileRowInItsPlace());

}  // namespace

SoundEffectPlayer* EffectPlayer = nullptr;
SoundSample* EffectSamples[SoundEffectCount] = {};

void StartSoundEffects() {
    // A second start replaces what the first made.
    ReleaseSoundEffects();
    EffectPlayer = CreateSoundEffectPlayer();
    if (EffectPlayer == nullptr) {
        return;
    }
    EffectPlayer->InitAudio();
    for (int32_t effect = 0; effect < SoundEffectCount; ++effect) {
        // The player names a file it refuses, and why.
        const std::string path = std::string(SoundEffectFolder) + SoundEffectFiles[effect].name;
        EffectSamples[effect] = EffectPlayer->LoadSample(path.c_str());
    }
}

void PlaySoundEffect(SoundEffect effect, int32_t volumePercent) {
    SoundSample* sample = EffectSamples[static_cast<int32_t>(effect)];
    if (EffectPlayer != nullptr && sample != nullptr && volumePercent > 0) {
        EffectPlayer->Play(*sample, volumePercent);
    }
}

void StopSoundEffects() {
    if (EffectPlayer != nullptr) {
        EffectPlayer->StopAll();
    }
}

void ReleaseSoundEffects() {
    for (SoundSample*& sample : EffectSamples) {
        ReleaseObject(sample);
    }
    ReleaseObject(EffectPlayer);
}

void ResetSoundEffectsToStart() {
    EffectPlayer = nullptr;
    for (SoundSample*& sample : EffectSamples) {
        sample = nullptr;
    }
}
