/*
 * Implements the platform interface with Qt message boxes and file dialogs, parented to the active
 * modal dialog or else the main window. setzen() must run before the error dialog or help window
 * can be used; until then errors fall back to a plain message box and help requests are ignored.
 * File dialogs return nullopt on cancel and otherwise a name in the file system's encoding, with
 * the standard extension applied by MitEndung.
 */
#include "ui/qt_plattform.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "fenster/qtext.h"
#include "ui/fehler_dialog.h"
#include "ui/hilfefenster.h"

namespace verdalo {

namespace {
// Converts to the local 8-bit file name encoding that Qt uses for the file system.
std::string Dateiname(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }
}  // namespace

QWidget* QtPlattform::eltern() const {
    // Above an open dialog, so that the box appears over the window that asked.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return haupt_;
}

void QtPlattform::setzen(QWidget* hauptfenster, std::function<TFehlerF*()> fehlerDialog,
                         std::function<Hilfefenster*()> hilfe) {
    // haupt_ is a QPointer, so it becomes null if the main window is deleted, and eltern() then
    // returns null.
    haupt_ = hauptfenster;
    fehler_ = std::move(fehlerDialog);
    hilfe_ = std::move(hilfe);
}

void QtPlattform::fehlerDialog(int nummer, const std::string& text) {
    TFehlerF* dialog = fehler_ ? fehler_() : nullptr;
    if (!dialog) {
        // Before the windows exist the message must still reach the user.
        QMessageBox::critical(eltern(), "Fehlermeldung",
                              QString("Fehlernummer: %1\n\n%2").arg(QString::number(nummer), QText(text)));
        return;
    }
    dialog->anzeigen(nummer, QText(text));
    dialog->exec();
}

bool QtPlattform::warnfrage(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, "Warnung", QText(text), QMessageBox::Yes | QMessageBox::No, eltern());
    box.button(QMessageBox::Yes)->setText("Ja");
    box.button(QMessageBox::No)->setText("Nein");
    // A question before deleting: Enter alone must not delete.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtPlattform::meldung(const std::string& text) {
    QMessageBox::information(eltern(), "Verdalo - Finanzverwaltung", QText(text));
}

void QtPlattform::allgemeinerFehler(const std::string& text) {
    QMessageBox::critical(eltern(), "Verdalo - Fehler", QText(text));
}

std::optional<std::string> QtPlattform::oeffnenDialog(const DateiDialog& d) {
    QString datei = QFileDialog::getOpenFileName(eltern(), QText(d.titel), QText(d.verzeichnis), QtFilter(d.filter));
    if (datei.isEmpty()) return std::nullopt;
    // A name typed without extension that does not exist is tried again with the standard one; if
    // that does not exist either, the typed name is returned as it is.
    if (!QFileInfo::exists(datei)) {
        QString mit = MitEndung(datei, d.standardEndung);
        if (QFileInfo::exists(mit)) datei = mit;
    }
    return Dateiname(datei);
}

std::optional<std::string> QtPlattform::speichernDialog(const DateiDialog& d) {
    QString datei = QFileDialog::getSaveFileName(eltern(), QText(d.titel), QText(d.verzeichnis), QtFilter(d.filter));
    if (datei.isEmpty()) return std::nullopt;
    // Unlike opening, saving adds the extension whether or not either file exists.
    return Dateiname(MitEndung(datei, d.standardEndung));
}

void QtPlattform::hilfe(const std::string& thema) {
    Hilfefenster* fenster = hilfe_ ? hilfe_() : nullptr;
    if (!fenster) return;
    fenster->themaZeigen(QText(thema));
    QWidget* modal = QApplication::activeModalWidget();
    // Another open modal dialog makes the help window application-modal; when the help window
    // itself is the active modal one, it goes back to non-modal.
    const Qt::WindowModality noetig = modal && modal != fenster ? Qt::ApplicationModal : Qt::NonModal;
    if (fenster->windowModality() != noetig) {
        // Modality can only change while the window is hidden.
        fenster->hide();
        fenster->setWindowModality(noetig);
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

QString QtPlattform::QtFilter(const std::string& filter) {
    const QStringList teile = QText(filter).split('|');
    QStringList filterListe;
    // Parts come in pairs of name and patterns: "Texte|*.txt; *.csv|Alle|" gives "Texte (*.txt
    // *.csv);;Alle (*)"; a pair with neither is dropped, and a name without patterns matches every
    // file.
    for (qsizetype i = 0; i < teile.size(); i += 2) {
        const QString name = teile[i].trimmed();
        QStringList muster;
        if (i + 1 < teile.size()) {
            for (const QString& m : teile[i + 1].split(';', Qt::SkipEmptyParts))
                if (!m.trimmed().isEmpty()) muster << m.trimmed();
        }
        if (name.isEmpty() && muster.isEmpty()) continue;
        if (muster.isEmpty()) muster << "*";
        // trimmed() removes the leading space left when the name is empty.
        filterListe << QString("%1 (%2)").arg(name, muster.join(' ')).trimmed();
    }
    return filterListe.join(";;");
}

QString QtPlattform::MitEndung(const QString& datei, const std::string& endung) {
    // With endung "txt": "a" gives "a.txt", "a." gives "a.txt", and "a.csv" stays as it is.
    if (datei.isEmpty() || endung.empty()) return datei;
    if (datei.endsWith('.')) return datei + QText(endung);
    if (!QFileInfo(datei).suffix().isEmpty()) return datei;
    return datei + '.' + QText(endung);
}

}  // namespace verdalo
