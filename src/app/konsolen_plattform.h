#pragma once
// The command line's side of what the user sees: messages go to standard error,
// questions are answered No because nobody is there to answer them.

#include <ostream>

#include "platform/plattform.h"

namespace verdalo {

class KonsolenPlattform final : public Plattform {
public:
    explicit KonsolenPlattform(std::ostream& fehlerAusgabe) : err_(fehlerAusgabe) {}

    void fehlerDialog(int nummer, const std::string& text) override;
    bool warnfrage(const std::string& text) override;
    void meldung(const std::string& text) override;
    void allgemeinerFehler(const std::string& text) override;
    std::optional<std::string> oeffnenDialog(const DateiDialog&) override { return std::nullopt; }
    std::optional<std::string> speichernDialog(const DateiDialog&) override { return std::nullopt; }
    void hilfe(const std::string&) override {}

    bool gescheitert() const { return gescheitert_; }

private:
    std::ostream& err_;
    bool gescheitert_ = false;
};

}  // namespace verdalo
