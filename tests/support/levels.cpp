// Test levels in data files.
#include "support/levels.h"

#include <algorithm>

namespace talvenmoor::testing {

// Turns lettered rows into a level record and copies encoded records into a data file held in
// memory. Rows and columns past 20 are ignored, and cells not written keep the record's initial
// value.
LevelRecord recordOf(const std::string& comment, const std::vector<std::string>& rows) {
    LevelRecord record;
    record.comment = toCp1252(padOrCut(comment, record_byte::kCommentLength));
    for (std::size_t r = 0; r < rows.size() && r < 20; ++r) {
        for (std::size_t c = 0; c < rows[r].size() && c < 20; ++c) {
            // In row 1, column 2, an 'f' puts 5 into cell 22.
            record.cells[r * 20 + c] = static_cast<std::uint8_t>(rows[r][c] - 'a');
        }
    }
    return record;
}

void putLevel(Bytes& dataFile, int bankOffset, int level, const LevelRecord& record) {
    const Bytes bytes = record.encode();
    const auto start = static_cast<std::size_t>(recordStart(level, kSettingsBytes, bankOffset));
    // Overwrites in place, so the data file must already reach past the record's end.
    std::copy(bytes.begin(), bytes.end(), dataFile.begin() + static_cast<std::ptrdiff_t>(start));
}

}  // namespace talvenmoor::testing
