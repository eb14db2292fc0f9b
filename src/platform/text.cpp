// Number formatting and the Windows-1252 code page.
#include "platform/text.h"

#include <array>
#include <cctype>

namespace talvenmoor {

namespace {
// Unicode code points of the bytes 0x80..0x9F; 0 where the code page has none.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Each range takes one byte more than the one before; the lead byte carries the top bits and each
// following byte six more. 0xFC becomes 0xC3 0xBC: 0xFC >> 6 is 3, and the low six bits are 0x3C.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes UTF-8; a broken sequence yields one replacement per bad byte.
std::vector<char32_t> codePoints(const std::string& utf8) {
    std::vector<char32_t> result;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xE0) == 0xC0 ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : -1;
        // The last continuation byte must still lie inside the text, so that the loop below never
        // reads past its end.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        // The mask keeps the payload bits of the lead byte: 0x1F for one further byte, 0x0F for
        // two, 0x07 for three.
        char32_t cp = extra == 0 ? lead : static_cast<char32_t>(lead & (0xFF >> (extra + 2)));
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            result.push_back(0xFFFD);
            // Only the lead byte is skipped, so decoding resumes at the very next byte: 0xC3
            // followed by "A" gives a replacement and then the "A".
            ++i;
            continue;
        }
        result.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return result;
}

// ASCII and 0xA0..0xFF have the same number in both sets; the rest is searched in the table, where
// 0x20AC at index 0 gives 0x80. What the code page lacks becomes a question mark.
std::uint8_t cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<std::uint8_t>(cp);
    for (std::size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] != 0 && kHighControls[k] == cp) return static_cast<std::uint8_t>(0x80 + k);
    }
    return '?';
}
}  // namespace

// Built by appending: GCC 12 warns falsely about "literal" + std::string.
std::string numberText(long long value) {
    // A value that is not negative gets a blank where the minus sign would stand: 5 gives " 5" and
    // -5 gives "-5".
    std::string text = value < 0 ? "" : " ";
    text += std::to_string(value);
    return text;
}

std::string twoDigits(int value) {
    std::string text = "0";
    text += std::to_string(value);
    // The leading zero guarantees two characters for a single digit: 7 gives "07", while 45 gives
    // "045" and is cut to "45".
    return text.substr(text.size() - 2);
}

std::string hmsText(int hours, int minutes, int seconds) {
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

std::string rightChars(const std::string& utf8, std::size_t count) {
    // In the code page one character is one byte, so the cut from the end cannot split a
    // character. Only a text that is too long goes through the conversion; a short one is returned
    // unchanged.
    const Bytes bytes = toCp1252(utf8);
    if (bytes.size() <= count) return utf8;
    return fromCp1252(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end()));
}

// Reads leading spaces, one optional sign and then digits up to the first other character: " -12x"
// gives -12. A text without digits there gives 0.
long long numberValue(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Digits are dropped once the value has reached 10^12, so at most 13 significant ones
        // count and the multiplication cannot overflow.
        if (value < 1'000'000'000'000LL) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

Bytes toCp1252(const std::string& utf8) {
    Bytes bytes;
    for (char32_t cp : codePoints(utf8)) bytes.push_back(cp1252Byte(cp));
    return bytes;
}

std::string fromCp1252(const Bytes& bytes) {
    std::string out;
    for (std::uint8_t b : bytes) {
        char32_t cp = b;
        // Bytes the code page leaves undefined come out as a question mark, just as unknown
        // characters do on the way in.
        if (b >= 0x80 && b < 0xA0) cp = kHighControls[b - 0x80] != 0 ? kHighControls[b - 0x80] : U'?';
        appendUtf8(out, cp);
    }
    return out;
}

std::string padOrCut(const std::string& utf8, std::size_t length) {
    Bytes bytes = toCp1252(utf8);
    // One resize does both jobs: "ab" to length 4 gains two blanks, and a longer text loses its
    // end.
    bytes.resize(length, ' ');
    return fromCp1252(bytes);
}

std::string firstChars(const std::string& utf8, std::size_t count) {
    // Counted in code points rather than code page bytes, so characters outside Windows-1252
    // survive the cut, which they do not in cutTo.
    const std::vector<char32_t> characters = codePoints(utf8);
    if (characters.size() <= count) return utf8;
    std::string out;
    for (std::size_t k = 0; k < count; ++k) appendUtf8(out, characters[k]);
    return out;
}

std::string withoutTrailingBlanks(const std::string& text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string cutTo(const std::string& utf8, std::size_t length) {
    Bytes bytes = toCp1252(utf8);
    // Only shortens; unlike padOrCut it adds no blanks. The text passes through the code page even
    // when nothing is cut.
    if (bytes.size() > length) bytes.resize(length);
    return fromCp1252(bytes);
}

}  // namespace talvenmoor
