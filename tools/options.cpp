// Splitting a command's arguments into plain ones and "--name value" options.
#include "options.h"

#include <algorithm>
#include <charconv>

namespace talvenmoor::tool {

// splitOptions sorts the raw arguments into an Options value, Options::number reads one named
// entry of it, and wholeNumber does the parsing, also for commands with a number among the plain
// arguments. Problems travel as text in a variant, so the calling command decides how to report
// them.
std::optional<long long> wholeNumber(std::string_view text, long long low, long long high) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: '12x' stops early and an empty text is no number, so both
    // are refused.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

std::variant<long long, std::string> Options::number(std::string_view name, long long low, long long high,
                                                     long long fallback) const {
    const auto found = named.find(name);
    // The fallback is not held against low and high, so a caller can pass 0 for "not given" with a
    // low of 1.
    if (found == named.end()) return fallback;
    if (const auto value = wholeNumber(found->second, low, high)) return *value;
    return "--" + std::string(name) + " takes a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not '" + found->second + "'";
}

std::variant<Options, std::string> splitOptions(const Arguments& arguments, const std::vector<std::string_view>& known,
                                                std::size_t plainCount) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            options.plain.push_back(argument);
            continue;
        }
        const std::string name = argument.substr(2);
        if (std::find(known.begin(), known.end(), name) == known.end()) return "unknown option '" + argument + "'";
        if (i + 1 == arguments.size()) return "the option '" + argument + "' needs a value";
        // The next argument is the value whatever it looks like, even with a leading "--". emplace
        // does not replace an earlier value, which is how a repeat is noticed.
        if (!options.named.emplace(name, arguments[++i]).second) return "the option '" + argument + "' is given twice";
    }
    if (options.plain.size() != plainCount) {
        return "expected " + std::to_string(plainCount) + " arguments besides the options, got " +
               std::to_string(options.plain.size());
    }
    return options;
}

}  // namespace talvenmoor::tool
