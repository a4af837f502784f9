#pragma once
// Shows nothing: records which dialogs were asked for and lets a test act on each one
// (fill fields, click buttons) before it "closes" with the result the test chose.

#include <QDialog>
#include <QPrinter>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "fenster/fensterfuehrung.h"
#include "reports/druckvorschau.h"

namespace verdalo::test {

class TestFensterfuehrung final : public Fensterfuehrung {
public:
    std::vector<QString> gezeigt;  // objectName of every dialog shown
    // Run for the next dialogs in turn; returns the dialog's result. Without one: Rejected.
    std::deque<std::function<int(QDialog&)>> aktionen;

    int modalZeigen(QDialog& dialog) override {
        gezeigt.push_back(dialog.objectName());
        if (aktionen.empty()) return QDialog::Rejected;
        auto a = std::move(aktionen.front());
        aktionen.pop_front();
        return a(dialog);
    }
};

// A dialog as the user meets it: it opens (and prepares itself), is filled, a button is clicked.
template <typename Dialog>
std::function<int(QDialog&)> Bedienen(std::function<void(Dialog&)> fuellen) {
    return [fuellen](QDialog& d) {
        auto& dialog = dynamic_cast<Dialog&>(d);
        dialog.show();
        fuellen(dialog);
        const int ergebnis = dialog.result();
        dialog.hide();
        return ergebnis;
    };
}

// The user prints from a print preview: into the PDF file `pdf`, never to a real printer.
inline int AusDerVorschauDrucken(QDialog& vorschau, const QString& pdf) {
    auto& v = dynamic_cast<Druckvorschau&>(vorschau);
    v.printer()->setOutputFormat(QPrinter::PdfFormat);
    v.printer()->setOutputFileName(pdf);
    return v.ausgeben() ? QDialog::Accepted : QDialog::Rejected;
}

}  // namespace verdalo::test
