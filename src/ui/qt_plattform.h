#pragma once
// The program's side of what the user sees: the error dialog, message boxes, file dialogs
// and the help window.

#include <QPointer>
#include <functional>
#include <QWidget>

#include "platform/plattform.h"

namespace verdalo {

class TFehlerF;
class Hilfefenster;
struct Programmzustand;

class QtPlattform final : public Plattform {
public:
    QtPlattform() = default;
    // Windows used by the platform; set once they exist.
    // The error dialog and the help window are built when first asked for.
    void setzen(QWidget* hauptfenster, std::function<TFehlerF*()> fehlerDialog, std::function<Hilfefenster*()> hilfe);

    void fehlerDialog(int nummer, const std::string& text) override;
    bool warnfrage(const std::string& text) override;
    void meldung(const std::string& text) override;
    void allgemeinerFehler(const std::string& text) override;
    std::optional<std::string> oeffnenDialog(const DateiDialog& d) override;
    std::optional<std::string> speichernDialog(const DateiDialog& d) override;
    // Shows the help window at the topic; above a modal dialog it becomes modal itself,
    // so that it can be used while that dialog is open.
    void hilfe(const std::string& thema) override;

    // "Name|*.a; *.b" as Qt writes it: "Name (*.a *.b)".
    static QString QtFilter(const std::string& filter);
    // The chosen name with ".endung" added when it has no suffix of its own.
    static QString MitEndung(const QString& datei, const std::string& endung);

private:
    QWidget* eltern() const;

    QPointer<QWidget> haupt_;
    std::function<TFehlerF*()> fehler_;
    std::function<Hilfefenster*()> hilfe_;
};

}  // namespace verdalo
