// The game's sound effects, synthesised here: tones, glides and filtered noise, shaped by
// envelopes and brought to a fixed peak.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/sound_effects.h"

// The effect's samples at EffectSampleRate, mono, each within -1..1; the loudest sample reaches
// the effect's own peak.
std::vector<float> SynthesiseEffect(SoundEffect effect);

// The highest peak of any effect, as a fraction of full scale. The mixer plays at most
// EffectChannelCount effects at once; their peaks together with the music's stay below full
// scale.
inline constexpr float LoudestEffectPeak = 0.16f;
