// The standard streams on Windows. pelmo.exe is a console program, so that
// `pelmo --version` and SDL's log reach the console it was started from;
// double-clicked in Explorer, Windows makes it a console of its own, which
// would stay open empty beside the game. A console that no other process
// uses is let go at once, and the streams that ran into it, or that came
// closed, are held by the null device: read-only, so a write fails as it
// would have on the closed stream and is reported all the same.
#include "StandardStreams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace {

struct StandardStream {
    DWORD handle;  // STD_INPUT_HANDLE, ...
    FILE* file;
};

bool isConsole(HANDLE h)
{
    DWORD mode = 0;
    return GetFileType(h) == FILE_TYPE_CHAR && GetConsoleMode(h, &mode);
}

bool missing(HANDLE h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }

// The process is the console's only user when Windows made the console for
// it (started from Explorer or a shortcut); from cmd.exe or PowerShell the
// shell is attached too.
bool soleUserOfConsole()
{
    DWORD processes[2];
    return GetConsoleWindow() != nullptr && GetConsoleProcessList(processes, 2) == 1;
}

}  // namespace

void openClosedStandardStreams()
{
    const StandardStream streams[] = {
        {STD_INPUT_HANDLE, stdin}, {STD_OUTPUT_HANDLE, stdout}, {STD_ERROR_HANDLE, stderr}};
    bool onConsole[3] = {};
    for (int i = 0; i < 3; ++i)
        onConsole[i] = isConsole(GetStdHandle(streams[i].handle));
    const bool letGo = soleUserOfConsole() && FreeConsole();
    for (int i = 0; i < 3; ++i) {
        const StandardStream& s = streams[i];
        if ((letGo && onConsole[i]) || missing(GetStdHandle(s.handle))) {
            std::freopen("NUL", "r", s.file);
            continue;
        }
        // Lines end in a line feed alone, as on every other system: the
        // version text and anything else read by a program come out the same.
        if (s.file != stdin)
            _setmode(_fileno(s.file), _O_BINARY);
    }
}
