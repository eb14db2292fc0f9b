// The working folder: every file the game touches lies here and is named by
// a bare name. Access is byte-wise at 1-based positions, as the file layouts
// are written. A name that is not a plain file name (a path separator, "."
// or "..", a control character) is refused, so nothing typed by the player
// can reach outside the folder. A folder opened read-only refuses every
// write, as a CD would.
//
// Nothing the player keeps may be lost to a crash or a power cut: a file is
// replaced by writing a scratch copy beside it, flushing it to the disk and
// renaming it over the old one, so that the old or the new file survives
// whole; writes into a file are flushed and checked. Nothing is written
// through a link: a link lying where the game writes is refused or replaced,
// never followed out of the folder, and a pipe never holds the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace talvenmoor {

class WorkFolder {
public:
    enum class Access { ReadWrite, ReadOnly };
    explicit WorkFolder(std::filesystem::path directory, Access access = Access::ReadWrite);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    static bool isPlainName(const std::string& name);

    // Opens the file as the game does: a missing one is created empty.
    // False when it neither exists nor can be created.
    bool open(const std::string& name);
    bool exists(const std::string& name) const;
    // Length in bytes; 0 for a missing file.
    std::int64_t length(const std::string& name) const;
    // Length in bytes of a file that is there; none when it is missing or
    // cannot be measured.
    std::optional<std::int64_t> knownLength(const std::string& name) const;
    // The whole file; none when it cannot be read or is longer than `limit`.
    std::optional<Bytes> read(const std::string& name,
                              std::int64_t limit = std::numeric_limits<std::int64_t>::max()) const;
    // Up to `count` bytes from a 1-based position; fewer at the end of the file.
    Bytes readAt(const std::string& name, std::int64_t position, std::int64_t count) const;
    // Writes over bytes a file already holds, from a 1-based position, and
    // flushes them to the disk; false when any of it failed. A missing file
    // is not created and no file is lengthened.
    bool write(const std::string& name, std::int64_t position, const Bytes& bytes);
    // Appends to a file that is there and holds exactly `expectedLength`
    // bytes; false, writing nothing, when it is missing or has another length.
    bool append(const std::string& name, std::int64_t expectedLength, const Bytes& bytes);
    // Gives the file exactly these bytes, creating it when missing. The old
    // file stays as it was until the new one is complete on the disk.
    bool replace(const std::string& name, const Bytes& bytes);
    // Removes the scratch copy that a replacement of the file cut short by
    // a crash left behind.
    void dropScratch(const std::string& name);
    bool remove(const std::string& name);
    // Gives `from` the name `to` in one step, after flushing it to the disk;
    // an existing `to` is replaced only when the rename succeeds.
    bool rename(const std::string& from, const std::string& to);
    // Files matching a pattern such as "*.KAV" (letters compared without
    // case), sorted by name; only those with a name the folder can open.
    std::vector<std::string> list(const std::string& pattern) const;

    // Whether a new file can be made here, found by making one under a
    // name of the program's own and removing it; no file already there is
    // touched.
    bool canCreateFiles();

    enum class Claim {
        Ours,    // held until the folder object goes, or nothing to share
        Theirs,  // another program holds it
        Unsure,  // the lock file cannot be opened: another program may run
    };
    // Claims the folder for this program. A lock the system holds for the
    // process, so that a crashed game leaves none behind. A folder where
    // the lock file is missing and cannot be made counts as ours, since
    // nothing can be written there either; a lock file that is there but
    // cannot be opened (no right to it, a link, a pipe, a folder) is not.
    Claim claim(const std::string& lockName);

    // From now on every write is refused, as in a folder opened read-only.
    void refuseWrites();
    // The system's error number of the last operation that failed.
    int lastError() const { return lastError_; }
    // Why it failed, in German.
    std::string lastFailure() const;
    // The same as the last line of a message: "\rGrund: ...".
    std::string failureLine() const { return "\rGrund: " + lastFailure() + "."; }

    const std::filesystem::path& directory() const { return directory_; }
    bool readOnly() const { return access_ == Access::ReadOnly; }

private:
    std::optional<std::filesystem::path> pathOf(const std::string& name) const;
    bool refused(int error) const;
    Claim unsure(int error) const;

    std::filesystem::path directory_;
    Access access_;
    int lockDescriptor_ = -1;
    mutable int lastError_ = 0;
};

}  // namespace talvenmoor
