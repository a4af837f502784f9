// The whole argument vector of verdalo-cli (arguments separated by NUL bytes), in a folder
// of its own with one small account.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("verdalo-fuzz-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    ::setenv("VERDALO_HOME", home.c_str(), 1);
    ::setenv("VERDALO_PASSWORT", "GEHEIM", 1);  // never wait on a terminal
    ::chdir(home.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::vector<std::string> argumente(1);
    for (std::size_t i = 0; i < groesse && argumente.size() < 24; ++i) {
        if (daten[i] == 0)
            argumente.emplace_back();
        else
            argumente.back() += static_cast<char>(daten[i]);
    }
    // A fixed day keeps the runs repeatable.
    argumente.insert(argumente.begin(), {"--heute", "15.03.2026"});
    std::ostringstream aus, err;
    verdalo::CliAusfuehren(argumente, aus, err);
    return 0;
}
