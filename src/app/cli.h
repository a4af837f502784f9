#pragma once
// verdalo-cli: the core's operations for headless use and scripts.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace verdalo {

// Runs one command (arguments without the program name); returns the exit code. With
// password protection on, the password comes from VERDALO_PASSWORT or the terminal.
int CliAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& err);
// The same with the terminal question put in: it returns the typed password, or nothing
// when there is no terminal.
int CliAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& err,
                  const std::function<std::optional<std::string>()>& passwortEingabe);

}  // namespace verdalo
