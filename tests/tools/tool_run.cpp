// Runs the tool next to the built content through the shell.
#include "tool_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/fakes.h"

namespace talvenmoor::testing {

namespace {
// Builds one shell command from quoted arguments and collects standard output through a pipe and
// standard error through a temporary file, since popen hands back a single stream. In quoted, a
// single quote closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& argument) {
    std::string out = "'";
    for (char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
}  // namespace

ToolRun runTool(const std::vector<std::string>& arguments) {
    const TempFolder temp;
    const std::filesystem::path errors = temp.path() / "errors.txt";
    std::string command = quoted((std::filesystem::path(CONTENT_DIR).parent_path() / "talvenmoor-tool").string());
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    command += " 2>" + quoted(errors.string());
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    // pclose waits for the tool to end, so errors.txt is complete when it is read below.
    run.status = WEXITSTATUS(pclose(pipe));
    std::ifstream in(errors);
    std::ostringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

}  // namespace talvenmoor::testing
