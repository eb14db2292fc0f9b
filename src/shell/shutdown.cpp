// ShutDown: the settings go back into the data file and the program ends.
#include "shell/startup.h"
#include "storage/data_file.h"
#include "storage/data_file_writing.h"
#include "storage/video_files.h"

namespace talvenmoor {

void ShutDown(App& app) {
    // Closing a window and the menu's End button both lead here. A second call after the end must
    // not write the settings again.
    if (app.ended()) return;
    if (app.readOnlyMedia) {
        app.end();
        return;
    }
    // The open video and the buffer length are given up before the recording buffer is removed
    // below.
    app.openVideo.reset();
    app.bufferLength.reset();
    const MenuWindow& menu = app.Form2;
    const CountBytes count = splitBase255(app.playCount);
    // The order is the file format: applySettings reads each value back by its position. Main
    // reads the header from position 1, where this is written.
    const Bytes settings = {
        static_cast<std::uint8_t>(menu.Check1.value()),
        static_cast<std::uint8_t>(menu.Check2.value()),
        static_cast<std::uint8_t>(menu.Option1[0].value() ? 1 : 0),
        static_cast<std::uint8_t>(menu.Option1[1].value() ? 1 : 0),
        static_cast<std::uint8_t>(menu.HScroll1.value()),
        static_cast<std::uint8_t>(menu.Option2[0].value() ? 1 : 0),
        static_cast<std::uint8_t>(menu.Option2[1].value() ? 1 : 0),
        static_cast<std::uint8_t>(menu.Option2[2].value() ? 1 : 0),
        count.high,
        count.low,
    };
    writeDataFile(app, 1, settings);
    app.folder.remove(kRecordingBuffer);
    app.folder.dropScratch(kRecordingBuffer);
    app.end();
}

}  // namespace talvenmoor
