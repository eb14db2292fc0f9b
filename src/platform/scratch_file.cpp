// The scratch file through the system's own calls, so that every failure is
// seen with its reason.
#include "platform/scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace talvenmoor {

namespace fs = std::filesystem;

namespace {
bool namelessAllowed = true;

// A nameless file can be named only through /proc; without it the file
// would be written and then lost.
bool namelessPossible() { return namelessAllowed && ::access("/proc/self/fd", X_OK) == 0; }

// Removes a stale scratch file, never what a link points to; a folder in
// its place stays and is reported.
int removeStale(const fs::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return 0;
    return errno;
}
}  // namespace

bool syncDirectory(const fs::path& directory) {
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

std::string scratchNameOf(const std::string& name) { return name + "~"; }

void ScratchFile::useNamelessFiles(bool allowed) { namelessAllowed = allowed; }

ScratchFile::ScratchFile(fs::path directory, std::string name)
    : directory_(directory.empty() ? fs::path(".") : std::move(directory)), name_(std::move(name)) {
    constexpr mode_t kMode = 0666;  // as open as any new file, the umask permitting
    if (namelessPossible()) {
        descriptor_ = ::open(directory_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kMode);
        if (descriptor_ >= 0) return;
    }
    const fs::path scratch = directory_ / scratchNameOf(name_);
    if (const int error = removeStale(scratch)) {
        fail(error);
        return;
    }
    // Created new, so that no link or file someone put there is written through.
    descriptor_ = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kMode);
    if (descriptor_ < 0) {
        fail(errno);
        return;
    }
    named_ = true;
}

ScratchFile::~ScratchFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (named_) ::unlink((directory_ / scratchNameOf(name_)).c_str());
}

bool ScratchFile::fail(int error) {
    if (error_ == 0) error_ = error;
    return false;
}

bool ScratchFile::write(const std::uint8_t* bytes, std::size_t count) {
    if (!*this) return false;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(descriptor_, bytes + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return fail(errno);
        if (put == 0) return fail(ENOSPC);
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// A nameless file gets the scratch name, which a file put there since
// cannot hold: linking never follows or overwrites what is there.
bool ScratchFile::nameIt() {
    if (named_) return true;
    const fs::path scratch = directory_ / scratchNameOf(name_);
    if (const int error = removeStale(scratch)) return fail(error);
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, scratch.c_str(), AT_SYMLINK_FOLLOW) != 0) return fail(errno);
    named_ = true;
    return true;
}

bool ScratchFile::commit() {
    if (!*this) return false;
    if (::fsync(descriptor_) != 0) return fail(errno);
    if (!nameIt()) return false;
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) return fail(errno);
    const fs::path scratch = directory_ / scratchNameOf(name_);
    if (::rename(scratch.c_str(), (directory_ / name_).c_str()) != 0) return fail(errno);
    named_ = false;
    syncDirectory(directory_);
    return true;
}

}  // namespace talvenmoor
