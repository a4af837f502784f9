/*
 * The arguments after the program name go to CliAusfuehren, whose result is the process exit code.
 */
#include <iostream>

#include "app/cli.h"

int main(int argc, char** argv) {
    return verdalo::CliAusfuehren(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
