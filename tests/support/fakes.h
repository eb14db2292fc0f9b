// Stand-ins for the machine in tests: a clock moved by hand, message boxes
// answered from a script, a sound device that only records, and a fresh
// temporary working folder.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/sound_device.h"
#include "platform/text.h"

namespace talvenmoor::testing {

class FakeClock : public Clock {
public:
    Moment time = momentOf(2026, 3, 14, 10, 0, 0);
    Moment now() override { return time; }
    void advance(Moment seconds) { time += seconds; }
};

class ScriptedMessages : public MessageBoxes {
public:
    std::vector<Message> shown;
    std::deque<Answer> answers;  // next answers; when empty: Ok, or Yes for a question
    // Runs while a box is open, before it is answered (a modal box holds
    // the caller there).
    std::function<void(const Message&)> whileOpen;

    Answer ask(const Message& message) override;
    std::vector<std::string> texts() const;
};

class RecordingSound : public SoundDevice {
public:
    std::vector<int> loaded;
    std::vector<int> played;
    bool refuse = false;
    bool load(int slot, const std::vector<std::uint8_t>&) override;
    void play(int slot) override { played.push_back(slot); }
};

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void writeFile(const std::string& name, const Bytes& bytes) const;
    Bytes readFile(const std::string& name) const;
    bool has(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace talvenmoor::testing
