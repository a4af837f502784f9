#pragma once
// "Today" and "now" come from an injected clock so that tests can fix them.

#include <cmath>

namespace verdalo {

class Uhr {
public:
    virtual ~Uhr() = default;
    // Date and time as a day number since 30.12.1899 with the time as fraction.
    virtual double jetzt() const = 0;
    double heute() const { return std::floor(jetzt()); }
};

// Local time of the machine.
class SystemUhr final : public Uhr {
public:
    double jetzt() const override;
};

// A clock that stands still; tests and "--heute" set it.
class FesteUhr final : public Uhr {
public:
    explicit FesteUhr(double jetzt) : jetzt_(jetzt) {}
    double jetzt() const override { return jetzt_; }
    void stellen(double jetzt) { jetzt_ = jetzt; }

private:
    double jetzt_;
};

}  // namespace verdalo
