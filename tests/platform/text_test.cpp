// Number texts and the Windows-1252 code page.
#include <gtest/gtest.h>

#include "platform/text.h"

namespace talvenmoor {
namespace {

TEST(Text, NumbersCarryABlankForTheirSign) {
    EXPECT_EQ(numberText(12), " 12");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(-3), "-3");
    EXPECT_EQ(twoDigits(4), "04");
    EXPECT_EQ(twoDigits(59), "59");
    // Only the last two digits are kept, so larger numbers lose their front.
    EXPECT_EQ(twoDigits(123), "23");
    EXPECT_EQ(rightChars(numberText(255), 3), "255");
    // " 5" is shorter than the three characters asked for and comes back whole, blank included;
    // with 255 the cut removes the blank.
    EXPECT_EQ(rightChars(numberText(5), 3), " 5");
}

TEST(Text, NumberValueReadsTheLeadingNumber) {
    EXPECT_EQ(numberValue(" 07"), 7);
    EXPECT_EQ(numberValue("-12x"), -12);
    EXPECT_EQ(numberValue("Ta"), 0);
    EXPECT_EQ(numberValue(""), 0);
}

TEST(Text, Cp1252HoldsTheGermanLettersAndMarksTheRest) {
    const std::string german = "Käse über Größe €";
    const Bytes bytes = toCp1252(german);
    // One byte for each of the 17 characters, although the UTF-8 source takes 23.
    EXPECT_EQ(bytes.size(), 17u);
    EXPECT_EQ(bytes[1], 0xE4);
    EXPECT_EQ(bytes.back(), 0x80);
    EXPECT_EQ(fromCp1252(bytes), german);
    EXPECT_EQ(toCp1252("a→b"), (Bytes{'a', '?', 'b'}));
    // A lead byte without its continuation becomes a single question mark.
    EXPECT_EQ(toCp1252(std::string("\xC3", 1)), (Bytes{'?'}));
}

TEST(Text, PaddingAndCuttingCountCharactersNotBytes) {
    EXPECT_EQ(padOrCut("Käse", 6), "Käse  ");
    // Five characters here are seven UTF-8 bytes; a cut by bytes would split or lose letters.
    EXPECT_EQ(padOrCut("Größenwahn", 5), "Größe");
    EXPECT_EQ(cutTo("überlangerName", 8), "überlang");
}

}  // namespace
}  // namespace talvenmoor
