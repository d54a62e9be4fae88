// The benchmarks' own `--name=N` flags, taken out of argv before Google
// Benchmark sees it (it refuses flags it does not know).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

struct OwnFlag {
    std::string_view prefix;  // "--name="
    int* value;               // set to N, at least 1
};

inline void takeOwnFlags(int& argc, char** argv, std::initializer_list<OwnFlag> flags)
{
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto flag = std::find_if(flags.begin(), flags.end(),
                                       [&](const OwnFlag& f) { return arg.starts_with(f.prefix); });
        if (flag != flags.end())
            *flag->value = std::max(1, std::atoi(argv[i] + flag->prefix.size()));
        else
            argv[out++] = argv[i];
    }
    argc = out;
}
