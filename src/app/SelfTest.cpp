// Placeholder.
#include "SelfTest.h"
int runSelfTest(const std::string&) { return 1; }
bool writeDeploymentLog(const std::string&, const std::string&) { return false; }
