// The working folder: every file the game touches lies here and is named by
// a bare name. Access is byte-wise at 1-based positions, as the file layouts
// are written. A name that is not a plain file name (a path separator, "..",
// a control character) is refused, so nothing typed by the player can reach
// outside the folder. A folder opened read-only refuses every write, as a CD
// would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace talvenmoor {

class WorkFolder {
public:
    enum class Access { ReadWrite, ReadOnly };
    explicit WorkFolder(std::filesystem::path directory, Access access = Access::ReadWrite);

    static bool isPlainName(const std::string& name);

    // Opens the file as the game does: a missing one is created empty.
    // False when it neither exists nor can be created.
    bool open(const std::string& name);
    bool exists(const std::string& name) const;
    // Length in bytes; 0 for a missing file.
    std::int64_t length(const std::string& name) const;
    // The whole file; nullopt when it cannot be read.
    std::optional<Bytes> read(const std::string& name) const;
    // Up to `count` bytes from a 1-based position; fewer at the end of the file.
    Bytes readAt(const std::string& name, std::int64_t position, std::int64_t count) const;
    // Writes at a 1-based position, lengthening the file when needed.
    bool write(const std::string& name, std::int64_t position, const Bytes& bytes);
    bool append(const std::string& name, const Bytes& bytes);
    bool remove(const std::string& name);
    // Gives `from` the name `to` in one step; an existing `to` is replaced only
    // when the rename succeeds.
    bool rename(const std::string& from, const std::string& to);
    // Files matching a pattern such as "*.KAV" (letters compared without
    // case), sorted by name.
    std::vector<std::string> list(const std::string& pattern) const;

    const std::filesystem::path& directory() const { return directory_; }
    bool readOnly() const { return access_ == Access::ReadOnly; }

private:
    std::optional<std::filesystem::path> pathOf(const std::string& name) const;

    std::filesystem::path directory_;
    Access access_;
};

}  // namespace talvenmoor
