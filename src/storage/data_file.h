// The game data file "TALVMOOR.DAT": ten settings bytes (and possibly more
// header bytes nobody reads), then two banks of 50 level records of 450
// bytes each. Every value is one byte; positions are 1-based.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/game_state.h"
#include "platform/text.h"
#include "platform/work_folder.h"

namespace talvenmoor {

inline constexpr const char* kDataFileName = "TALVMOOR.DAT";
inline constexpr int kRecordLength = 450;
inline constexpr int kLevelsPerBank = 50;
inline constexpr int kBankLength = kLevelsPerBank * kRecordLength;  // 22500
inline constexpr int kBanksLength = 2 * kBankLength;                // 45000
inline constexpr int kSettingsBytes = 10;
inline constexpr int kSmallestDataFile = kBanksLength + kSettingsBytes;  // 45010
// A longer file is refused whole: its header, which nothing reads, would
// run to megabytes, and the tools read the whole file.
inline constexpr std::int64_t kLongestDataFile = std::int64_t{16} << 20;
inline constexpr int kClassicBank = 0;
inline constexpr int kOwnBank = kBankLength;

// Record bytes, 1-based within a record.
namespace record_byte {
inline constexpr int kComment = 1;
inline constexpr int kCommentLength = 43;
inline constexpr int kSpare = 44;
inline constexpr int kCheeseUnit = 45;
inline constexpr int kTileCount = 46;
inline constexpr int kBestHours = 47;
inline constexpr int kBestMinutes = 48;
inline constexpr int kBestSeconds = 49;
inline constexpr int kCells = 50;
inline constexpr int kProtectFlag = 450;
}  // namespace record_byte

// Settings bytes of the header, 1-based file positions.
namespace settings_byte {
inline constexpr int kAutoRedraw = 1, kSound = 2, kClassicSelected = 3, kOwnSelected = 4, kLevel = 5,
                     kLarge = 6, kMedium = 7, kSmall = 8, kCountHigh = 9, kCountLow = 10;
}

struct LevelRecord {
    Bytes comment = Bytes(record_byte::kCommentLength, 0);  // Windows-1252
    std::uint8_t spareByte = 0;
    std::uint8_t cheeseUnit = 0;
    std::uint8_t tileCount = 0;
    std::uint8_t bestHours = 0;
    std::uint8_t bestMinutes = 0;
    std::uint8_t bestSeconds = 0;
    std::array<std::uint8_t, kCells> cells{};
    std::uint8_t protectFlag = 0;

    Bytes encode() const;
    // The comment as text; it ends at the first zero byte (an empty slot's
    // comment is all zeros).
    std::string commentText() const;
    // Takes exactly 450 bytes.
    static std::optional<LevelRecord> decode(const Bytes& bytes);
};

// The record whose byte 1 follows `start` in the data file; none when the
// file is missing or ends before the record does.
std::optional<LevelRecord> readLevelRecord(const WorkFolder& folder, std::int64_t start);

// The file position before record byte 1 of level n (1..50) of a bank.
std::int64_t recordStart(int level, std::int32_t headerLength, std::int32_t bankOffset);

// The play count is stored in base 255 (not 256) in two bytes.
struct CountBytes {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
};
CountBytes splitBase255(int value);
int joinBase255(CountBytes bytes);

}  // namespace talvenmoor
