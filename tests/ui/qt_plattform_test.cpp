/*
 * Checks QtPlattform's two static helpers, which turn a pipe-separated file filter into Qt's
 * filter syntax and add a default extension to a file name, and its help call, which shows the
 * window returned by the factory given to setzen and matches its modality to whether an
 * application-modal dialog is open.
 */
#include "ui/qt_plattform.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTextBrowser>

#include "ui/hilfefenster.h"

namespace verdalo {
namespace {

TEST(QtPlattform, FilterInQtSchreibweise) {
    struct Fall {
        std::string filter;
        QString qt;
    };
    // Each filter is name|patterns pairs: patterns split by semicolons, with or without a space,
    // become space-separated inside brackets, several pairs are joined by ";;", a name without
    // patterns gets (*), and empty stays empty.
    const Fall faelle[] = {
        {"Verdalo - Kontodateien|*.kb; *.vrd", "Verdalo - Kontodateien (*.kb *.vrd)"},
        {"Verdalo - Kontodateien|*.vrd", "Verdalo - Kontodateien (*.vrd)"},
        {"Kontodateien|*.vrd|Alte Dateien|*.kb;*.kb2", "Kontodateien (*.vrd);;Alte Dateien (*.kb *.kb2)"},
        {"Alle Dateien", "Alle Dateien (*)"},
        {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(QtPlattform::QtFilter(f.filter), f.qt) << f.filter;
}

TEST(QtPlattform, StandardEndungNurOhneEigeneEndung) {
    struct Fall {
        QString datei;
        std::string endung;
        QString ergebnis;
    };
    // The extension is added only when the file name itself has none: a dot in a folder name does
    // not count, a trailing dot is followed by the extension without doubling it, and an empty
    // extension or path leaves the name unchanged.
    const Fall faelle[] = {
        {"/home/anna/giro", "vrd", "/home/anna/giro.vrd"},
        {"/home/anna/giro.vrd", "vrd", "/home/anna/giro.vrd"},
        {"/home/anna/giro.kb", "vrd", "/home/anna/giro.kb"},
        {"/home/anna/konten.2024/giro", "vrd", "/home/anna/konten.2024/giro.vrd"},
        {"/home/anna/giro.", "vrd", "/home/anna/giro.vrd"},
        {"/home/anna/giro", "", "/home/anna/giro"},
        {"", "vrd", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(QtPlattform::MitEndung(f.datei, f.endung), f.ergebnis) << f.datei.toStdString();
}

TEST(QtPlattform, HilfeZeigtDasThemaUndIstUeberEinemModalenDialogBedienbar) {
    Hilfefenster hilfe;
    QtPlattform p;
    p.setzen(nullptr, nullptr, [&hilfe] { return &hilfe; });

    p.hilfe("ZinsB");
    EXPECT_TRUE(hilfe.isVisible());
    // The topic is lowercased and given .html, so "ZinsB" opens zinsb.html.
    EXPECT_EQ(hilfe.Browser->source().fileName(), "zinsb.html");
    EXPECT_EQ(hilfe.windowModality(), Qt::NonModal);

    // An open modal dialog would otherwise block all input to the help window.
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    p.hilfe("SoErr");
    EXPECT_TRUE(hilfe.isVisible());
    EXPECT_EQ(hilfe.Browser->source().fileName(), "soerr.html");
    // With an application-modal dialog open, help becomes application-modal too, so it takes input
    // above that dialog.
    EXPECT_EQ(hilfe.windowModality(), Qt::ApplicationModal);

    modal.hide();
    hilfe.hide();
    p.hilfe("QnA");
    // Once the modal dialog is gone, the next help call turns modality back to NonModal.
    EXPECT_EQ(hilfe.windowModality(), Qt::NonModal);
    EXPECT_EQ(hilfe.Browser->source().fileName(), "qna.html");
}

}  // namespace
}  // namespace verdalo
