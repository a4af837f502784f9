#pragma once
// One command of verdalo-cli: its name, its part of the help text and what it does.

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdalo {

struct Programmzustand;
struct Umgebung;
class KonsolenPlattform;

// A call that cannot work as typed (unknown option, missing value): exit code 2.
class Bedienfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a command works with; one per call.
struct CliKontext {
    Programmzustand& zustand;
    Umgebung& umgebung;
    KonsolenPlattform& plattform;
    std::ostream& aus;
    std::ostream& err;
};

class Befehl {
public:
    virtual ~Befehl() = default;
    virtual std::string name() const = 0;
    // The command's lines in the help text, each indented by two blanks.
    virtual std::string hilfe() const = 0;
    // `worte` starts with the command's name. Returns the exit code.
    virtual int ausfuehren(const std::vector<std::string>& worte, CliKontext& k) = 0;
};

// Every command, in the order of the help text.
std::vector<std::unique_ptr<Befehl>> AlleBefehle();

std::unique_ptr<Befehl> AnzeigenBefehl();
std::unique_ptr<Befehl> BankBefehl();
std::unique_ptr<Befehl> BanksucheBefehl();
std::unique_ptr<Befehl> BuchenBefehl();
std::unique_ptr<Befehl> DruckenBefehl();
std::unique_ptr<Befehl> AuswertungDruckenBefehl();
std::unique_ptr<Befehl> FormularBefehl();
std::unique_ptr<Befehl> KontodatenBefehl();
std::unique_ptr<Befehl> KonvertierenBefehl();
std::unique_ptr<Befehl> RegistryBefehl();
std::unique_ptr<Befehl> SuchenBefehl();
std::unique_ptr<Befehl> VorlagenBefehl();
std::unique_ptr<Befehl> ZinsenBefehl();

}  // namespace verdalo
