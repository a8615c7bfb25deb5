// The score of the menu theme: chords, melody and grooves, turned into MIDI tracks.
#include "assets/menu_theme.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

#include "assets/midi_file.h"
#include "assets/random.h"

namespace {

// Turns a score kept as text tables into the bytes of a MIDI file. ChordsOfBar looks up and times
// the chords that the keys, pad and bass read, while the lead parses its own melody strings and
// the drums follow the bar number alone. Each builder walks the 24 bars and appends to its own
// MidiTrack in absolute ticks. One seeded Random passes by reference through the lead, keys, bass
// and drums in that order, so a note added to one part changes the loudness of those after it.
constexpr int TicksPerQuarter = 480;
// An eighth is 240 ticks and a 4/4 bar 1920, so bar 3, counted from 0, starts at tick 5760.
constexpr uint32_t Eighth = TicksPerQuarter / 2, Bar = 8 * Eighth;
constexpr int Bars = 24;
constexpr uint32_t MicrosecondsPerQuarter = 60'000'000 / 90;

// General MIDI channels and programs (numbered from 0).
constexpr int LeadChannel = 0, KeysChannel = 1, PadChannel = 2, BassChannel = 3, DrumChannel = 9;
constexpr int Vibraphone = 11, ElectricPiano = 4, WarmPad = 89, FingeredBass = 33, Flute = 73;
// General MIDI drum keys.
constexpr int Kick = 36, SideStick = 37, ClosedHat = 42, OpenHat = 46, LowTom = 45, MidTom = 47,
              Crash = 49, Maracas = 70;

struct Chord {
    const char* name;
    int bass;
    std::array<int, 4> voicing;  // the pad's notes, which the piano also breaks into eighths
};

// Close voicings around middle C, moving by step from chord to chord.
constexpr Chord Chords[] = {
    {"Dmaj7", 38, {54, 57, 61, 64}}, {"Bm7", 35, {57, 59, 62, 66}},
    {"Gmaj7", 43, {55, 59, 62, 66}}, {"A7sus4", 45, {57, 62, 64, 67}},
    {"A7", 45, {57, 61, 64, 67}},    {"A", 45, {57, 61, 64, 69}},
    {"F#m7", 42, {57, 61, 64, 66}},  {"Em7", 40, {55, 59, 62, 64}},
    {"D/F#", 42, {54, 57, 62, 66}},  {"Gm6", 43, {55, 58, 62, 64}},
};

// One bar per entry; a bar of two chords gives each half the bar.
constexpr const char* ChordChart[Bars] = {
    // The theme.
    "Dmaj7",
    "Bm7",
    "Gmaj7",
    "A7sus4 A7",
    "Dmaj7",
    "F#m7 Bm7",
    "Em7",
    "A7sus4",
    // The bridge.
    "Gmaj7",
    "A",
    "F#m7",
    "Bm7",
    "Em7",
    "A7",
    "D/F# Gmaj7",
    "Em7 A7sus4",
    // The theme again, turning back toward its start through G minor.
    "Dmaj7",
    "Bm7",
    "Gmaj7",
    "A7sus4 A7",
    "Dmaj7",
    "F#m7 Bm7",
    "Em7 Gm6",
    "A7sus4 A7",
};

// The tune, one bar per entry: note name and octave, then its length in eighths; "-" rests.
constexpr const char* Melody[Bars] = {
    "A4:2 D5:2 F#5:3 E5:1",   "D5:2 B4:2 F#5:4",
    "G5:3 F#5:1 E5:2 D5:2",   "E5:6 -:2",
    "A4:2 D5:2 F#5:3 A5:1",   "C#6:2 A5:2 B5:3 A5:1",
    "G5:2 E5:2 B4:2 E5:2",    "A5:3 G5:1 E5:4",

    "B5:3 A5:1 G5:2 F#5:2",   "E5:3 F#5:1 E5:2 C#5:2",
    "C#5:2 F#5:2 A5:2 C#6:2", "B5:4 A5:2 F#5:2",
    "G5:3 F#5:1 E5:2 B4:2",   "C#5:2 E5:2 A5:2 G5:2",
    "F#5:4 G5:2 B5:2",        "A5:2 B5:1 A5:1 E5:4",

    "A4:2 D5:2 F#5:3 E5:1",   "D5:2 B4:2 F#5:4",
    "G5:3 F#5:1 E5:2 D5:2",   "E5:2 F#5:2 E5:2 C#5:2",
    "A4:2 D5:2 F#5:3 A5:1",   "C#6:2 A5:2 D6:3 C#6:1",
    "B5:2 G5:2 Bb5:3 A5:1",   "A5:4 G5:2 E5:2",
};

// Counted from 0 with the end left out: bars 8 to 15 are the bridge, and bar 16 begins the
// returning theme.
constexpr int BridgeFirstBar = 8, BridgeEndBar = 16;

bool InBridge(int bar) {
    return bar >= BridgeFirstBar && bar < BridgeEndBar;
}

// Throws on an unlisted name, so a slip in the chart cannot pass as a silent bar. The reference is
// to the constant table, so a TimedChord may keep its address.
const Chord& FindChord(const std::string& name) {
    for (const Chord& chord : Chords) {
        if (name == chord.name) {
            return chord;
        }
    }
    throw std::logic_error("unknown chord " + name);
}

// "C#5" -> 73.
int KeyOf(const std::string& note) {
    // Indexed by letter but counted from C, where an octave begins: A4 lies nine semitones above
    // C4.
    constexpr int Semitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.empty() || note[0] < 'A' || note[0] > 'G') {
        throw std::logic_error("bad note " + note);
    }
    int key = Semitones[note[0] - 'A'];
    size_t digits = 1;
    if (digits < note.size() && note[digits] == '#') {
        ++key, ++digits;
    } else if (digits < note.size() && note[digits] == 'b') {
        --key, ++digits;
    }
    if (digits >= note.size() || !std::isdigit(static_cast<unsigned char>(note[digits]))) {
        throw std::logic_error("bad note " + note);
    }
    // Octave -1 begins at key 0, hence the added one: Bb5 is 11 - 1 + 12 * 6 = 82.
    return key + 12 * (std::stoi(note.substr(digits)) + 1);
}

// The start counts ticks from the beginning of the piece, not of the bar.
struct TimedChord {
    const Chord* chord;
    uint32_t start, length;
};

// Splits the bar evenly among its names, so an entry needs at least one. Bar 3, "A7sus4 A7", gives
// two chords of 960 ticks, at 5760 and 6720.
std::vector<TimedChord> ChordsOfBar(int bar) {
    std::istringstream names(ChordChart[bar]);
    std::vector<std::string> parts;
    for (std::string name; names >> name;) {
        parts.push_back(name);
    }
    std::vector<TimedChord> chords;
    uint32_t length = Bar / uint32_t(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        chords.push_back(
            {&FindChord(parts[i]), uint32_t(bar) * Bar + uint32_t(i) * length, length});
    }
    return chords;
}

// Small, seeded differences in loudness, so repeated notes do not sound machine-struck.
int Humanise(Random& random, int velocity) {
    // Adds -4 to 4. The floor is 1 because a note-on with velocity 0 means note-off in MIDI.
    return std::clamp(velocity + int(random.Next() % 9) - 4, 1, 127);
}

// Controller 7 is volume, 10 pan with 64 in the middle, 91 reverb and 93 chorus. Call this before
// adding notes, since events at one tick keep the order they were added in. A negative program
// sends no program change, as for the drum channel.
void SetUpChannel(MidiTrack& track, int channel, int program, int volume, int pan, int reverb,
                  int chorus) {
    if (program >= 0) {
        track.ProgramChange(0, channel, program);
    }
    track.ControlChange(0, channel, 7, volume);
    track.ControlChange(0, channel, 10, pan);
    track.ControlChange(0, channel, 91, reverb);
    track.ControlChange(0, channel, 93, chorus);
}

MidiTrack LeadTrack(Random& random) {
    MidiTrack track;
    track.Name(0, "Lead");
    SetUpChannel(track, LeadChannel, Vibraphone, 100, 64, 64, 10);
    for (int bar = 0; bar < Bars; ++bar) {
        uint32_t start = uint32_t(bar) * Bar;
        // Added before the bar's notes, so that even the first of them sounds on the flute.
        if (bar == BridgeFirstBar) {
            track.ProgramChange(start, LeadChannel, Flute);
        }
        // The flute's last note ends exactly on this tick; Encode puts its note-off before the
        // change.
        if (bar == BridgeEndBar) {
            track.ProgramChange(start, LeadChannel, Vibraphone);
        }
        std::istringstream tokens(Melody[bar]);
        uint32_t tick = start;
        for (std::string token; tokens >> token;) {
            size_t colon = token.find(':');
            uint32_t length = uint32_t(std::stoi(token.substr(colon + 1))) * Eighth;
            std::string note = token.substr(0, colon);
            if (note != "-") {
                // True on a quarter-note beat. In bar 0 the notes start at ticks 0, 480, 960 and
                // 1680; the last falls between beats and gets 86, the others 92, before the random
                // change.
                bool onBeat = (tick - start) % (2 * Eighth) == 0;
                int velocity = (InBridge(bar) ? 78 : 86) + (onBeat ? 6 : 0);
                // The flute is played legato; the vibraphone's notes are let go a touch early.
                uint32_t held = InBridge(bar) ? length : length - Eighth / 8;
                track.Note(tick, held, LeadChannel, KeyOf(note), Humanise(random, velocity));
            }
            tick += length;
        }
        // The lengths must add up to eight eighths, as 2 + 2 + 3 + 1 do; otherwise the tune would
        // leave a gap or run into the next bar. The message counts bars from 1.
        if (tick != start + Bar) {
            throw std::logic_error("melody bar " + std::to_string(bar + 1));
        }
    }
    return track;
}

MidiTrack KeysTrack(Random& random) {
    MidiTrack track;
    track.Name(0, "Keys");
    SetUpChannel(track, KeysChannel, ElectricPiano, 92, 40, 56, 36);
    // Indexes into the voicing, one for each eighth: Dmaj7 is played as 54, 61, 57, 64, then the
    // same again.
    constexpr int Pattern[8] = {0, 2, 1, 3, 0, 2, 1, 3};
    constexpr int Accents[8] = {58, 44, 50, 44, 54, 44, 50, 46};
    for (int bar = 0; bar < Bars; ++bar) {
        for (const TimedChord& timed : ChordsOfBar(bar)) {
            for (uint32_t tick = timed.start; tick < timed.start + timed.length; tick += Eighth) {
                // Counted from the bar, not the chord, so the accents keep their place. A second
                // chord begins at step 4, where the pattern is back at the lowest note.
                int step = int((tick % Bar) / Eighth);
                // Each note rings into the next, but not past its chord.
                uint32_t length = std::min(2 * Eighth, timed.start + timed.length - tick);
                track.Note(tick, length, KeysChannel, timed.chord->voicing[Pattern[step]],
                           Humanise(random, Accents[step]));
            }
        }
    }
    return track;
}

// Holds each chord for its whole length at a fixed loudness, taking nothing from the random
// sequence. Neighbouring chords may share a key, as Dmaj7 and Bm7 share 57; it is then released
// and struck again on the same tick, which relies on Encode putting the note-off first.
MidiTrack PadTrack() {
    MidiTrack track;
    track.Name(0, "Pad");
    SetUpChannel(track, PadChannel, WarmPad, 62, 88, 84, 48);
    for (int bar = 0; bar < Bars; ++bar) {
        for (const TimedChord& timed : ChordsOfBar(bar)) {
            for (int key : timed.chord->voicing) {
                track.Note(timed.start, timed.length, PadChannel, key, 52);
            }
        }
    }
    return track;
}

MidiTrack BassTrack(Random& random) {
    MidiTrack track;
    track.Name(0, "Bass");
    SetUpChannel(track, BassChannel, FingeredBass, 98, 64, 24, 0);
    for (int bar = 0; bar < Bars; ++bar) {
        std::vector<TimedChord> chords = ChordsOfBar(bar);
        for (const TimedChord& timed : chords) {
            int root = timed.chord->bass;
            uint32_t t = timed.start;
            // One chord leaves room for a line across the bar: on Dmaj7 keys 38, 38, 45 and 50, at
            // eighths 0, 3, 4 and 6. Each note stops 20 ticks early, so repeated keys are heard
            // apart.
            if (chords.size() == 1) {
                // Root, a push on the and of two, the fifth, and the octave to walk on.
                track.Note(t, 3 * Eighth - 20, BassChannel, root, Humanise(random, 92));
                track.Note(t + 3 * Eighth, Eighth - 20, BassChannel, root, Humanise(random, 70));
                track.Note(t + 4 * Eighth, 2 * Eighth - 20, BassChannel, root + 7,
                           Humanise(random, 84));
                track.Note(t + 6 * Eighth, 2 * Eighth - 20, BassChannel, root + 12,
                           Humanise(random, 74));
            } else {
                // Fills four eighths, exactly the half bar that each of two chords gets.
                track.Note(t, 3 * Eighth - 20, BassChannel, root, Humanise(random, 90));
                track.Note(t + 3 * Eighth, Eighth - 20, BassChannel, root, Humanise(random, 70));
            }
        }
    }
    return track;
}

MidiTrack DrumTrack(Random& random) {
    MidiTrack track;
    track.Name(0, "Drums");
    SetUpChannel(track, DrumChannel, -1, 100, 64, 40, 0);
    constexpr int HatAccents[8] = {54, 30, 44, 30, 50, 30, 44, 34};
    for (int bar = 0; bar < Bars; ++bar) {
        uint32_t start = uint32_t(bar) * Bar;
        // Every eighth bar ends with a soft tom turnaround into the next section; the last
        // one leads back to the first bar.
        bool turnaround = bar % 8 == 7;
        // Bars 3, 11 and 19 close on an open hat; bars 7, 15 and 23 have the toms there instead.
        bool openHat = bar % 4 == 3 && !turnaround;
        for (int step = 0; step < 8; ++step) {
            uint32_t tick = start + uint32_t(step) * Eighth;
            if (turnaround && step >= 6) {
                continue;
            }
            int hat = (openHat && step == 7) ? OpenHat : ClosedHat;
            track.Note(tick, Eighth / 2, DrumChannel, hat, Humanise(random, HatAccents[step]));
        }
        track.Note(start, Eighth, DrumChannel, Kick, Humanise(random, 72));
        track.Note(start + 3 * Eighth, Eighth, DrumChannel, Kick, Humanise(random, 46));
        track.Note(start + 4 * Eighth, Eighth, DrumChannel, Kick, Humanise(random, 64));
        track.Note(start + 2 * Eighth, Eighth, DrumChannel, SideStick, Humanise(random, 56));
        if (turnaround) {
            track.Note(start + 6 * Eighth, Eighth, DrumChannel, MidTom, Humanise(random, 52));
            track.Note(start + 7 * Eighth, Eighth, DrumChannel, LowTom, Humanise(random, 58));
        } else {
            track.Note(start + 6 * Eighth, Eighth, DrumChannel, SideStick, Humanise(random, 56));
        }
        if (InBridge(bar)) {
            // Maracas in sixteenths lift the bridge a little.
            for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
                // Multiplied before halving: sixteenth 3 lands 360 ticks into the bar. The louder
                // ones, 2, 6, 10 and 14, fall halfway between beats.
                track.Note(start + uint32_t(sixteenth) * Eighth / 2, Eighth / 4, DrumChannel,
                           Maracas, Humanise(random, sixteenth % 4 == 2 ? 38 : 26));
            }
        }
        if (bar == BridgeFirstBar || bar == BridgeEndBar) {
            track.Note(start, 4 * Eighth, DrumChannel, Crash, Humanise(random, 48));
        }
    }
    return track;
}

}  // namespace

std::vector<uint8_t> MenuThemeMidiFile() {
    Random random(2024);
    MidiTrack conductor;
    conductor.Name(0, "Morvek menu theme");
    conductor.Tempo(0, MicrosecondsPerQuarter);
    conductor.TimeSignature(0, 4, 2);
    // A braced list is evaluated from left to right, so the builders draw from the random sequence
    // in a fixed order, and the fixed seed then gives the same bytes on every run.
    std::vector<MidiTrack> tracks = {conductor,  LeadTrack(random), KeysTrack(random),
                                     PadTrack(), BassTrack(random), DrumTrack(random)};
    // All tracks close at tick 46,080, the end of the last bar, even where a part falls silent
    // sooner.
    return EncodeMidiFile(tracks, TicksPerQuarter, uint32_t(Bars) * Bar);
}
