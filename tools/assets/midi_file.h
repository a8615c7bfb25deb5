// Writing Standard MIDI Files: timed channel and meta events, tracks, and the file around them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MidiEvent {
    uint32_t tick;
    std::vector<uint8_t> bytes;  // a complete message: status byte first, or FF type length data
};

class MidiTrack {
  public:
    void NoteOn(uint32_t tick, int channel, int key, int velocity);
    void NoteOff(uint32_t tick, int channel, int key);
    void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
    void ProgramChange(uint32_t tick, int channel, int program);
    void ControlChange(uint32_t tick, int channel, int controller, int value);
    void Tempo(uint32_t tick, uint32_t microsecondsPerQuarter);
    void TimeSignature(uint32_t tick, int numerator, int denominatorPower);
    void Name(uint32_t tick, const std::string& name);

    // The track's bytes, events in time order (at one tick, note-offs before anything else, so
    // a note struck again is not cut), closed by End of Track at `endTick`.
    std::vector<uint8_t> Encode(uint32_t endTick) const;

  private:
    std::vector<MidiEvent> events_;
};

// A format-1 file of the tracks, all played together, at `ticksPerQuarter`.
std::vector<uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter,
                                    uint32_t endTick);
