// Stand-ins for the machine in tests: a clock moved by hand, message boxes
// answered from a script, a sound device that only records, and a fresh
// temporary working folder.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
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
    std::deque<Answer> answers;  // next answers; when empty: the box's default button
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

// What a file holds as far as a test compares it: its bytes, or for a file
// too large to read in a test (a sparse stand-in for a huge one) only its
// length.
struct FileContent {
    std::uintmax_t length = 0;
    Bytes bytes;
    bool operator==(const FileContent&) const = default;
};

// Lets root pass over file modes in this thread again, or holds it to them
// as anyone else is held (for a file it may not read, as another user's).
void overridePermissions(bool allowed);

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
    // Every file with what it holds, for checks that nothing was lost.
    std::map<std::string, FileContent> files() const;
    // Takes the write permission from a file, or from the folder itself when
    // the name is empty, as a write-protected file or a CD would. Root is
    // held to it too: this thread gives up overriding file permissions until
    // the folder goes.
    void protect(const std::string& name = {});

private:
    std::filesystem::path path_;
    std::vector<std::filesystem::path> protected_;
};

}  // namespace talvenmoor::testing
