// The checked write into the data file and its one note.
#include "storage/data_file_writing.h"

#include "app/app.h"
#include "storage/data_file.h"

namespace talvenmoor {

// Writes bytes into the data file through the app's work folder. The first failure shows a message
// and sets a flag in the app, so later ones only return false, as read-only media does from the
// start.
bool writeDataFile(App& app, std::int64_t position, const Bytes& bytes) {
    if (app.readOnlyMedia) return false;
    if (app.folder.write(kDataFileName, position, bytes)) return true;
    if (!app.dataFileFailureTold) {
        app.dataFileFailureTold = true;
        app.messages.show(
            "Die Datei TALVMOOR.DAT kann nicht geschrieben werden:\rweder Ihre Rekorde, noch die Einstellungen\r"
            "werden gespeichert!" +
                app.folder.failureLine(),
            Buttons::Ok, Icon::Exclamation, "Hinweis");
    }
    return false;
}

}  // namespace talvenmoor
