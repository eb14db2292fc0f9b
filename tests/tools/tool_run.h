// Running the built talvenmoor-tool as a user would, with its output and
// exit status.
#pragma once

#include <string>
#include <vector>

namespace talvenmoor::testing {

struct ToolRun {
    int status = 0;
    std::string output;  // standard output
    std::string errors;  // standard error
};

// The arguments are passed as they are, each quoted for the shell.
ToolRun runTool(const std::vector<std::string>& arguments);

}  // namespace talvenmoor::testing
