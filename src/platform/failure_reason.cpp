// The German reasons for the errors a file operation meets in practice; any
// other is named with the system's number, which a helper can look up.
#include "platform/failure_reason.h"

#include <cerrno>

namespace talvenmoor {

std::string failureReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "der Datenträger ist voll";
        case EACCES:
        case EPERM: return "der Zugriff ist nicht erlaubt";
        case EROFS: return "der Datenträger ist schreibgeschützt";
        case EISDIR: return "ein Ordner dieses Namens ist im Weg";
        case ELOOP: return "eine Verknüpfung dieses Namens ist im Weg";
        case kNotAPlainFile: return "dort liegt keine gewöhnliche Datei";
        case ENOENT:
        case ENOTDIR: return "die Datei oder der Ordner fehlt";
        case EFBIG: return "die Datei ist zu groß";
        case ENAMETOOLONG: return "der Name ist zu lang";
        case EEXIST: return "eine Datei dieses Namens ist im Weg";
        case EBUSY:
        case ETXTBSY: return "die Datei ist belegt";
        case EIO: return "der Datenträger meldet einen Lesefehler oder Schreibfehler";
        case EMFILE:
        case ENFILE: return "zu viele Dateien sind geöffnet";
        default: return "Systemfehler " + std::to_string(error);
    }
}

}  // namespace talvenmoor
