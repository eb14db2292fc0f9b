// Byte access to the files of the working folder, through the system's own
// calls so that every failure is seen and every flush reaches the disk.
#include "platform/work_folder.h"

#include "platform/failure_reason.h"
#include "platform/scratch_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace talvenmoor {

namespace fs = std::filesystem;

namespace {
bool globMatch(const std::string& pattern, const std::string& name) {
    // Iterative matcher for '*' and '?', letters compared without case.
    std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// An open file that closes itself. Opening never blocks (a pipe put in
// place of a file would hold the game), and only plain files are taken.
// The reason of any failure goes into `error`.
class File {
public:
    File(const fs::path& path, int flags, int& error)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)), error_(error) {
        struct stat info {};
        if (descriptor_ < 0) {
            error_ = errno;
            return;
        }
        if (::fstat(descriptor_, &info) != 0 || !S_ISREG(info.st_mode)) {
            error_ = S_ISDIR(info.st_mode) ? EISDIR : kNotAPlainFile;
            ::close(descriptor_);
            descriptor_ = -1;
            return;
        }
        size_ = info.st_size;
    }
    ~File() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }
    std::int64_t size() const { return size_; }

    // Reads until `count` bytes are there or the file ends.
    Bytes readAt(std::int64_t offset, std::int64_t count) const {
        Bytes bytes;
        constexpr std::int64_t kChunk = 1 << 16;
        while (count > 0) {
            const std::size_t before = bytes.size();
            bytes.resize(before + static_cast<std::size_t>(std::min(count, kChunk)));
            const ssize_t got = ::pread(descriptor_, bytes.data() + before, bytes.size() - before, offset);
            if (got < 0 && errno == EINTR) {
                bytes.resize(before);
                continue;
            }
            bytes.resize(before + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
            if (got <= 0) break;
            offset += got;
            count -= got;
        }
        return bytes;
    }

    bool writeAt(std::int64_t offset, const Bytes& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                                         offset + static_cast<std::int64_t>(done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return failed(put < 0 ? errno : ENOSPC);
            done += static_cast<std::size_t>(put);
        }
        return true;
    }

    bool sync() { return ::fsync(descriptor_) == 0 || failed(errno); }

    // Closing can report a write that failed late.
    bool close() {
        if (descriptor_ < 0) return false;
        const bool closed = ::close(descriptor_) == 0;
        descriptor_ = -1;
        return closed || failed(errno);
    }

private:
    bool failed(int error) {
        error_ = error;
        return false;
    }

    int descriptor_ = -1;
    std::int64_t size_ = 0;
    int& error_;
};
}  // namespace

WorkFolder::WorkFolder(fs::path directory, Access access)
    : directory_(std::move(directory)), access_(access) {}

WorkFolder::~WorkFolder() {
    if (lockDescriptor_ >= 0) ::close(lockDescriptor_);
}

// Only "." and ".." lead elsewhere; a name that merely holds two dots stays
// in the folder like any other.
bool WorkFolder::isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':';
    });
}

std::optional<fs::path> WorkFolder::pathOf(const std::string& name) const {
    if (!isPlainName(name)) return std::nullopt;
    return directory_ / fs::path(name);
}

bool WorkFolder::refused(int error) const {
    lastError_ = error;
    return false;
}

std::string WorkFolder::lastFailure() const { return failureReason(lastError_); }

WorkFolder::Claim WorkFolder::unsure(int error) const {
    lastError_ = error;
    return Claim::Unsure;
}

void WorkFolder::refuseWrites() { access_ = Access::ReadOnly; }

// Files the game writes in place are its own: a link put in the place of
// one is not written through.
bool WorkFolder::open(const std::string& name) {
    const auto path = pathOf(name);
    if (!path) return refused(EINVAL);
    if (exists(name)) return true;
    if (readOnly()) return refused(EROFS);
    return static_cast<bool>(File(*path, O_WRONLY | O_CREAT | O_NOFOLLOW, lastError_));
}

bool WorkFolder::exists(const std::string& name) const { return knownLength(name).has_value(); }

std::int64_t WorkFolder::length(const std::string& name) const { return knownLength(name).value_or(0); }

std::optional<std::int64_t> WorkFolder::knownLength(const std::string& name) const {
    const auto path = pathOf(name);
    struct stat info {};
    if (!path || ::stat(path->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::int64_t>(info.st_size);
}

std::optional<Bytes> WorkFolder::read(const std::string& name, std::int64_t limit) const {
    const auto path = pathOf(name);
    if (!path) return std::nullopt;
    const File file(*path, O_RDONLY, lastError_);
    if (!file || file.size() > limit) return std::nullopt;
    // A file that grows while it is read is read no further than the limit.
    Bytes bytes = file.readAt(0, std::min(limit, std::numeric_limits<std::int64_t>::max() - 1) + 1);
    if (static_cast<std::int64_t>(bytes.size()) > limit) return std::nullopt;
    return bytes;
}

Bytes WorkFolder::readAt(const std::string& name, std::int64_t position, std::int64_t count) const {
    const auto path = pathOf(name);
    if (position < 1 || count < 1 || !path) return {};
    const File file(*path, O_RDONLY, lastError_);
    if (!file) return {};
    return file.readAt(position - 1, std::min(count, std::max<std::int64_t>(file.size() - position + 1, 0)));
}

bool WorkFolder::write(const std::string& name, std::int64_t position, const Bytes& bytes) {
    const auto path = pathOf(name);
    if (readOnly()) return refused(EROFS);
    if (position < 1 || !path) return refused(EINVAL);
    File file(*path, O_WRONLY | O_NOFOLLOW, lastError_);
    const auto end = position - 1 + static_cast<std::int64_t>(bytes.size());
    if (file && end > file.size()) return refused(EINVAL);
    return file && file.writeAt(position - 1, bytes) && file.sync() && file.close();
}

bool WorkFolder::append(const std::string& name, std::int64_t expectedLength, const Bytes& bytes) {
    const auto path = pathOf(name);
    if (readOnly()) return refused(EROFS);
    if (!path) return refused(EINVAL);
    File file(*path, O_WRONLY | O_NOFOLLOW, lastError_);
    if (file && file.size() != expectedLength) return refused(EINVAL);
    return file && file.writeAt(expectedLength, bytes) && file.close();
}

bool WorkFolder::replace(const std::string& name, const Bytes& bytes) {
    if (readOnly()) return refused(EROFS);
    if (!isPlainName(name) || !isPlainName(scratchNameOf(name))) return refused(EINVAL);
    ScratchFile file(directory_, name);
    if (file.write(bytes.data(), bytes.size()) && file.commit()) return true;
    return refused(file.error());
}

void WorkFolder::dropScratch(const std::string& name) {
    if (isPlainName(name)) remove(scratchNameOf(name));
}

bool WorkFolder::remove(const std::string& name) {
    const auto path = pathOf(name);
    if (readOnly()) return refused(EROFS);
    if (!path) return refused(EINVAL);
    return ::unlink(path->c_str()) == 0 || refused(errno);
}

bool WorkFolder::rename(const std::string& from, const std::string& to) {
    const auto source = pathOf(from);
    const auto target = pathOf(to);
    if (readOnly()) return refused(EROFS);
    if (!source || !target) return refused(EINVAL);
    File file(*source, O_RDONLY | O_NOFOLLOW, lastError_);
    if (!file || !file.sync() || !file.close()) return false;
    if (::rename(source->c_str(), target->c_str()) != 0) return refused(errno);
    syncDirectory(directory_);
    return true;
}

std::vector<std::string> WorkFolder::list(const std::string& pattern) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string name = entry.path().filename().string();
        // A name the folder would refuse to open could be neither read nor deleted.
        if (isPlainName(name) && globMatch(pattern, name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A name of the game's own that no file of the player's has: created new
// and removed again, and nothing else is touched.
bool WorkFolder::canCreateFiles() {
    if (readOnly()) return refused(EROFS);
    std::string probe = (directory_ / "T.T-XXXXXX").string();
    const int descriptor = ::mkostemp(probe.data(), O_CLOEXEC);
    if (descriptor < 0) return refused(errno);
    ::close(descriptor);
    return ::unlink(probe.c_str()) == 0 || refused(errno);
}

WorkFolder::Claim WorkFolder::claim(const std::string& lockName) {
    const auto path = pathOf(lockName);
    if (lockDescriptor_ >= 0) return Claim::Ours;
    if (!path) return unsure(EINVAL);
    // Never through a link, never waiting on a pipe.
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
    int descriptor = readOnly() ? -1 : ::open(path->c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    if (descriptor < 0) descriptor = ::open(path->c_str(), O_RDONLY | kFlags);
    if (descriptor < 0) {
        const int reason = errno;
        // No lock file where none can be made: nothing can be written here
        // either, so nothing can be shared.
        struct stat info {};
        if (::lstat(path->c_str(), &info) != 0 && errno == ENOENT) return Claim::Ours;
        return unsure(reason);
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return unsure(S_ISDIR(info.st_mode) ? EISDIR : kNotAPlainFile);
    }
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        if (reason == EINTR) continue;
        ::close(descriptor);
        // Only another holder counts; a file system without locks cannot
        // keep two copies apart and is left to the player.
        return reason == EWOULDBLOCK ? Claim::Theirs : Claim::Ours;
    }
    lockDescriptor_ = descriptor;
    return Claim::Ours;
}

}  // namespace talvenmoor
