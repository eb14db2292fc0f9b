// Byte layout of the level records and the base-255 counts.
#include "storage/data_file.h"

#include <algorithm>

namespace talvenmoor {

// Converts level records between their 450 stored bytes and the fields of a LevelRecord, computes
// where a record lies, and splits and joins counts in base 255. The record_byte constants are
// 1-based, so encode and decode both subtract 1 and must stay mirror images of each other.
Bytes LevelRecord::encode() const {
    Bytes bytes(kRecordLength, 0);
    // A longer comment is cut at 43 bytes and a shorter one is followed by zeros.
    std::copy_n(comment.begin(), std::min<std::size_t>(comment.size(), record_byte::kCommentLength),
                bytes.begin());
    bytes[record_byte::kSpare - 1] = spareByte;
    bytes[record_byte::kCheeseUnit - 1] = cheeseUnit;
    bytes[record_byte::kTileCount - 1] = tileCount;
    bytes[record_byte::kBestHours - 1] = bestHours;
    bytes[record_byte::kBestMinutes - 1] = bestMinutes;
    bytes[record_byte::kBestSeconds - 1] = bestSeconds;
    std::copy(cells.begin(), cells.end(), bytes.begin() + (record_byte::kCells - 1));
    bytes[record_byte::kProtectFlag - 1] = protectFlag;
    return bytes;
}

std::string LevelRecord::commentText() const {
    const auto end = std::find(comment.begin(), comment.end(), 0);
    return fromCp1252(Bytes(comment.begin(), end));
}

std::optional<LevelRecord> LevelRecord::decode(const Bytes& bytes) {
    if (bytes.size() != kRecordLength) return std::nullopt;
    LevelRecord record;
    record.comment.assign(bytes.begin(), bytes.begin() + record_byte::kCommentLength);
    record.spareByte = bytes[record_byte::kSpare - 1];
    record.cheeseUnit = bytes[record_byte::kCheeseUnit - 1];
    record.tileCount = bytes[record_byte::kTileCount - 1];
    record.bestHours = bytes[record_byte::kBestHours - 1];
    record.bestMinutes = bytes[record_byte::kBestMinutes - 1];
    record.bestSeconds = bytes[record_byte::kBestSeconds - 1];
    // The unqualified kCells is the number of cells, record_byte::kCells their position: 400 cells
    // fill indexes 49 to 448.
    std::copy_n(bytes.begin() + (record_byte::kCells - 1), kCells, record.cells.begin());
    record.protectFlag = bytes[record_byte::kProtectFlag - 1];
    return record;
}

std::optional<LevelRecord> readLevelRecord(const WorkFolder& folder, std::int64_t start) {
    return LevelRecord::decode(folder.readAt(kDataFileName, start + 1, kRecordLength));
}

// Counts the bytes before the record: own level 3 behind a 10-byte header gives 2 * 450 + 10 +
// 22500 = 23410.
std::int64_t recordStart(int level, std::int32_t headerLength, std::int32_t bankOffset) {
    return static_cast<std::int64_t>(level - 1) * kRecordLength + headerLength + bankOffset;
}

// 1000 splits into 3 and 235. The two bytes hold 0 to 65279.
CountBytes splitBase255(int value) {
    const int high = value / 255;
    return {static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(value - high * 255)};
}

int joinBase255(CountBytes bytes) { return bytes.high * 255 + bytes.low; }

}  // namespace talvenmoor
