// The help pages. Each page is one caption; its first five characters tell
// which page is shown.
#include "shell/help_texts.h"

#include <initializer_list>

#include "app/app.h"

namespace talvenmoor {

namespace {
// A heading, an empty line, then lines ended by a carriage return; the
// last line of the hint page has none.
std::string page(const char* heading, std::initializer_list<const char*> lines, bool endWithBreak) {
    std::string text = std::string(heading) + "\r\r";
    std::size_t k = 0;
    for (const char* line : lines) {
        text += line;
        // k counts the lines added so far, so the first test fails only at the last line. With
        // three lines and endWithBreak false, breaks follow lines one and two, and the text ends
        // with line three itself.
        if (++k < lines.size() || endWithBreak) text += "\r";
    }
    return text;
}
}  // namespace

// nextRulesPage recognises the page on show by the start of these headings. A heading reworded
// here needs its marker changed there too, or the button stops turning pages.
std::string rulesPage(int number) {
    switch (number) {
        case 1:
            return page("SPIELREGELN",
                        {"Ihre Aufgabe ist sehr einfach. Sie müssen lediglich die",
                         "Kisten auf die Felder mit einem roten Kreuz schieben.",
                         "Da Sie die Kisten nicht ziehen können, müssen Sie stets",
                         "darauf achten, sie nicht in die Ecken zu bugsieren.", "",
                         "Nachdem Sie das Spiel gestartet haben, erscheinen",
                         "folgende Anzeigen auf der Statusleise:", "",
                         "00:00:02  - die verstrichene Zeit",
                         "F: 12       - Anzahl der Bodenplatten, die Sie mitführen.",
                         "C: 00:04  - Zeit, bis sich der Käse wieder ausbreitet.",
                         "Level: 22 - Nummer des aktuellen Levels."},
                        true);
        case 2:
            return page("TASTATURBELEGUNG SPIEL:",
                        {"Pfeiltasten - Ka bewegen", "r - Feld neu zeichnen (bei 'Auto-Redraw' aus)",
                         "ESC - Spiel beenden und Speichermenü öffnen", "u - aktuellen Level neu starten",
                         "SPACE - Pause", "", "TASTATURBELEGUNG VIDEORECORDER:", "",
                         "r - Feld neu zeichnen (bei 'Auto-Redraw' aus)", "ESC - Videomodus verlassen",
                         "SPACE - Zeitraffer (kein 'ESC' möglich)", "beliebige Taste - Einzelbildschaltung"},
                        true);
        case 3:
            return page("HINWEIS",
                        {"Alle weiteren Informationen entnehmen Sie bitte der",
                         "beiliegenden Textdatei ANLEITNG.WRI, die Sie mit", "WordPad öffnen können."},
                        false);
        // An empty caption matches no marker in nextRulesPage, so the button would do nothing
        // until ShowRules puts page 1 back.
        default: return {};
    }
}

// pageButtonClick calls this each time the rules page is opened, so reading starts at page 1
// wherever it was left.
void ShowRules(App& app) { app.Form2.Label5.caption = rulesPage(1); }

void nextRulesPage(App& app) {
    // The caption itself is the only record of the current page. substr counts bytes, which is
    // enough because the three headings begin with plain ASCII letters. A caption shorter than
    // five bytes gives a shorter marker that matches nothing.
    const std::string marker = app.Form2.Label5.caption.substr(0, 5);
    if (marker == "SPIEL") {
        app.Form2.Label5.caption = rulesPage(2);
    } else if (marker == "TASTA") {
        app.Form2.Label5.caption = rulesPage(3);
    } else if (marker == "HINWE") {
        ShowRules(app);
    }
}

void fillInfoTexts(App& app) {
    // The carriage returns split one caption into three lines. connectInfoWindow fills it while
    // the events are connected, before Main shows the window.
    app.Form4.Label3.caption = "Die Talvenmoor-Entwickler\rkontakt@talvenmoor.example\rtalvenmoor.example";
}

}  // namespace talvenmoor
