// The command line: --testmode, --log PATH, --demo-speed VALUE, --version.
#pragma once

#include <optional>
#include <string>

struct CommandLine {
    bool test = false;
    std::optional<std::string> logPath;  // --log PATH, even an empty one; none: no result file
    bool version = false;                // --version seen: print and stop
};

CommandLine parseCommandLine(int argc, char** argv);

constexpr const char* versionText = "0.0.0-9-g69fa6f5";
