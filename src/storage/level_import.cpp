// Turning a standard level into the record of an own level.
#include "storage/level_import.h"

#include <limits>

namespace talvenmoor {

// Builds the record that puts a standard level into an own slot, and leaves the writing to the
// caller. The checks come first because the later steps rely on them for a valid header length and
// a slot inside the file.
Checked<RecordPlacement> placeOwnLevel(const Bytes& dataFile, const StandardLevel& level, int own) {
    if (auto problem = importProblem(level)) return Problem{*problem};
    if (dataFile.size() < static_cast<std::size_t>(kSmallestDataFile)) {
        return Problem{"the file has " + std::to_string(dataFile.size()) + " bytes; a data file has at least " +
                       std::to_string(kSmallestDataFile)};
    }
    if (dataFile.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return Problem{"the file is too large for a data file"};
    }
    if (own < 1 || own > kLevelsPerBank) {
        return Problem{"there is no own level " + std::to_string(own) + "; they are numbered 1 to 50"};
    }
    const auto headerLength = static_cast<std::int32_t>(dataFile.size() - kBanksLength);
    const std::int64_t start = recordStart(own, headerLength, kOwnBank);
    // The slice has exactly 450 bytes, the one thing decode asks for, so the result can be
    // dereferenced.
    const auto old = LevelRecord::decode(
        Bytes(dataFile.begin() + start, dataFile.begin() + start + kRecordLength));
    if (old->protectFlag == 1) {
        return Problem{"own level " + std::to_string(own) + " is write-protected; nothing was changed"};
    }
    LevelRecord record;
    record.comment = toCp1252(level.title);
    // A short title is filled with spaces, a long one cut at 43 bytes.
    record.comment.resize(record_byte::kCommentLength, ' ');
    // The fields not set here stay zero, the protect flag among them.
    record.spareByte = old->spareByte;
    for (int i = 0; i < kCells; ++i) record.cells[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(level.cells[i]);
    return RecordPlacement{start, record.encode()};
}

}  // namespace talvenmoor
