// Text as the game writes it: numbers with a leading blank, two-digit
// fields, and the Windows-1252 bytes that every file holds (one byte per
// character; UTF-8 inside the program).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace talvenmoor {

using Bytes = std::vector<std::uint8_t>;

// " 12" for a non-negative number, "-3" otherwise.
std::string numberText(long long value);
// "0" put in front of the decimal digits, the last two characters kept.
std::string twoDigits(int value);
// The last `count` characters of a text (all of it when shorter).
std::string rightChars(const std::string& utf8, std::size_t count);
// "hh:mm:ss", each field two digits.
std::string hmsText(int hours, int minutes, int seconds);
// The number a text starts with, after blanks; 0 when there is none.
long long numberValue(const std::string& text);

// A character that Windows-1252 cannot hold becomes "?".
Bytes toCp1252(const std::string& utf8);
std::string fromCp1252(const Bytes& bytes);
// Filled with blanks and cut to exactly `length` characters.
std::string padOrCut(const std::string& utf8, std::size_t length);
// Cut to at most `length` characters.
std::string cutTo(const std::string& utf8, std::size_t length);
// The first `count` characters, each kept as it is (no "?" for a character
// the code page lacks).
std::string firstChars(const std::string& utf8, std::size_t count);
std::string withoutTrailingBlanks(const std::string& text);

}  // namespace talvenmoor
