// A folder of level sources and the data file they make: packing, unpacking,
// and reading and writing the files themselves.
#include "storage/level_sources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace talvenmoor {

namespace {

// Converts between a folder of level texts and the bytes of a data file, and does the file access
// for both. What readSourceFolder returns can go into packSources, and what unpackSources returns
// into writeSourceFolder. The table of banks gives both directions the same file names and
// offsets, so a level unpacked from a slot is packed into that slot again. Bad input and failed
// file access come back as a Problem with a message.
struct Bank {
    std::string_view prefix;
    std::int32_t offset = 0;
};
constexpr std::array<Bank, 2> kBanks = {{{"classic", kClassicBank}, {"own", kOwnBank}}};

// The parsers are given only text, so the file name is added to their problem here.
Problem inFile(Problem problem, std::string file) {
    problem.file = std::move(file);
    return problem;
}

// Every file name a source folder may hold.
std::vector<std::string> sourceNames() {
    // The header and 2 * 50 levels make 101 names. packSources accepts no others, and
    // writeSourceFolder looks for each of them in its target.
    std::vector<std::string> names = {kHeaderFileName};
    for (const Bank& bank : kBanks) {
        for (int level = 1; level <= kLevelsPerBank; ++level) names.push_back(levelFileName(bank.offset, level));
    }
    return names;
}

}  // namespace

std::string levelFileName(std::int32_t bankOffset, int level) {
    // An offset other than kOwnBank counts as the classic bank.
    const Bank& bank = bankOffset == kOwnBank ? kBanks[1] : kBanks[0];
    return std::string(bank.prefix) + "-" + twoDigits(level) + ".txt";
}

Checked<Bytes> packSources(const SourceFiles& files) {
    const std::vector<std::string> names = sourceNames();
    // Unknown names are refused before anything is parsed. Otherwise a misnamed classic-1.txt
    // would be passed over and its level left empty without a word.
    for (const auto& entry : files) {
        if (std::find(names.begin(), names.end(), entry.first) == names.end()) {
            return Problem{"not a level source (header.txt, classic-01.txt .. own-50.txt)", entry.first};
        }
    }
    const auto header = files.find(kHeaderFileName);
    if (header == files.end()) return Problem{"the file is missing", kHeaderFileName};
    auto parsedHeader = parseHeaderText(header->second);
    if (const auto* problem = std::get_if<Problem>(&parsedHeader)) return inFile(*problem, kHeaderFileName);
    Bytes file = std::get<Bytes>(std::move(parsedHeader));
    const auto headerLength = static_cast<std::int32_t>(file.size());
    // The header stays in front and 45000 zero bytes follow it, so a level without a source
    // remains an all-zero record.
    file.resize(file.size() + kBanksLength, 0);
    for (const Bank& bank : kBanks) {
        for (int level = 1; level <= kLevelsPerBank; ++level) {
            const std::string name = levelFileName(bank.offset, level);
            const auto source = files.find(name);
            if (source == files.end()) continue;
            const auto parsed = parseLevelText(source->second);
            if (const auto* problem = std::get_if<Problem>(&parsed)) return inFile(*problem, name);
            const Bytes record = std::get<LevelSource>(parsed).record.encode();
            std::copy(record.begin(), record.end(), file.begin() + recordStart(level, headerLength, bank.offset));
        }
    }
    return file;
}

Checked<SourceFiles> unpackSources(const Bytes& dataFile) {
    if (dataFile.size() < static_cast<std::size_t>(kSmallestDataFile)) {
        return Problem{"the file has " + std::to_string(dataFile.size()) + " bytes; a data file has at least " +
                       std::to_string(kSmallestDataFile)};
    }
    // This limit also keeps the size within the 32-bit cast below.
    if (dataFile.size() > static_cast<std::size_t>(kLongestDataFile)) {
        return Problem{"the file is too large for a data file"};
    }
    const auto headerLength = static_cast<std::int32_t>(dataFile.size()) - kBanksLength;
    SourceFiles files;
    files[kHeaderFileName] = headerText(Bytes(dataFile.begin(), dataFile.begin() + headerLength));
    for (const Bank& bank : kBanks) {
        for (int level = 1; level <= kLevelsPerBank; ++level) {
            const auto start = dataFile.begin() + recordStart(level, headerLength, bank.offset);
            const Bytes bytes(start, start + kRecordLength);
            // An empty slot gets no file; packSources leaves such a slot zero, so it survives the
            // way there and back.
            if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte == 0; })) continue;
            // decode refuses only a wrong length, and this slice has exactly 450 bytes.
            auto text = levelText(*LevelRecord::decode(bytes));
            if (const auto* problem = std::get_if<Problem>(&text)) {
                return Problem{std::string(bank.prefix) + " level " + std::to_string(level) + ": " + problem->message};
            }
            files[levelFileName(bank.offset, level)] = std::get<std::string>(std::move(text));
        }
    }
    return files;
}

Checked<SourceFiles> readSourceFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return Problem{"no such folder", folder.string()};
    SourceFiles files;
    std::filesystem::directory_iterator entry(folder, error);
    // With the error code passed in, a failed listing ends the loop instead of throwing, and the
    // check after the loop tells it from a normal end.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        // Files with another extension are passed over. A .txt file with a foreign name is kept,
        // and packSources then refuses it.
        if (path.extension() != ".txt") continue;
        auto bytes = readFileBytes(path, kLongestLevelText);
        if (const auto* problem = std::get_if<Problem>(&bytes)) return *problem;
        const Bytes& content = std::get<Bytes>(bytes);
        files[path.filename().string()] = std::string(content.begin(), content.end());
    }
    if (error) return Problem{"the folder cannot be listed", folder.string()};
    return files;
}

std::optional<Problem> writeSourceFolder(const SourceFiles& files, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Problem{"the folder cannot be created", folder.string()};
    // All names are checked before the first write. An old own-07.txt left among new files would
    // otherwise be packed with them as if it belonged to the set.
    for (const std::string& name : sourceNames()) {
        if (std::filesystem::exists(folder / name, error)) {
            return Problem{"the folder already holds level sources; unpack into a new one", folder.string()};
        }
    }
    // Stops at the first failed write; the files written before it stay.
    for (const auto& [name, text] : files) {
        if (auto problem = writeFileBytes(folder / name, Bytes(text.begin(), text.end()))) return problem;
    }
    return std::nullopt;
}

Checked<Bytes> readFileBytes(const std::filesystem::path& path, std::uintmax_t limit) {
    // Opened without waiting, so that a pipe of that name holds nothing up.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return Problem{errno == ENOENT ? "no such file" : "the file cannot be read: " + systemReason(errno),
                       path.string()};
    }
    // Measured through the open descriptor rather than the path, so that the checks apply to the
    // very file that is read.
    struct stat info {};
    const bool measured = ::fstat(descriptor, &info) == 0;
    // Problems are kept here instead of being returned at once, so that the descriptor is closed
    // first.
    std::optional<Problem> problem;
    if (!measured) {
        problem = Problem{"the file cannot be read: " + systemReason(errno), path.string()};
    } else if (S_ISDIR(info.st_mode)) {
        problem = Problem{"is a directory, not a file", path.string()};
    } else if (!S_ISREG(info.st_mode)) {
        problem = Problem{"is no plain file", path.string()};
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        problem = Problem{"the file has " + std::to_string(info.st_size) + " bytes, more than " +
                              std::to_string(limit),
                          path.string()};
    }
    Bytes bytes;
    // A file that grows while it is read is read no further than the limit.
    while (!problem) {
        // The buffer grows by a chunk and shrinks to what arrived: for a file of 100000 bytes its
        // length goes to 65536, then 100000, and a read of 0 bytes ends the loop.
        constexpr std::size_t kChunk = 1 << 16;
        const std::size_t before = bytes.size();
        bytes.resize(before + kChunk);
        const ssize_t got = ::read(descriptor, bytes.data() + before, kChunk);
        // A failed read returns -1, which counts as 0 here, so the buffer falls back to its
        // earlier length.
        bytes.resize(before + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        // A read interrupted by a signal is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) problem = Problem{"the file cannot be read: " + systemReason(errno), path.string()};
        if (got <= 0) break;
        if (bytes.size() > limit) problem = Problem{"the file grew beyond " + std::to_string(limit) + " bytes", path.string()};
    }
    ::close(descriptor);
    if (problem) return *problem;
    return bytes;
}

namespace {
// The folder of a file named on the command line, for its safe writes.
WorkFolder folderOf(const std::filesystem::path& path) {
    // A bare file name has no parent path; the current folder then takes its place.
    return WorkFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}
}  // namespace

std::string systemReason(int error) { return std::strerror(error); }

std::optional<Problem> writeFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
    WorkFolder folder = folderOf(path);
    if (!folder.replace(path.filename().string(), bytes)) {
        return Problem{"the file cannot be written: " + systemReason(folder.lastError()), path.string()};
    }
    return std::nullopt;
}

std::optional<Problem> overwriteFileBytes(const std::filesystem::path& path, std::int64_t offset, const Bytes& bytes) {
    WorkFolder folder = folderOf(path);
    // Offsets count from 0 here but positions in a WorkFolder from 1, so offset 0 becomes position
    // 1. The start of a RecordPlacement is such an offset.
    if (!folder.write(path.filename().string(), offset + 1, bytes)) {
        return Problem{"the file cannot be written: " + systemReason(folder.lastError()), path.string()};
    }
    return std::nullopt;
}

}  // namespace talvenmoor
