// Options are compared whole and case-sensitively; there is no "=" form and
// no short form. An option that takes a value swallows the next argument
// whatever it is, so "--log --version" names a log file called "--version".
#include "CommandLine.h"

#include <cstring>

CommandLine parseCommandLine(int argc, char** argv)
{
    CommandLine options;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const bool valueFollows = i + 1 < argc;
        if (std::strcmp(argument, "--testmode") == 0) {
            options.test = true;
        } else if (std::strcmp(argument, "--log") == 0) {
            if (valueFollows)
                options.logPath = argv[++i];
        } else if (std::strcmp(argument, "--demo-speed") == 0) {
            if (valueFollows)
                ++i;  // the value is accepted and not used
        } else if (std::strcmp(argument, "--version") == 0) {
            options.version = true;
            break;  // later arguments are not examined
        }
    }
    return options;
}
