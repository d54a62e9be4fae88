// Self-test: deal seed 42 for draw counts 1 and 3, replay each certificate
// through the rules and check the win; the result line goes to the log and,
// with --log, into a file.
#pragma once

#include <optional>
#include <string>

// Runs the test games and returns the exit code (0 passed, 1 failed, also
// when a result file was named and cannot be written, an empty name too).
int runSelfTest(const std::optional<std::string>& logPath);

bool writeDeploymentLog(const std::string& path, const std::string& text);
