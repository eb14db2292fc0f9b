// Construction and the end of the program.
#include "app/app.h"

namespace talvenmoor {

App::App(const Services& services)
    : folder(services.folder),
      clock(services.clock),
      messages(services.messages),
      sound(services.sound),
      screen(services.screen) {
    // Both are only ever open beside the board.
    Form3.owner = &Form1;
    Form7.owner = &Form1;
}

void App::end() {
    if (ended_) return;
    ended_ = true;
    for (Form* form : windows()) form->hide();
    if (onEnd) onEnd();
}

std::vector<Form*> App::windows() { return {&Form1, &Form2, &Form3, &Form4, &Form5, &Form7}; }

}  // namespace talvenmoor
