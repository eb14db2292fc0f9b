// A standard box-pushing level as an own level of the data file: its title
// as the comment, no tiles, no cheese and no best time.
#pragma once

#include <cstdint>

#include "storage/standard_levels.h"

namespace talvenmoor {

// The 450 bytes of own level `own` (1..50) and where they start: record
// byte 1 is file byte start + 1.
struct RecordPlacement {
    std::int64_t start = 0;
    Bytes record;
};

// Refused: a level the game cannot take (see importProblem), a file too
// short for a data file, an own level number outside 1..50, and an own
// level that is write-protected. The record keeps its spare byte, as the
// editor's save does.
Checked<RecordPlacement> placeOwnLevel(const Bytes& dataFile, const StandardLevel& level, int own);

}  // namespace talvenmoor
