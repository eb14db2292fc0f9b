// The readable sources of the shipped data file: the text of one level
// record and of the settings header. data/levels/README.md describes the
// format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/text.h"
#include "storage/data_file.h"

namespace talvenmoor {

// Why a source or a data file was refused.
struct Problem {
    explicit Problem(std::string what, std::string where = {}, int atLine = 0)
        : message(std::move(what)), file(std::move(where)), line(atLine) {}

    std::string message;
    std::string file;  // the source file it concerns, if any
    int line = 0;      // 1-based line in that file; 0 when no single line is to blame
    // "file:line: message", leaving out what is not known.
    std::string text() const;
};

template <class T>
using Checked = std::variant<T, Problem>;

inline constexpr const char* kHeaderFileName = "header.txt";


struct LevelSource {
    LevelRecord record;
    std::string solution;  // one of U D L R per key press; empty when none is given
};

Checked<LevelSource> parseLevelText(std::string_view text);
// The source text of a record; refused when a cell holds no level code.
Checked<std::string> levelText(const LevelRecord& record);

// The header bytes before the two banks: the ten settings bytes and any more.
Checked<Bytes> parseHeaderText(std::string_view text);
std::string headerText(const Bytes& header);


}  // namespace talvenmoor
