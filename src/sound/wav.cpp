// A small RIFF walker: finds the "fmt " and "data" chunks and checks them.
#include "sound/wav.h"

#include <string_view>

namespace talvenmoor {

namespace {
// Walks the chunks of a RIFF file held in memory and returns its format once a data chunk follows
// an accepted format chunk. le32 and le16 put little-endian numbers together without a bounds
// check, so readWavFormat compares lengths with the file size before it calls them.
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
int le16(const Bytes& b, std::size_t at) { return b[at] | b[at + 1] << 8; }
bool tagAt(const Bytes& b, std::size_t at, std::string_view tag) {
    return at + 4 <= b.size() && std::string_view(reinterpret_cast<const char*>(&b[at]), 4) == tag;
}
}  // namespace

std::optional<WavFormat> readWavFormat(const Bytes& file) {
    if (file.size() < 12 || !tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE")) return std::nullopt;
    std::optional<WavFormat> format;
    std::size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::uint32_t size = le32(file, at + 4);
        const std::size_t body = at + 8;
        // The subtraction cannot wrap, as the loop condition keeps body within the file; adding
        // size to body could, where size_t has 32 bits.
        if (size > file.size() - body) return std::nullopt;
        if (tagAt(file, at, "fmt ") && size >= 16) {
            if (le16(file, body) != 1) return std::nullopt;  // PCM only
            format = WavFormat{le16(file, body + 2), static_cast<int>(le32(file, body + 4)),
                               le16(file, body + 14), 0};
            if (format->channels < 1 || format->sampleRate < 1 ||
                (format->bitsPerSample != 8 && format->bitsPerSample != 16)) {
                return std::nullopt;
            }
        } else if (tagAt(file, at, "data")) {
            if (!format || size == 0) return std::nullopt;
            format->dataBytes = size;
            return format;
        }
        // A chunk of odd size is followed by a padding byte: a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace talvenmoor
