// The game's sound effects, synthesised here: tones, glides and filtered noise, shaped by
// envelopes and brought to a fixed peak.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/sound_effects.h"

// The effect's samples at EffectSampleRate, mono, each within -1..1; the loudest sample reaches
// the effect's own peak, at most LoudestEffectPeak.
std::vector<float> SynthesiseEffect(SoundEffect effect);
