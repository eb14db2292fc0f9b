// The test stand-ins.
#include "support/fakes.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace talvenmoor::testing {

Answer ScriptedMessages::ask(const Message& message) {
    shown.push_back(message);
    if (whileOpen) whileOpen(message);
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return message.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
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
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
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
