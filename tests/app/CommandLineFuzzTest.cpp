// Thousands of random argument lists against the command-line parser: mixes
// of the four options with empty, long, option-like and non-UTF-8 arguments,
// in vectors exactly as long as a real argv (so a read past the end trips the
// address sanitizer). The result must match the rules read straight off the
// option table.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// The option table, walked the plain way.
CommandLine expectedOptions(const std::vector<std::string>& args)
{
    CommandLine options;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--version") {
            options.version = true;
            break;
        }
        if (a == "--testmode")
            options.test = true;
        else if ((a == "--log" || a == "--demo-speed") && i + 1 < args.size()) {
            if (a == "--log")
                options.logPath = args[i + 1];
            ++i;
        }
    }
    return options;
}

std::string randomArgument(std::mt19937& random)
{
    static const std::vector<std::string> fixed = {
        "--testmode",
        "--log",
        "--demo-speed",
        "--version",  // weighted up below
        "",
        "-",
        "--",
        "--log=x",
        "--LOG",
        "--Version",
        "--testmode ",
        " --testmode",
        "--demo",
        "--demo-speed=3",
        "-v",
        "--versio",
        "--versionx",
        "/tmp/pelmo-log",
        "\xff\xfe",
        "\xc3",
        "\xc3\x28",
        "\xe2\x82",
        "\xf0\x9f\x83\x8f",
        "--log\xff",
        "\x80--version",
    };
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    if (kind < 45)
        return fixed[std::uniform_int_distribution<size_t>(0, 3)(random)];
    if (kind < 80)
        return fixed[std::uniform_int_distribution<size_t>(0, fixed.size() - 1)(random)];
    std::string s;
    const size_t length = kind < 95 ? std::uniform_int_distribution<size_t>(0, 40)(random)
                                    : std::uniform_int_distribution<size_t>(1000, 70000)(random);
    for (size_t j = 0; j < length; ++j)
        s += static_cast<char>(
            std::uniform_int_distribution<int>(1, 255)(random));  // no NUL in argv
    return s;
}

TEST(CommandLineFuzz, RandomListsFollowTheOptionTable)
{
    std::mt19937 random(20261221);
    int versions = 0, tests = 0, logs = 0;
    for (int round = 0; round < 4000; ++round) {
        // argc may even be 0: then argv holds only the terminating null.
        const int argc = std::uniform_int_distribution<int>(0, 12)(random);
        std::vector<std::string> args;
        for (int j = 0; j < argc; ++j)
            args.push_back(j == 0 ? std::string("pelmo") : randomArgument(random));
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        const CommandLine got = parseCommandLine(argc, argv.data());
        const CommandLine want = expectedOptions(args);
        ASSERT_EQ(got.version, want.version) << "round " << round;
        if (!want.version) {
            ASSERT_EQ(got.test, want.test) << "round " << round;
            ASSERT_EQ(got.logPath, want.logPath) << "round " << round;
        }
        versions += want.version;
        tests += !want.version && want.test;
        logs += !want.version && want.logPath.has_value();
    }
    // The mix must reach every outcome often, or it tests little.
    EXPECT_GT(versions, 400);
    EXPECT_GT(tests, 400);
    EXPECT_GT(logs, 400);
}

}  // namespace
