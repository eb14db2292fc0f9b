// The level record layout and the counts in base 255.
#include <gtest/gtest.h>

#include "storage/data_file.h"

namespace talvenmoor {
namespace {

// Offsets count from 0 and a bank holds 50 records of 450 bytes. With a 10-byte header, classic
// level 1 starts at 10, own level 1 at 10 + 50 * 450 = 22510, and own level 7 at 22510 + 6 * 450 =
// 25210.
TEST(DataFile, RecordsLieAfterTheHeaderInTheirBank) {
    EXPECT_EQ(recordStart(1, 10, kClassicBank) + 1, 11);
    EXPECT_EQ(recordStart(50, 10, kClassicBank) + kRecordLength, 22510);
    EXPECT_EQ(recordStart(1, 10, kOwnBank) + 1, 22511);
    EXPECT_EQ(recordStart(50, 10, kOwnBank) + record_byte::kProtectFlag, kSmallestDataFile);
    EXPECT_EQ(recordStart(1, 100, kClassicBank) + 1, 101);
    EXPECT_EQ(recordStart(7, 10, kOwnBank), 25210);
}

TEST(DataFile, RecordEncodesEveryFieldAtItsByte) {
    LevelRecord record;
    record.comment = toCp1252("Käse");
    // Padded to the field's 43 bytes, so byte 42 is a blank and the spare byte follows at 43.
    record.comment.resize(record_byte::kCommentLength, ' ');
    record.spareByte = 44;
    record.cheeseUnit = 15;
    record.tileCount = 12;
    record.bestHours = 1;
    record.bestMinutes = 2;
    record.bestSeconds = 3;
    record.cells[0] = 5;
    record.cells[399] = 19;
    record.protectFlag = 1;
    const Bytes bytes = record.encode();
    ASSERT_EQ(bytes.size(), 450u);
    EXPECT_EQ(bytes[1], 0xE4);
    EXPECT_EQ(bytes[42], ' ');
    EXPECT_EQ((Bytes{bytes[43], bytes[44], bytes[45], bytes[46], bytes[47], bytes[48]}), (Bytes{44, 15, 12, 1, 2, 3}));
    EXPECT_EQ(bytes[49], 5);
    EXPECT_EQ(bytes[448], 19);
    EXPECT_EQ(bytes[449], 1);
    EXPECT_EQ(LevelRecord::decode(bytes)->encode(), bytes);
    EXPECT_EQ(LevelRecord::decode(bytes)->commentText(), padOrCut("Käse", 43));
    // One byte short of a record must give no record at all, not a partly filled one.
    EXPECT_FALSE(LevelRecord::decode(Bytes(449, 0)).has_value());
}

TEST(DataFile, EmptySlotCommentShowsEmpty) {
    EXPECT_EQ(LevelRecord{}.commentText(), "");
}

// The high part counts whole 255s: 300 = 1 * 255 + 45, and 128 * 255 + 121 = 32761.
TEST(DataFile, CountsUseBase255) {
    EXPECT_EQ(splitBase255(300).high, 1);
    EXPECT_EQ(splitBase255(300).low, 45);
    EXPECT_EQ(splitBase255(255).high, 1);
    EXPECT_EQ(splitBase255(255).low, 0);
    EXPECT_EQ(joinBase255({128, 121}), 32761);
}

}  // namespace
}  // namespace talvenmoor
