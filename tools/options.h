// The arguments of a command that takes options: its plain arguments in
// order and each "--name value" pair.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands.h"

namespace talvenmoor::tool {

struct Options {
    Arguments plain;
    std::map<std::string, std::string, std::less<>> named;  // without the leading "--"

    // The option as a whole number from `low` to `high`; `fallback` when
    // it is not given. An error text when it is given but no such number.
    std::variant<long long, std::string> number(std::string_view name, long long low, long long high,
                                                long long fallback) const;
};

// The text as a whole number from `low` to `high`; none when it is not.
std::optional<long long> wholeNumber(std::string_view text, long long low, long long high);

// Refused with a message: an option not among `known`, one without its
// value, one given twice, or not `plainCount` plain arguments.
std::variant<Options, std::string> splitOptions(const Arguments& arguments, const std::vector<std::string_view>& known,
                                                std::size_t plainCount);

}  // namespace talvenmoor::tool
