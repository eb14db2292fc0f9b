// A folder of level sources ("header.txt", "classic-01.txt" .. "own-50.txt")
// and the game data file they make.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "storage/level_text.h"

namespace talvenmoor {

// "classic-01.txt" .. "classic-50.txt" for the classic bank, "own-01.txt"
// .. "own-50.txt" for the own bank.
std::string levelFileName(std::int32_t bankOffset, int level);

// Source texts by file name.
using SourceFiles = std::map<std::string, std::string>;

// The whole data file; a missing level file is an empty slot.
Checked<Bytes> packSources(const SourceFiles& files);
// The header and one text per level slot that is not empty.
Checked<SourceFiles> unpackSources(const Bytes& dataFile);

// Every "*.txt" file of a folder.
Checked<SourceFiles> readSourceFolder(const std::filesystem::path& folder);
// Creates the folder when needed; refuses one that already holds sources,
// so that no level of an earlier unpacking is left behind or overwritten.
std::optional<Problem> writeSourceFolder(const SourceFiles& files, const std::filesystem::path& folder);

// The longest text of levels read: a level source, or a file of standard
// levels, the largest collections of which run to a few megabytes.
inline constexpr std::uintmax_t kLongestLevelText = std::uintmax_t{64} << 20;

// The whole file; refused, unread, when it is longer than `limit` bytes,
// and told apart when it is missing, a directory or no plain file.
Checked<Bytes> readFileBytes(const std::filesystem::path& path, std::uintmax_t limit = kLongestLevelText);
// The system's reason for an error number, for the tool's messages.
std::string systemReason(int error);
// Replaces the file whole: the old one stays until the new one is on the disk.
std::optional<Problem> writeFileBytes(const std::filesystem::path& path, const Bytes& bytes);
// Overwrites bytes of an existing file from the 0-based `offset` on, as the
// game writes into its data file (flushed and checked), and leaves every
// other byte and the length as they are.
std::optional<Problem> overwriteFileBytes(const std::filesystem::path& path, std::int64_t offset, const Bytes& bytes);

}  // namespace talvenmoor
