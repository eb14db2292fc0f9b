// The pack and unpack commands: level sources to data file and back.
#include <variant>

#include "commands.h"

namespace talvenmoor::tool {

int pack(const Arguments& arguments) {
    const std::filesystem::path folder = arguments[0];
    const auto files = readSourceFolder(folder);
    if (const auto* problem = std::get_if<Problem>(&files)) return failed(*problem);
    auto file = packSources(std::get<SourceFiles>(files));
    if (auto* problem = std::get_if<Problem>(&file)) {
        // Name the source as the user gave its folder, so that it can be opened from the message.
        if (!problem->file.empty()) problem->file = (folder / problem->file).string();
        return failed(*problem);
    }
    if (const auto problem = writeFileBytes(arguments[1], std::get<Bytes>(file))) return failed(*problem);
    return 0;
}

int unpack(const Arguments& arguments) {
    const auto file = readFileBytes(arguments[0], kLongestDataFile);
    if (const auto* problem = std::get_if<Problem>(&file)) return failed(*problem);
    auto files = unpackSources(std::get<Bytes>(file));
    if (auto* problem = std::get_if<Problem>(&files)) {
        problem->file = arguments[0];
        return failed(*problem);
    }
    if (const auto problem = writeSourceFolder(std::get<SourceFiles>(files), arguments[1])) return failed(*problem);
    return 0;
}

}  // namespace talvenmoor::tool
