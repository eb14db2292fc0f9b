// The rules pages of the menu and the texts of the info window.
#pragma once

#include <string>

namespace talvenmoor {

class App;

std::string rulesPage(int page);  // pages 1..3
// Shows the first page of the rules.
void ShowRules(App& app);
// "weiter": the next page, after the third the first again.
void nextRulesPage(App& app);
// Fills the author lines of the info window.
void fillInfoTexts(App& app);

}  // namespace talvenmoor
