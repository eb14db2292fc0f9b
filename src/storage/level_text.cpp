// Reading and writing the source text of one level and of the header. Every
// reader fills a scratch value and hands it out only when the whole text has
// been checked.
#include "storage/level_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <iterator>
#include <set>
#include <span>
#include <vector>

#include "rules/board.h"

namespace talvenmoor {

namespace {

// One line of a source, numbered from 1 with blank lines counted, so that messages match an
// editor. The view points into the caller's text and must not outlive it.
struct Line {
    int number = 0;
    std::string_view text;
};

struct Field {
    std::string_view name;
    std::string_view value;
};

// A field holding `count` bytes, stored from the 1-based `position` on.
struct ByteField {
    std::string_view name;
    int position = 0;
    std::size_t count = 0;
};

// The order here is the order in which levelText writes the fields; a source may give them in any
// order, but must give each of them. "comment", "board" and "solution" are not listed because they
// have a syntax of their own.
constexpr std::array<ByteField, 5> kLevelFields = {{
    {"tiles", record_byte::kTileCount, 1},
    {"cheese", record_byte::kCheeseUnit, 1},
    {"protected", record_byte::kProtectFlag, 1},
    {"best", record_byte::kBestHours, 3},
    {"spare", record_byte::kSpare, 1},
}};

// These fields are raw bytes: "play-count" takes two separate numbers from 0 to 255, not one large
// one.
constexpr std::array<ByteField, 9> kHeaderFields = {{
    {"auto-redraw", settings_byte::kAutoRedraw, 1},
    {"sound", settings_byte::kSound, 1},
    {"classic-bank", settings_byte::kClassicSelected, 1},
    {"own-bank", settings_byte::kOwnSelected, 1},
    {"level", settings_byte::kLevel, 1},
    {"large", settings_byte::kLarge, 1},
    {"medium", settings_byte::kMedium, 1},
    {"small", settings_byte::kSmall, 1},
    {"play-count", settings_byte::kCountHigh, 2},
}};

// The one field that may be repeated; its numbers are the header bytes that follow the settings.
constexpr std::string_view kExtraField = "extra";
// Forty extra bytes are written as lines of 16, 16 and 8 numbers.
constexpr std::size_t kExtraPerLine = 16;
constexpr std::string_view kKeys = "UDLR";


// The file name stays empty, since the parsers get only the text; a caller that knows the file
// adds it.
Problem at(int line, std::string message) { return Problem{std::move(message), {}, line}; }


std::string quoted(std::string_view name) { return std::string("'").append(name).append(":'"); }

// Only blanks are cut, not tabs. The early return matters because npos is no valid start for
// substr.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A final line break adds no empty line: "a\n" gives one line, "a\n\nb" gives three with the
// numbers 1 to 3. The carriage return of a Windows line end is dropped, so that it does not count
// as a character of a board row.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({number, line});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Splits at the first colon only, so a value may hold further colons, as in a comment such as "a:
// b".
std::optional<Field> splitField(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return Field{trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))};
}

// Decimal numbers from 0 to 255, separated by blanks.
std::optional<Bytes> numbersIn(std::string_view value) {
    Bytes numbers;
    // An empty value gives an empty list rather than a failure; the callers check how many numbers
    // came back.
    for (value = trimmed(value); !value.empty(); value = trimmed(value)) {
        unsigned number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        const auto used = static_cast<std::size_t>(end - value.data());
        // A number must be followed by a blank or the end, so "12x" and "1,2" are refused. "-1"
        // fails in from_chars, which takes no minus sign for an unsigned type, and "300" fails the
        // limit.
        if (error != std::errc() || number > 255 || (used < value.size() && value[used] != ' ')) {
            return std::nullopt;
        }
        numbers.push_back(static_cast<std::uint8_t>(number));
        value.remove_prefix(used);
    }
    return numbers;
}

// The views point at the string literals of the constant tables, so the list stays valid for as
// long as it is needed.
template <std::size_t N>
std::vector<std::string_view> namesOf(const std::array<ByteField, N>& fields) {
    std::vector<std::string_view> names;
    for (const auto& field : fields) names.push_back(field.name);
    return names;
}

// Stores the numbers of one field at its place in `target`, which must already be long enough for
// every field of the table. Nothing is written unless the count matches exactly.
template <std::size_t N>
std::optional<Problem> readNumbers(const std::array<ByteField, N>& fields, const Field& field, int line,
                                   Bytes& target) {
    const auto known = std::find_if(fields.begin(), fields.end(),
                                    [&](const ByteField& candidate) { return candidate.name == field.name; });
    if (known == fields.end()) return at(line, "unknown field " + quoted(field.name));
    const auto numbers = numbersIn(field.value);
    if (!numbers || numbers->size() != known->count) {
        return at(line, quoted(known->name) + " takes " + std::to_string(known->count) +
                            (known->count == 1 ? " number" : " numbers") + " from 0 to 255");
    }
    // Positions are 1-based, so a field at position 1 starts at begin() + 0.
    std::copy(numbers->begin(), numbers->end(), target.begin() + (known->position - 1));
    return std::nullopt;
}

void appendNumbers(std::string& out, std::string_view name, std::span<const std::uint8_t> numbers) {
    out += name;
    out += ':';
    for (std::uint8_t number : numbers) out.append(" ").append(std::to_string(number));
    out += '\n';
}

template <std::size_t N>
void appendFields(std::string& out, const std::array<ByteField, N>& fields, const Bytes& source) {
    for (const auto& field : fields) {
        // `source` has to reach the end of the last field of the table, since subspan does not
        // check its range.
        appendNumbers(out, field.name, std::span(source).subspan(static_cast<std::size_t>(field.position - 1), field.count));
    }
}

// Hands every "name: value" line to `handle`, which may take further lines
// by moving the index on. Blank lines between fields are skipped.
using FieldHandler = std::function<std::optional<Problem>(const Field&, const std::vector<Line>&, std::size_t&)>;

std::optional<Problem> readFields(std::string_view text, const std::vector<std::string_view>& required,
                                  std::string_view repeatable, const FieldHandler& handle) {
    // The views in `lines` and `seen` point into `text`, which outlives this call. A handler that
    // takes further lines leaves `index` on the last one it used; the loop's own step then moves
    // to the line after it.
    const std::vector<Line> lines = splitLines(text);
    std::set<std::string_view> seen;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        if (trimmed(line.text).empty()) continue;
        const auto field = splitField(line.text);
        if (!field) return at(line.number, "expected a field such as 'tiles: 0'");
        // insert() reports false in `second` when the name is already there. The repeatable name
        // is never entered, so it can come back any number of times.
        if (field->name != repeatable && !seen.insert(field->name).second) {
            return at(line.number, quoted(field->name) + " appears twice");
        }
        if (auto problem = handle(*field, lines, index)) return problem;
    }
    // Missing fields can only be known once all lines are read, and the problem carries no line
    // number because no line is to blame. The first missing name in the order of `required` is the
    // one reported.
    for (std::string_view name : required) {
        if (!seen.contains(name)) return Problem{quoted(name) + " is missing"};
    }
    return std::nullopt;
}

// Bytes the comment writes as "\xNN": control characters and the five
// bytes that Windows-1252 leaves without a character.
bool needsEscape(std::uint8_t byte) {
    constexpr std::array<std::uint8_t, 5> kUnassigned = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    return byte < 0x20 || byte == 0x7F || std::find(kUnassigned.begin(), kUnassigned.end(), byte) != kUnassigned.end();
}

// The comment in double quotes; the trailing blanks that pad it are left out.
std::string commentText(const Bytes& comment) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    // The blanks left out here are put back by readComment, which pads to the full length, so the
    // record keeps its bytes through text and back.
    std::size_t end = comment.size();
    while (end > 0 && comment[end - 1] == ' ') --end;
    std::string out = "\"";
    for (std::size_t i = 0; i < end; ++i) {
        const std::uint8_t byte = comment[i];
        // Both characters have a meaning in the quoted text, so a backslash goes before them;
        // readComment undoes it.
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (needsEscape(byte)) {
            out += "\\x";
            // The high four bits come first: byte 0x1F is written as \x1F, always with two digits,
            // because readComment expects exactly two.
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += fromCp1252({byte});
        }
    }
    return out + "\"";
}

std::optional<Problem> readComment(std::string_view value, int line, Bytes& record) {
    // The length is tested first because a single quote character would otherwise pass as both the
    // opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return at(line, "the comment stands in double quotes");
    }
    value = value.substr(1, value.size() - 2);
    Bytes comment;
    std::string plain;  // characters since the last escape, in UTF-8
    // Converts the characters gathered so far and appends them to the comment. A character that
    // Windows-1252 lacks does not survive the way there and back, so comparing the two texts finds
    // it. Escapes are kept out of this run because they give raw bytes, which are not UTF-8 text.
    const auto takePlain = [&] {
        const Bytes bytes = toCp1252(plain);
        const bool representable = fromCp1252(bytes) == plain;
        comment.insert(comment.end(), bytes.begin(), bytes.end());
        plain.clear();
        return representable;
    };
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Escaped quotes are skipped together with their backslash further down, so a quote met
        // here stands alone.
        if (value[i] == '"') return at(line, "a quote inside the comment is written \\\"");
        if (value[i] != '\\') {
            plain += value[i];
            continue;
        }
        // The run before the escape must be converted first, or the bytes would end up in the
        // wrong order.
        if (!takePlain()) return at(line, "the comment holds a character that Windows-1252 lacks");
        // When the backslash is the last character, this view is empty and no branch matches, so a
        // comment that ends in a lone backslash is refused as an unknown escape.
        const std::string_view escape = value.substr(i + 1);
        unsigned byte = 0;
        if (escape.starts_with('"') || escape.starts_with('\\')) {
            comment.push_back(static_cast<std::uint8_t>(escape.front()));
            i += 1;
        } else if (escape.size() >= 3 && escape[0] == 'x' &&
                   std::from_chars(escape.data() + 1, escape.data() + 3, byte, 16).ptr == escape.data() + 3) {
            comment.push_back(static_cast<std::uint8_t>(byte));
            // Skips the x and both digits; the loop's step takes the backslash. For \x81 at index
            // 0, i becomes 3 and then 4. The test above wants both digits used, so "\x4g" is
            // refused.
            i += 3;
        } else {
            return at(line, "unknown escape in the comment (\\\", \\\\ and \\xNN are known)");
        }
    }
    // The characters after the last escape are still waiting in `plain`.
    if (!takePlain()) return at(line, "the comment holds a character that Windows-1252 lacks");
    // Counted after the conversion, in Windows-1252 bytes, so "é" counts as one although it takes
    // two bytes in UTF-8.
    if (comment.size() > record_byte::kCommentLength) {
        return at(line, "the comment has " + std::to_string(comment.size()) + " characters; " +
                            std::to_string(record_byte::kCommentLength) + " fit");
    }
    comment.resize(record_byte::kCommentLength, ' ');
    std::copy(comment.begin(), comment.end(), record.begin() + (record_byte::kComment - 1));
    return std::nullopt;
}

// Blanks, control characters and bytes of a multi-byte character are shown by number, as a tab
// gives "byte 9", since they would be unreadable in quotes.
std::string shownCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F) return std::string("'") + c + "'";
    return "byte " + std::to_string(byte);
}

// The 20 rows on the lines after "board:".
std::optional<Problem> readBoard(std::string_view value, const std::vector<Line>& lines, std::size_t& index,
                                 Bytes& record) {
    const int boardLine = lines[index].number;
    if (!value.empty()) return at(boardLine, "the rows of the board start on the line after 'board:'");
    for (int row = 0; row < kBoardSide; ++row) {
        ++index;
        if (index >= lines.size() || lines[index].text.find(':') != std::string_view::npos) {
            return at(boardLine + row + 1, "the board ends after " + std::to_string(row) + " of its " +
                                               std::to_string(kBoardSide) + " rows");
        }
        const Line& line = lines[index];
        for (std::size_t column = 0; column < line.text.size(); ++column) {
            // A character's place in the legend is its level code; levelText uses the same legend
            // the other way round.
            const auto code = kLevelLegend.find(line.text[column]);
            if (code == std::string_view::npos) {
                return at(line.number, "unknown character " + shownCharacter(line.text[column]) + " in column " +
                                           std::to_string(column + 1));
            }
            // Characters past the last column are still checked but not stored, because they would
            // land in the next row or behind the cells. The length test after the loop then
            // refuses the row.
            if (column < kBoardSide) {
                record[record_byte::kCells - 1 + static_cast<std::size_t>(row * kBoardSide) + column] =
                    static_cast<std::uint8_t>(code);
            }
        }
        // Rows are not trimmed, so blanks at the end count towards the length.
        if (line.text.size() != kBoardSide) {
            return at(line.number, "the row has " + std::to_string(line.text.size()) + " characters; it needs " +
                                       std::to_string(kBoardSide));
        }
    }
    return std::nullopt;
}

// Blanks may group the keys: "UD LR" gives "UDLR". Lower-case letters are refused.
std::optional<Problem> readSolution(std::string_view value, int line, std::string& solution) {
    for (char key : value) {
        if (key == ' ') continue;
        if (kKeys.find(key) == std::string_view::npos) {
            return at(line, "the solution holds " + shownCharacter(key) + "; its keys are U, D, L and R");
        }
        solution += key;
    }
    return std::nullopt;
}


}  // namespace

std::string Problem::text() const {
    std::string where = file;
    if (line > 0) where += (where.empty() ? "line " : ":") + std::to_string(line);
    return where.empty() ? message : where + ": " + message;
}


Checked<LevelSource> parseLevelText(std::string_view text) {
    Bytes record(kRecordLength, 0);
    std::string solution;
    std::vector<std::string_view> required = namesOf(kLevelFields);
    // "solution" is left out of the list, so it may be missing; like the others it may appear only
    // once.
    required.insert(required.begin(), {"comment", "board"});
    const auto problem = readFields(
        text, required, {},
        [&](const Field& field, const std::vector<Line>& lines, std::size_t& index) -> std::optional<Problem> {
            const int line = lines[index].number;
            if (field.name == "comment") return readComment(field.value, line, record);
            if (field.name == "board") return readBoard(field.value, lines, index, record);
            if (field.name == "solution") return readSolution(field.value, line, solution);
            // Every other name goes to the table, which also refuses the unknown ones.
            return readNumbers(kLevelFields, field, line, record);
        });
    if (problem) return *problem;
    // Reached only when the comment, the whole board and all fields of the table have been read
    // into the record.
    return LevelSource{*LevelRecord::decode(record), solution};
}

// The rows are built first, so a record with a code outside the legend is refused before any text
// is put together. A record carries no solution, so none is written.
Checked<std::string> levelText(const LevelRecord& record) {
    std::string rows;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            const std::uint8_t code = record.cells[static_cast<std::size_t>(row * kBoardSide + column)];
            if (code >= kLevelLegend.size()) {
                return Problem{"row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                               " holds " + std::to_string(code) + ", which is no level code"};
            }
            rows += kLevelLegend[code];
        }
        rows += '\n';
    }
    std::string out = "comment: " + commentText(record.comment) + "\n";
    // The table gives byte positions, so the fields are taken from the encoded record and not from
    // its members.
    appendFields(out, kLevelFields, record.encode());
    return out + "board:\n" + rows;
}

Checked<Bytes> parseHeaderText(std::string_view text) {
    Bytes header(kSettingsBytes, 0);
    // Collected apart from the settings because "extra" lines may stand anywhere among the fields;
    // their bytes are joined in the order of the lines and put behind the settings at the end.
    Bytes extra;
    const auto problem = readFields(
        text, namesOf(kHeaderFields), kExtraField,
        [&](const Field& field, const std::vector<Line>& lines, std::size_t& index) -> std::optional<Problem> {
            const int line = lines[index].number;
            if (field.name != kExtraField) return readNumbers(kHeaderFields, field, line, header);
            const auto numbers = numbersIn(field.value);
            if (!numbers || numbers->empty()) return at(line, quoted(kExtraField) + " takes numbers from 0 to 255");
            extra.insert(extra.end(), numbers->begin(), numbers->end());
            return std::nullopt;
        });
    if (problem) return *problem;
    header.insert(header.end(), extra.begin(), extra.end());
    return header;
}

// The header must hold at least kSettingsBytes bytes, which the table and the subspan below rely
// on. With exactly that many, no "extra" line is written.
std::string headerText(const Bytes& header) {
    std::string out;
    appendFields(out, kHeaderFields, header);
    const auto extra = std::span(header).subspan(kSettingsBytes);
    for (std::size_t at = 0; at < extra.size(); at += kExtraPerLine) {
        appendNumbers(out, kExtraField, extra.subspan(at, std::min(kExtraPerLine, extra.size() - at)));
    }
    return out;
}

}  // namespace talvenmoor
