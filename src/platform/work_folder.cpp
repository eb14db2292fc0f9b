// Byte access to the files of the working folder, through the system's own
// calls so that every failure is seen and every flush reaches the disk.
#include "platform/work_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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
class File {
public:
    File(const fs::path& path, int flags, mode_t mode = 0644)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode)) {
        struct stat info {};
        if (descriptor_ >= 0 && (::fstat(descriptor_, &info) != 0 || !S_ISREG(info.st_mode))) close();
        if (descriptor_ >= 0) size_ = info.st_size;
    }
    ~File() { close(); }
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

    bool writeAt(std::int64_t offset, const Bytes& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done,
                                         offset + static_cast<std::int64_t>(done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            done += static_cast<std::size_t>(put);
        }
        return true;
    }

    bool sync() const { return ::fsync(descriptor_) == 0; }

    // Closing can report a write that failed late.
    bool close() {
        if (descriptor_ < 0) return false;
        const bool closed = ::close(descriptor_) == 0;
        descriptor_ = -1;
        return closed;
    }

private:
    int descriptor_ = -1;
    std::int64_t size_ = 0;
};
}  // namespace

WorkFolder::WorkFolder(fs::path directory, Access access)
    : directory_(std::move(directory)), access_(access) {}

WorkFolder::~WorkFolder() {
    if (lockDescriptor_ >= 0) ::close(lockDescriptor_);
}

bool WorkFolder::isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find("..") != std::string::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':';
    });
}

std::optional<fs::path> WorkFolder::pathOf(const std::string& name) const {
    if (!isPlainName(name)) return std::nullopt;
    return directory_ / fs::path(name);
}

bool WorkFolder::syncDirectory() const {
    const int descriptor = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool WorkFolder::open(const std::string& name) {
    const auto path = pathOf(name);
    if (!path) return false;
    if (exists(name)) return true;
    if (readOnly()) return false;
    return static_cast<bool>(File(*path, O_WRONLY | O_CREAT));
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
    const File file(*path, O_RDONLY);
    if (!file || file.size() > limit) return std::nullopt;
    // A file that grows while it is read is read no further than the limit.
    Bytes bytes = file.readAt(0, std::min(limit, std::numeric_limits<std::int64_t>::max() - 1) + 1);
    if (static_cast<std::int64_t>(bytes.size()) > limit) return std::nullopt;
    return bytes;
}

Bytes WorkFolder::readAt(const std::string& name, std::int64_t position, std::int64_t count) const {
    const auto path = pathOf(name);
    if (position < 1 || count < 1 || !path) return {};
    const File file(*path, O_RDONLY);
    if (!file) return {};
    return file.readAt(position - 1, std::min(count, std::max<std::int64_t>(file.size() - position + 1, 0)));
}

bool WorkFolder::write(const std::string& name, std::int64_t position, const Bytes& bytes) {
    const auto path = pathOf(name);
    if (readOnly() || position < 1 || !path) return false;
    File file(*path, O_WRONLY);
    const auto end = position - 1 + static_cast<std::int64_t>(bytes.size());
    return file && end <= file.size() && file.writeAt(position - 1, bytes) && file.sync() && file.close();
}

bool WorkFolder::append(const std::string& name, std::int64_t expectedLength, const Bytes& bytes) {
    const auto path = pathOf(name);
    if (readOnly() || !path) return false;
    File file(*path, O_WRONLY);
    return file && file.size() == expectedLength && file.writeAt(expectedLength, bytes) && file.close();
}

namespace {
std::string scratchName(const std::string& name) { return name + "~"; }
}  // namespace

bool WorkFolder::replace(const std::string& name, const Bytes& bytes) {
    const auto path = pathOf(name);
    const auto scratch = pathOf(scratchName(name));
    if (readOnly() || !path || !scratch) return false;
    File file(*scratch, O_WRONLY | O_CREAT | O_TRUNC);
    const bool written = file && file.writeAt(0, bytes) && file.sync() && file.close();
    if (!written || ::rename(scratch->c_str(), path->c_str()) != 0) {
        ::unlink(scratch->c_str());
        return false;
    }
    syncDirectory();
    return true;
}

void WorkFolder::dropScratch(const std::string& name) {
    if (isPlainName(name)) remove(scratchName(name));
}

bool WorkFolder::remove(const std::string& name) {
    const auto path = pathOf(name);
    if (readOnly() || !path) return false;
    return ::unlink(path->c_str()) == 0;
}

bool WorkFolder::rename(const std::string& from, const std::string& to) {
    const auto source = pathOf(from);
    const auto target = pathOf(to);
    if (readOnly() || !source || !target) return false;
    File file(*source, O_RDONLY);
    if (!file || !file.sync() || !file.close()) return false;
    if (::rename(source->c_str(), target->c_str()) != 0) return false;
    syncDirectory();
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

bool WorkFolder::claim(const std::string& lockName) {
    const auto path = pathOf(lockName);
    if (!path || lockDescriptor_ >= 0) return true;
    int descriptor = readOnly() ? -1 : ::open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) descriptor = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return true;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        if (reason == EINTR) continue;
        ::close(descriptor);
        // Only another holder counts; a file system without locks cannot
        // keep two copies apart and is left to the player.
        return reason != EWOULDBLOCK;
    }
    lockDescriptor_ = descriptor;
    return true;
}

}  // namespace talvenmoor
