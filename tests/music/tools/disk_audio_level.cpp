// Measures what SDL's disk audio driver wrote, for the end-to-end script:
//   disk-audio-level FILE loudness FROM TO   the loudness of frames FROM..TO; fails if unwritten
//   disk-audio-level FILE peak FROM TO       the largest sample of frames FROM..TO (32767: full)
//   disk-audio-level FILE onset FROM         the first frame from FROM on that is not silent, or -1
//   disk-audio-level FILE frames             the frames written so far
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "disk_audio.h"

namespace {

int Usage() {
    std::fprintf(
        stderr,
        "usage: disk-audio-level FILE loudness FROM TO | peak FROM TO | onset FROM | frames\n");
    return 2;
}

size_t Frame(const char* text) {
    return std::strtoull(text, nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    const std::filesystem::path file = argv[1];
    const std::string command = argv[2];
    if (command == "loudness" && argc == 5) {
        double loudness = Loudness(file, Frame(argv[3]), Frame(argv[4]));
        if (std::isnan(loudness)) {
            return 1;
        }
        std::printf("%.1f\n", loudness);
    } else if (command == "peak" && argc == 5) {
        const int32_t peak = Peak(file, Frame(argv[3]), Frame(argv[4]));
        if (peak < 0) {
            return 1;
        }
        std::printf("%d\n", peak);
    } else if (command == "onset" && argc == 4) {
        std::printf("%lld\n", static_cast<long long>(FirstSoundingFrame(file, Frame(argv[3]))));
    } else if (command == "frames" && argc == 3) {
        std::printf("%zu\n", WrittenFrames(file));
    } else {
        return Usage();
    }
    return 0;
}
