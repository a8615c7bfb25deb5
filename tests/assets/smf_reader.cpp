// The tests' Standard MIDI File reader: MThd, MTrk chunks, variable-length times, running status.
#include "smf_reader.h"

#include <algorithm>
#include <map>

namespace {

// A bounded read position in a byte buffer that it refers to but does not own. ReadSmf walks the
// chunks with one over the whole file and gives ReadTrack another that ends with its chunk, so no
// event can run into the next. BigEndian checks no bounds, so Has must pass first; VariableLength
// checks for itself.
struct Cursor {
    const std::vector<uint8_t>& bytes;
    size_t position, end;

    bool Has(size_t count) const { return position + count <= end; }
    uint32_t BigEndian(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = value << 8 | bytes[position++];
        }
        return value;
    }
    // Each byte adds seven bits, highest first, and a clear top bit ends the number: 0x81 0x00
    // gives 1 << 7 | 0 = 128. A fourth byte that still announces another returns false, so
    // 0x0FFFFFFF is the largest value.
    bool VariableLength(uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (!Has(1)) {
                return false;
            }
            uint8_t byte = bytes[position++];
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80)) {
                return true;
            }
        }
        return false;
    }
};

int DataBytesOf(uint8_t status) {
    uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

bool ReadTrack(Cursor& in, std::vector<SmfEvent>& events, std::string& error) {
    uint32_t tick = 0;
    uint8_t running = 0;
    while (in.position < in.end) {
        // Tested before each further event, so End of Track (FF 2F) can only come last. A stored
        // meta event has its type byte, so bytes[1] exists.
        if (!events.empty() && events.back().bytes[0] == 0xFF && events.back().bytes[1] == 0x2F) {
            error = "data after End of Track";
            return false;
        }
        uint32_t delta;
        if (!in.VariableLength(delta) || !in.Has(1)) {
            error = "truncated event";
            return false;
        }
        tick += delta;
        SmfEvent event{tick, {}};
        uint8_t status = in.bytes[in.position];
        if (status == 0xFF || status == 0xF0 || status == 0xF7) {
            ++in.position;
            event.bytes.push_back(status);
            if (status == 0xFF) {
                if (!in.Has(1)) {
                    return error = "truncated meta event", false;
                }
                event.bytes.push_back(in.bytes[in.position++]);
            }
            uint32_t length;
            if (!in.VariableLength(length) || !in.Has(length)) {
                return error = "truncated meta or system event", false;
            }
            event.bytes.insert(event.bytes.end(), in.bytes.begin() + long(in.position),
                               in.bytes.begin() + long(in.position + length));
            in.position += length;
        } else {
            // Under running status this byte is already data, so it is not consumed and the last
            // channel status applies again: after 90 3C 5A, a delta and 3C 00 store the event 90
            // 3C 00.
            if (status & 0x80) {
                running = status;
                ++in.position;
            } else if (!running) {
                return error = "data byte without a status", false;
            }
            event.bytes.push_back(running);
            int count = DataBytesOf(running);
            if (!in.Has(size_t(count))) {
                return error = "truncated channel event", false;
            }
            for (int i = 0; i < count; ++i) {
                uint8_t data = in.bytes[in.position++];
                if (data & 0x80) {
                    return error = "channel data byte above 127", false;
                }
                event.bytes.push_back(data);
            }
        }
        events.push_back(event);
    }
    // This also turns away an empty track, so after a successful read every track has a back(),
    // which SmfSeconds relies on.
    if (events.empty() || events.back().bytes[0] != 0xFF || events.back().bytes[1] != 0x2F) {
        return error = "track does not end with End of Track", false;
    }
    return true;
}

}  // namespace

bool ReadSmf(const std::vector<uint8_t>& bytes, SmfFile& file, std::string& error) {
    Cursor in{bytes, 0, bytes.size()};
    // The header takes 14 bytes: 4 of type, 4 of length and three 2-byte fields. The BigEndian
    // calls below therefore stay in range.
    if (!in.Has(14) || std::string(bytes.begin(), bytes.begin() + 4) != "MThd") {
        return error = "no MThd header", false;
    }
    in.position = 4;
    if (in.BigEndian(4) != 6) {
        return error = "MThd header not 6 bytes long", false;
    }
    file.format = int(in.BigEndian(2));
    uint32_t trackCount = in.BigEndian(2);
    file.ticksPerQuarter = int(in.BigEndian(2));
    // Format 0 holds exactly one track. A division with its top bit set counts SMPTE frames, not
    // ticks per quarter note, and zero would become a divisor in SmfSeconds.
    if (file.format > 1 || (file.format == 0 && trackCount != 1) || trackCount == 0 ||
        file.ticksPerQuarter == 0 || file.ticksPerQuarter & 0x8000) {
        return error = "unexpected format, track count or time division", false;
    }
    while (in.position < bytes.size()) {
        if (!in.Has(8)) {
            return error = "truncated chunk header", false;
        }
        std::string type(bytes.begin() + long(in.position), bytes.begin() + long(in.position + 4));
        in.position += 4;
        uint32_t length = in.BigEndian(4);
        if (!in.Has(length)) {
            return error = "chunk longer than the file", false;
        }
        if (type != "MTrk") {
            return error = "unexpected chunk " + type, false;
        }
        Cursor track{bytes, in.position, in.position + length};
        file.tracks.emplace_back();
        if (!ReadTrack(track, file.tracks.back(), error)) {
            return false;
        }
        in.position += length;
    }
    if (file.tracks.size() != trackCount) {
        return error = "track count differs from the header", false;
    }
    return true;
}

double SmfSeconds(const SmfFile& file) {
    // Keyed by tick, so changes from all tracks merge in time order. The default at tick 0 gives
    // way to a change at that tick; of two at one tick, the later read wins.
    std::map<uint32_t, uint32_t> tempos = {{0, 500000}};
    uint32_t end = 0;
    for (const auto& track : file.tracks) {
        for (const SmfEvent& event : track) {
            if (event.bytes[0] == 0xFF && event.bytes[1] == 0x51 && event.bytes.size() == 5) {
                tempos[event.tick] =
                    uint32_t(event.bytes[2]) << 16 | uint32_t(event.bytes[3]) << 8 | event.bytes[4];
            }
        }
        end = std::max(end, track.back().tick);
    }
    double seconds = 0;
    // Each tempo lasts until the next one or the end. 960 ticks at 500000 microseconds and 480
    // ticks per quarter give 960 * 500000 / 1e6 / 480 = 1 second.
    for (auto it = tempos.begin(); it != tempos.end() && it->first < end; ++it) {
        auto next = std::next(it);
        uint32_t until = next == tempos.end() ? end : std::min(end, next->first);
        seconds += double(until - it->first) * it->second / 1e6 / file.ticksPerQuarter;
    }
    return seconds;
}
