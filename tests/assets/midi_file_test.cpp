// The MIDI writer and the menu theme it writes, read back by a strict file reader.
#include "assets/midi_file.h"

#include <gtest/gtest.h>

#include <map>

#include "assets/menu_theme.h"
#include "smf_reader.h"

namespace {

SmfFile Read(const std::vector<uint8_t>& bytes) {
    SmfFile file;
    std::string error;
    EXPECT_TRUE(ReadSmf(bytes, file, error)) << error;
    return file;
}

TEST(MidiFile, WritesEventTimesAtEveryVariableLengthBoundary) {
    const uint32_t ticks[] = {0, 0x7F, 0x80, 0x3FFF, 0x4000, 0x1FFFFF, 0x200000, 0x0FFFFFFF};
    MidiTrack track;
    for (uint32_t tick : ticks) {
        track.ControlChange(tick, 0, 7, 100);
    }
    SmfFile file = Read(EncodeMidiFile({track}, 480, 0x0FFFFFFF));
    ASSERT_EQ(file.tracks.size(), 1u);
    ASSERT_EQ(file.tracks[0].size(), std::size(ticks) + 1);
    for (size_t i = 0; i < std::size(ticks); ++i) {
        EXPECT_EQ(file.tracks[0][i].tick, ticks[i]);
    }
    EXPECT_EQ(file.tracks[0].back().tick, 0x0FFFFFFFu);
}

// A note that ends where the same note starts again must stop before it restarts, or the
// player cuts the new note short.
TEST(MidiFile, ReleasesANoteBeforeStrikingItAgainAtTheSameTick) {
    MidiTrack track;
    track.Note(480, 480, 2, 60, 90);
    track.Note(0, 480, 2, 60, 90);
    SmfFile file = Read(EncodeMidiFile({track}, 480, 960));
    const auto& events = file.tracks[0];
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].tick, 480u);
    EXPECT_EQ(events[1].bytes[0], 0x82);
    EXPECT_EQ(events[2].bytes[0], 0x92);
}

TEST(MidiFile, RefusesEventsAfterTheEndOfTheirTrack) {
    MidiTrack track;
    track.Note(0, 500, 0, 60, 90);
    EXPECT_THROW(track.Encode(480), std::logic_error);
}

// The theme loops forever: it must last the intended time, leave no note sounding into the
// next pass, and use the General MIDI drum channel besides its melodic ones.
TEST(MenuTheme, IsACompleteLoopOfAMinuteOrMore) {
    SmfFile file = Read(MenuThemeMidiFile());
    double seconds = SmfSeconds(file);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    std::map<int, int> sounding;  // channel * 128 + key -> notes on
    std::map<int, bool> programmed, played;
    uint32_t end = file.tracks[0].back().tick;
    for (const auto& track : file.tracks) {
        EXPECT_EQ(track.back().tick, end) << "every track ends at the loop point";
        for (const SmfEvent& event : track) {
            int kind = event.bytes[0] & 0xF0, channel = event.bytes[0] & 0x0F;
            if (event.bytes[0] == 0xFF) {
                continue;
            }
            if (kind == 0xC0) {
                programmed[channel] = true;
            }
            if (kind == 0x90 && event.bytes[2] > 0) {
                ++sounding[channel * 128 + event.bytes[1]];
                played[channel] = true;
            } else if (kind == 0x80 || kind == 0x90) {
                --sounding[channel * 128 + event.bytes[1]];
            }
        }
    }
    for (const auto& [note, count] : sounding) {
        EXPECT_EQ(count, 0) << "note " << note;
    }
    EXPECT_TRUE(played[9]) << "drums on channel 10";
    int melodic = 0;
    for (const auto& [channel, used] : played) {
        melodic += used && channel != 9 && programmed[channel];
    }
    EXPECT_GE(melodic, 3);
}

}  // namespace
