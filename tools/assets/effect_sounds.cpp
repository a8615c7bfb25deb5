// The game's sound effects, each a few voices mixed and brought to its peak.
//
// A voice is one sound inside an effect: a tone gliding from one pitch to another, with some
// overtones, or a burst of filtered noise, under an envelope that rises quickly and dies away.
#include "assets/effect_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/random.h"
#include "assets/wave_writer.h"

namespace {

struct Voice {
    float start;      // seconds into the effect
    float length;     // seconds
    float fromHz;     // pitch at the start, gliding to...
    float toHz;       // ...this at the end (along a curve, as the ear hears pitch)
    float overtones;  // 0: a pure tone; 1: strong second and third harmonics
    float noise;      // 0..1: how much of the voice is noise, low-passed at the tone's pitch
    float level;      // relative to the other voices of the effect
    float decay;      // seconds for the envelope to fall to about a third
};

struct EffectRecipe {
    float peak;  // the loudest sample, as a fraction of full scale
    std::vector<Voice> voices;
};

constexpr float Attack = 0.004f;  // seconds
constexpr float SaturationDrive = 2.0f;
constexpr float Release = 0.006f;  // the last moments of a voice fade to silence: no click

// Equal-tempered pitch of a note `semitones` above A4.
constexpr float Note(float semitones) {
    float hz = 440.0f;
    for (float step = 0; step < semitones; ++step) {
        hz *= 1.0594631f;
    }
    for (float step = 0; step > semitones; --step) {
        hz /= 1.0594631f;
    }
    return hz;
}

constexpr float C5 = Note(3), D5 = Note(5), E5 = Note(7), G5 = Note(10), A5 = Note(12),
                B5 = Note(14), C6 = Note(15), D6 = Note(17), E6 = Note(19), G6 = Note(22),
                C4 = Note(-9), E4 = Note(-5), G4 = Note(-2), Fs4 = Note(-3), F4 = Note(-4),
                Ds4 = Note(-6);

// A short plucked note of a chime.
Voice Chime(float start, float hz, float length, float overtones) {
    return {start, length, hz, hz, overtones, 0.0f, 1.0f, length * 0.45f};
}

std::vector<Voice> RowChimes(int32_t rows) {
    const float notes[] = {C5, E5, G5, C6, E6};
    std::vector<Voice> voices;
    for (int32_t i = 0; i <= rows; ++i) {
        // More rows: more notes, higher, with more overtones: a brighter sound.
        voices.push_back(Chime(0.06f * float(i), notes[i], 0.32f, 0.15f * float(rows)));
    }
    return voices;
}

// A bell: the tone and its bell-like partials, which are not whole multiples.
std::vector<Voice> Bell(float hz, float length) {
    return {
        {0.0f, length, hz, hz, 0.1f, 0.0f, 1.0f, length * 0.4f},
        {0.0f, length * 0.7f, hz * 2.76f, hz * 2.76f, 0.0f, 0.0f, 0.45f, length * 0.25f},
        {0.0f, length * 0.5f, hz * 5.40f, hz * 5.40f, 0.0f, 0.0f, 0.2f, length * 0.15f},
        {0.12f, length - 0.12f, hz * 1.5f, hz * 1.5f, 0.1f, 0.0f, 0.6f, length * 0.35f},
    };
}

EffectRecipe Recipe(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::PieceMoved:
            return {0.05f, {{0.0f, 0.035f, 900.0f, 700.0f, 0.2f, 0.2f, 1.0f, 0.012f}}};
        case SoundEffect::PieceTurned:
            return {0.09f, {{0.0f, 0.07f, 600.0f, 1000.0f, 0.4f, 0.0f, 1.0f, 0.03f}}};
        case SoundEffect::PieceLanded:
            return {0.16f,
                    {{0.0f, 0.14f, 170.0f, 70.0f, 0.3f, 0.0f, 1.0f, 0.05f},
                     {0.0f, 0.05f, 1200.0f, 400.0f, 0.0f, 1.0f, 0.35f, 0.015f}}};
        case SoundEffect::FastDropStarted:
            return {0.09f,
                    {{0.0f, 0.18f, 800.0f, 250.0f, 0.3f, 0.0f, 1.0f, 0.09f},
                     {0.0f, 0.18f, 3000.0f, 800.0f, 0.0f, 1.0f, 0.4f, 0.08f}}};
        case SoundEffect::OneRowFull:
            return {0.15f, RowChimes(1)};
        case SoundEffect::TwoRowsFull:
            return {0.15f, RowChimes(2)};
        case SoundEffect::ThreeRowsFull:
            return {0.16f, RowChimes(3)};
        case SoundEffect::FourRowsFull:
            return {0.16f, RowChimes(4)};
        case SoundEffect::SmallSquare:
            return {0.15f, Bell(A5, 0.45f)};
        case SoundEffect::MediumSquare:
            return {0.16f, Bell(E5, 0.6f)};
        case SoundEffect::LargeSquare:
            return {0.16f, Bell(A5 / 2.0f, 0.8f)};
        case SoundEffect::DrillBored:
            return {0.12f,
                    {{0.0f, 0.07f, 110.0f, 95.0f, 1.0f, 0.0f, 1.0f, 0.05f},
                     {0.0f, 0.07f, 2500.0f, 2500.0f, 0.0f, 1.0f, 0.8f, 0.04f}}};
        case SoundEffect::PaintLanded:
            return {0.15f,
                    {{0.0f, 0.26f, 4000.0f, 500.0f, 0.0f, 1.0f, 0.8f, 0.1f},
                     {0.0f, 0.24f, 320.0f, 160.0f, 0.2f, 0.0f, 1.0f, 0.1f}}};
        case SoundEffect::ColourBombBurst:
            return {0.16f,
                    {{0.0f, 0.6f, 2500.0f, 300.0f, 0.0f, 1.0f, 0.8f, 0.22f},
                     {0.0f, 0.6f, 95.0f, 40.0f, 0.4f, 0.0f, 1.0f, 0.25f}}};
        case SoundEffect::LevelRose:
            return {0.15f,
                    {Chime(0.0f, G5, 0.2f, 0.3f), Chime(0.08f, B5, 0.2f, 0.3f),
                     Chime(0.16f, D6, 0.2f, 0.3f), Chime(0.24f, G6, 0.3f, 0.3f)}};
        case SoundEffect::GameEnded:
            return {0.16f,
                    {{0.0f, 0.3f, G4, G4, 0.5f, 0.0f, 1.0f, 0.25f},
                     {0.3f, 0.3f, Fs4, Fs4, 0.5f, 0.0f, 1.0f, 0.25f},
                     {0.6f, 0.3f, F4, F4, 0.5f, 0.0f, 1.0f, 0.25f},
                     {0.9f, 0.6f, E4, Ds4, 0.5f, 0.0f, 1.0f, 0.4f}}};
        case SoundEffect::NewBestScore:
            return {0.16f,
                    {Chime(0.0f, C5, 0.15f, 0.4f), Chime(0.12f, E5, 0.15f, 0.4f),
                     Chime(0.24f, G5, 0.15f, 0.4f), Chime(0.36f, C6, 0.7f, 0.4f),
                     Chime(0.36f, E5, 0.7f, 0.2f), Chime(0.36f, C4 * 2.0f, 0.7f, 0.2f)}};
        case SoundEffect::MenuSelectionMoved:
            return {0.08f, {{0.0f, 0.03f, 1200.0f, 1200.0f, 0.1f, 0.0f, 1.0f, 0.012f}}};
        case SoundEffect::MenuItemChosen:
            return {0.11f, {Chime(0.0f, E5, 0.08f, 0.2f), Chime(0.05f, A5, 0.1f, 0.2f)}};
        case SoundEffect::ScreenClosed:
            return {0.10f, {Chime(0.0f, A5, 0.08f, 0.2f), Chime(0.05f, D5, 0.1f, 0.2f)}};
    }
    return {};
}

float Envelope(const Voice& voice, float t) {
    const float rise = std::min(1.0f, t / Attack);
    const float fade = std::min(1.0f, (voice.length - t) / Release);
    return rise * fade * std::exp(-t / voice.decay);
}

// Adds `voice` into `out`; `seed` makes its noise, the same on every run.
void AddVoice(const Voice& voice, uint64_t seed, std::vector<float>& out) {
    Random random(seed);
    const auto first = static_cast<size_t>(voice.start * float(EffectSampleRate));
    const auto count = static_cast<size_t>(voice.length * float(EffectSampleRate));
    const double ratio = double(voice.toHz) / double(voice.fromHz);
    double phase = 0.0, lowPassed = 0.0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double progress = double(i) / double(count);
        const double hz = double(voice.fromHz) * std::pow(ratio, progress);
        phase += 2.0 * std::numbers::pi * hz / EffectSampleRate;
        const double tone = std::sin(phase) + voice.overtones * 0.5 * std::sin(2.0 * phase) +
                            voice.overtones * 0.3 * std::sin(3.0 * phase);
        // A one-pole low pass with its corner at the voice's pitch: a hiss for high pitches,
        // a rumble for low ones.
        const double smoothing = 1.0 - std::exp(-2.0 * std::numbers::pi * hz / EffectSampleRate);
        lowPassed += smoothing * (random.Between(-1.0, 1.0) - lowPassed);
        const double sound = (1.0 - voice.noise) * tone + voice.noise * 3.0 * lowPassed;
        const float t = float(i) / float(EffectSampleRate);
        out[first + i] += float(sound) * voice.level * Envelope(voice, t);
    }
}

}  // namespace

std::vector<float> SynthesiseEffect(SoundEffect effect) {
    const EffectRecipe recipe = Recipe(effect);
    float end = 0.0f;
    for (const Voice& voice : recipe.voices) {
        end = std::max(end, voice.start + voice.length);
    }
    std::vector<float> samples(static_cast<size_t>(end * float(EffectSampleRate)) + 1, 0.0f);
    uint64_t seed = 0x5EED0000u + static_cast<uint64_t>(effect) * 64u;
    for (const Voice& voice : recipe.voices) {
        AddVoice(voice, ++seed, samples);
    }
    float loudest = 0.0f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    if (loudest == 0.0f) {
        return samples;
    }
    // A gentle saturation rounds off the few highest peaks, so the sound is fuller at the same
    // peak: louder over the music while the mix keeps its headroom.
    const float drive = std::tanh(SaturationDrive);
    for (float& sample : samples) {
        sample = recipe.peak * std::tanh(SaturationDrive * sample / loudest) / drive;
    }
    return samples;
}
