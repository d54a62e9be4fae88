// The command line: which options are recognised and what their values swallow.
#include <gtest/gtest.h>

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
    std::string logPath;
    bool version;
};

TEST(CommandLine, Table)
{
    const Case cases[] = {
        {{}, false, "", false},
        {{"--testmode"}, true, "", false},
        {{"--testmode", "--log", "out.txt"}, true, "out.txt", false},
        {{"--log", "out.txt"}, false, "out.txt", false},  // accepted, used only by the test
        {{"--version"}, false, "", true},
        {{"--testmode", "--version"}, true, "", true},                 // wherever it stands
        {{"--version", "--testmode", "--log", "x"}, false, "", true},  // nothing after it counts
        {{"--log", "--version"}, false, "--version", false},           // taken as the value
        {{"--demo-speed", "--version"}, false, "", false},
        {{"--demo-speed", "--testmode"}, false, "", false},  // skipped as the value
        {{"--demo-speed", "5", "--testmode"}, true, "", false},
        {{"--testmode", "--log"}, true, "", false},  // last: ignored
        {{"--testmode", "--demo-speed"}, true, "", false},
        {{"--testmode", "--log", "a", "--log", "b"}, true, "b", false},  // the later wins
        {{"--TESTMODE", "--Version", "-v", "--log=x", "--testmode=1", "x"}, false, "", false},
        {{"--log", ""}, false, "", false},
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
