// A new file that takes the place of another only when it is whole on the
// disk: written, flushed, then renamed over the old one, so that a crash or
// a power cut leaves the old or the new file, never half of one.
//
// Nothing already lying in the folder is ever written through. Where the
// file system allows it the file is first written without a name, so that
// a program killed while writing leaves nothing behind, and is named only
// when it is complete. Elsewhere it is written as "NAME~", created new after
// a stale one (a leftover, a link a neighbour put there) has been removed;
// that name is the one cleaned away after a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace talvenmoor {

// The name written beside `name` while it is being replaced.
std::string scratchNameOf(const std::string& name);
// Flushes a folder's list of names to the disk, so that a rename in it lasts.
bool syncDirectory(const std::filesystem::path& directory);

class ScratchFile {
public:
    // Opens the scratch file for a file of the folder `directory`.
    ScratchFile(std::filesystem::path directory, std::string name);
    // A scratch file never put in place is removed.
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    explicit operator bool() const { return descriptor_ >= 0 && error_ == 0; }
    // Appends bytes; false, and nothing more is written, after any failure.
    bool write(const std::uint8_t* bytes, std::size_t count);
    // Flushes the file and puts it in the place of NAME; false when any of
    // it failed, NAME being then as it was.
    bool commit();
    // The system's error number of the first failure; 0 when none.
    int error() const { return error_; }

    // File systems without nameless files are met by the named way; tests
    // take it on any file system through this.
    static void useNamelessFiles(bool allowed);

private:
    bool fail(int error);
    bool nameIt();

    std::filesystem::path directory_;
    std::string name_;
    int descriptor_ = -1;
    bool named_ = false;  // the scratch name is ours and must go on failure
    int error_ = 0;
};

}  // namespace talvenmoor
