// Standard input, output and error as the program finds them at start-up:
// one seam, implemented once per operating system.
#pragma once

// Gives each of standard input, output and error that is closed a stand-in
// that keeps its number, before anything else opens a file or a connection:
// otherwise the first one opened (the X connection) took the free number and
// the log was written into it. Writing to a stand-in fails as writing to the
// closed stream did, so output that cannot go anywhere is still reported.
void openClosedStandardStreams();
