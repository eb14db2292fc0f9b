// Byte access to the files of the working folder.
#include "platform/work_folder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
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
}  // namespace

WorkFolder::WorkFolder(fs::path directory, Access access)
    : directory_(std::move(directory)), access_(access) {}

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

bool WorkFolder::open(const std::string& name) {
    const auto path = pathOf(name);
    if (!path) return false;
    std::error_code error;
    if (fs::is_regular_file(*path, error)) return true;
    if (readOnly()) return false;
    std::ofstream create(*path, std::ios::binary | std::ios::app);
    return static_cast<bool>(create);
}

bool WorkFolder::exists(const std::string& name) const {
    const auto path = pathOf(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::int64_t WorkFolder::length(const std::string& name) const {
    if (!exists(name)) return 0;
    std::error_code error;
    const auto size = fs::file_size(*pathOf(name), error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

std::optional<Bytes> WorkFolder::read(const std::string& name) const {
    if (!exists(name)) return std::nullopt;
    std::ifstream in(*pathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

Bytes WorkFolder::readAt(const std::string& name, std::int64_t position, std::int64_t count) const {
    if (position < 1 || count < 1 || !exists(name)) return {};
    std::ifstream in(*pathOf(name), std::ios::binary);
    in.seekg(position - 1);
    Bytes bytes(static_cast<std::size_t>(count));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

bool WorkFolder::write(const std::string& name, std::int64_t position, const Bytes& bytes) {
    if (readOnly() || position < 1 || !open(name)) return false;
    std::fstream out(*pathOf(name), std::ios::binary | std::ios::in | std::ios::out);
    if (!out) return false;
    out.seekp(position - 1);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool WorkFolder::append(const std::string& name, const Bytes& bytes) {
    return write(name, length(name) + 1, bytes);
}

bool WorkFolder::remove(const std::string& name) {
    const auto path = pathOf(name);
    if (readOnly() || !path) return false;
    std::error_code error;
    return fs::remove(*path, error) && !error;
}

bool WorkFolder::rename(const std::string& from, const std::string& to) {
    const auto source = pathOf(from);
    const auto target = pathOf(to);
    if (readOnly() || !source || !target || !exists(from)) return false;
    std::error_code error;
    fs::rename(*source, *target, error);
    return !error;
}

std::vector<std::string> WorkFolder::list(const std::string& pattern) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string name = entry.path().filename().string();
        if (globMatch(pattern, name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace talvenmoor
