// Building data files with levels in them, for tests.
#pragma once

#include <string>

#include "storage/data_file.h"

namespace talvenmoor::testing {

// A record whose board is written as 20 rows of level codes in letters:
// row strings use 'a' + code ('a' void, 'b' floor, 'f' Ka, 'd' box, 'c' target …).
LevelRecord recordOf(const std::string& comment, const std::vector<std::string>& rows);
// Puts a record into a data file of the smallest length.
void putLevel(Bytes& dataFile, int bankOffset, int level, const LevelRecord& record);

}  // namespace talvenmoor::testing
