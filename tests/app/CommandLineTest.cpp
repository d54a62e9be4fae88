// The command line: which options are recognised and what their values swallow.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

CommandLine parse(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "pelmo");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return parseCommandLine(static_cast<int>(arguments.size()), argv.data());
}

struct Case {
    std::vector<std::string> arguments;
    bool test;
    std::optional<std::string> logPath;  // none: no --log with a value
    bool version;
};

TEST(CommandLine, Table)
{
    const Case cases[] = {
        {{}, false, std::nullopt, false},
        {{"--testmode"}, true, std::nullopt, false},
        {{"--testmode", "--log", "out.txt"}, true, "out.txt", false},
        {{"--log", "out.txt"}, false, "out.txt", false},  // accepted, used only by the test
        {{"--version"}, false, std::nullopt, true},
        {{"--testmode", "--version"}, true, std::nullopt, true},  // wherever it stands
        {{"--version", "--testmode", "--log", "x"},
         false,
         std::nullopt,
         true},                                               // nothing after it counts
        {{"--log", "--version"}, false, "--version", false},  // taken as the value
        {{"--demo-speed", "--version"}, false, std::nullopt, false},
        {{"--demo-speed", "--testmode"}, false, std::nullopt, false},  // skipped as the value
        {{"--demo-speed", "5", "--testmode"}, true, std::nullopt, false},
        {{"--testmode", "--log"}, true, std::nullopt, false},  // last: ignored
        {{"--testmode", "--demo-speed"}, true, std::nullopt, false},
        {{"--testmode", "--log", "a", "--log", "b"}, true, "b", false},  // the later wins
        {{"--TESTMODE", "--Version", "-v", "--log=x", "--testmode=1", "x"},
         false,
         std::nullopt,
         false},
        {{"--log", ""}, false, "", false},  // an empty path is still a path
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.arguments)
            joined += " [" + a + "]";
        SCOPED_TRACE(joined);
        const CommandLine got = parse(c.arguments);
        EXPECT_EQ(got.test, c.test);
        EXPECT_EQ(got.logPath, c.logPath);
        EXPECT_EQ(got.version, c.version);
    }
}

}  // namespace
