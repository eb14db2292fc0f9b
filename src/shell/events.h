// Connects every window's events to the procedures that handle them.
#pragma once

namespace talvenmoor {

class App;

void connectEvents(App& app);

}  // namespace talvenmoor
