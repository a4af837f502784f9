#pragma once
// verdalo-cli: the core's operations for headless use and scripts.

#include <ostream>
#include <string>
#include <vector>

namespace verdalo {

// Runs one command (arguments without the program name); returns the exit code.
int CliAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& err);

}  // namespace verdalo
