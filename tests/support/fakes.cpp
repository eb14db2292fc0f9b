// The test stand-ins.
#include "support/fakes.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace talvenmoor::testing {

// Gives a test scripted and inspectable surroundings for the program. A box is recorded, then
// handed to the test's hook, and only then answered from the queue, so the hook can still queue
// the answer for the box that is open. The folder remembers what it write-protected and undoes
// that before it deletes itself. The permission override belongs to the thread, not to one folder.
Answer ScriptedMessages::ask(const Message& message) {
    shown.push_back(message);
    if (whileOpen) whileOpen(message);
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Unscripted, the box gets its default answer.
    if (message.buttons == Buttons::YesNo) return message.secondIsDefault ? Answer::No : Answer::Yes;
    // Cancel needs both the OK/Cancel pair and the second button as default; other boxes that get
    // here are answered Ok.
    return message.secondIsDefault && message.buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
}

std::vector<std::string> ScriptedMessages::texts() const {
    std::vector<std::string> result;
    for (const auto& message : shown) result.push_back(message.text);
    return result;
}

bool RecordingSound::load(int slot, const std::vector<std::uint8_t>&) {
    if (refuse) return false;
    loaded.push_back(slot);
    return true;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talvenmoor-XXXXXX").string();
    // mkdtemp writes the final name over the six X characters in place, so the path is taken only
    // after it succeeds.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

// Root passes every permission check through these capabilities; without
// them root is held to a file's mode like anyone else.
void overridePermissions(bool allowed) {
    if (geteuid() != 0) return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 splits each capability set into two 32-bit halves; both capabilities used here lie
    // in the first.
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return;
    constexpr unsigned kOverride = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // Only the effective set changes. The permitted set keeps its bits, so a later call can raise
    // them again, and raising stops at what is permitted because the kernel refuses more.
    data[0].effective = allowed ? data[0].effective | (data[0].permitted & kOverride) : data[0].effective & ~kOverride;
    syscall(SYS_capset, &header, data);
}

TempFolder::~TempFolder() {
    std::error_code error;
    for (const auto& path : protected_) {
        // Entries can't be removed from a folder without write permission. The error code keeps a
        // failure from throwing out of the destructor.
        std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                     error);
    }
    if (!protected_.empty()) overridePermissions(true);
    std::filesystem::remove_all(path_, error);
}

std::map<std::string, FileContent> TempFolder::files() const {
    constexpr std::uintmax_t kLargest = 1 << 20;
    std::map<std::string, FileContent> result;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        const std::uintmax_t length = entry.file_size();
        // A file of exactly 1048576 bytes is still read; with one byte more its bytes stay empty
        // and only the length is compared.
        result[name] = {length, length <= kLargest ? readFile(name) : Bytes{}};
    }
    return result;
}

void TempFolder::protect(const std::string& name) {
    const std::filesystem::path path = name.empty() ? path_ : path_ / name;
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
    protected_.push_back(path);
    overridePermissions(false);
}

void TempFolder::writeFile(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes TempFolder::readFile(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool TempFolder::has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

}  // namespace talvenmoor::testing
