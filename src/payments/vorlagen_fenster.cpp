/*
 * Lists the transfer templates of the open account in a grid whose row 0 holds the column titles
 * and rows 1 to n the templates, so grid row r is vorlagen_[r - 1]. VorlagenLaden reads the file,
 * and VorlagenZeigen installs a list and refills the grid. Adding and editing run the editor
 * modally; when it is accepted, the list and row it saved are shown. Deleting asks first and then
 * shows the list the file returns. After a failed read the list is empty, so editing and deleting
 * find no row, and adding first tries to read again.
 */
#include "payments/vorlagen_fenster.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "payments/vorlagen.h"
#include "payments/vorlagen_editor.h"
#include "platform/plattform.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

namespace {

constexpr int Zeilenhoehe = 18;

}  // namespace

TVorlagenSeite::TVorlagenSeite(Fensterkontext& kontext, TUeberwBF& editor, QWidget* parent)
    : QWidget(parent), k_(kontext), editor_(editor) {
    setObjectName("TVorlagenSeite");

    SpeedButton5 = Werkzeugknopf("Eingeben", "Daten eingeben", "SpeedButton5", this);
    SpeedButton4 = Werkzeugknopf("Bearbeiten", "Daten bearbeiten", "SpeedButton4", this);
    SpeedButton6 = Werkzeugknopf("Löschen", "Daten löschen", "SpeedButton6", this);
    BHilfe = Werkzeugknopf("HILFE", "Hilfe aufrufen", "BHilfe", this);
    Label23 = new QLabel("Um eine gespeicherte Überweisung zu benutzen, einfach auf diese doppelklicken!", this);
    Label23->setObjectName("Label23");

    SUeberw = new TImpStringgrid(this);
    SUeberw->setObjectName("SUeberw");
    // One column per entry of VorlagenSpalten, the same table that gives the titles and the widths
    // in VorlagenListeFuellen.
    SUeberw->setColCount(static_cast<int>(VorlagenSpalten.size()));
    SUeberw->setDefaultRowHeight(Zeilenhoehe);
    // Only whole single rows can be selected, so Row() always names one template row.
    SUeberw->setSelectionMode(QAbstractItemView::SingleSelection);
    SUeberw->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(SpeedButton5);
    leiste->addWidget(SpeedButton4);
    leiste->addWidget(SpeedButton6);
    leiste->addStretch(1);
    leiste->addWidget(BHilfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(leiste);
    haupt->addWidget(Label23);
    haupt->addWidget(SUeberw, 1);

    connect(SpeedButton5, &QPushButton::clicked, this, &TVorlagenSeite::SpeedButton5Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TVorlagenSeite::SpeedButton4Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TVorlagenSeite::SpeedButton6Click);
    connect(BHilfe, &QPushButton::clicked, this, &TVorlagenSeite::BHilfeClick);
    connect(SUeberw, &TImpStringgrid::Doppelklick, this, &TVorlagenSeite::SUeberwDblClick);
    // The keyboard does what the mouse does: Enter uses, Entf deletes, Einfg adds.
    connect(SUeberw, &TImpStringgrid::EingabeTaste, this, &TVorlagenSeite::SUeberwDblClick);
    connect(SUeberw, &TImpStringgrid::LoeschTaste, this, &TVorlagenSeite::SpeedButton6Click);
    connect(SUeberw, &TImpStringgrid::EinfuegeTaste, this, &TVorlagenSeite::SpeedButton5Click);
    // Shows the title row before any file is read; with no templates the edit and delete buttons
    // start disabled.
    VorlagenListeFuellen();
}

void TVorlagenSeite::VorlagenLaden() {
    // Derived afresh on each load, so a change of account also changes the file.
    datei_ = verdalo::Vorlagendatei(k_.zustand.Kontodatei);
    std::vector<TUeberwVorlage> liste;
    // gelesen_ keeps whether the read succeeded; liste is only filled when it did.
    gelesen_ = Ausfuehren(k_.umgebung.plattform, [&] { liste = VorlagenLesen(datei_); }, [this] {
        // Behind the message the list shows nothing rather than another account's templates.
        vorlagen_.clear();
        VorlagenListeFuellen();
    });
    // Row 1 is the first template.
    if (gelesen_) VorlagenZeigen(std::move(liste), 1);
}

void TVorlagenSeite::VorlagenZeigen(std::vector<TUeberwVorlage> liste, std::size_t zeile) {
    vorlagen_ = std::move(liste);
    // A list handed in comes from the file itself, so the page may change the file again.
    gelesen_ = true;
    VorlagenListeFuellen();
    // The row is held to 1..n: zeile 0 gives 1, and after deleting row 5 of 5 the list has 4, so
    // zeile 5 becomes 4.
    if (!vorlagen_.empty()) SUeberw->ZeileZeigen(static_cast<int>(std::min(std::max<std::size_t>(zeile, 1), vorlagen_.size())));
}

void TVorlagenSeite::VorlagenListeFuellen() {
    std::vector<std::vector<std::string>> zeilen;
    // One more for the title row.
    zeilen.reserve(vorlagen_.size() + 1);
    auto& titel = zeilen.emplace_back();
    for (const VorlagenSpalte& s : VorlagenSpalten) titel.emplace_back(s.titel);
    for (const TUeberwVorlage& v : vorlagen_) {
        const auto z = VorlagenZeile(v);
        zeilen.emplace_back(z.begin(), z.end());
    }
    SUeberw->Fuellen(zeilen);
    // The given widths, widened where a title or a cell would be cut.
    const QFontMetrics m = SUeberw->fontMetrics();
    for (std::size_t c = 0; c < VorlagenSpalten.size(); ++c) {
        int breite = VorlagenSpalten[c].breite;
        // Each column takes the largest of its given width and every title or cell text plus
        // TextZugabe.
        for (const auto& z : zeilen) breite = std::max(breite, m.horizontalAdvance(QText(z[c])) + TImpStringgrid::TextZugabe);
        SUeberw->setColWidths(static_cast<int>(c), breite);
    }
    const bool daten = !vorlagen_.empty();
    // Editing and deleting need a template to act on.
    SpeedButton4->setEnabled(daten);
    SpeedButton6->setEnabled(daten);
}

std::size_t TVorlagenSeite::gewaehlt() const {
    if (vorlagen_.empty()) return 0;
    // A title row (0) maps to the first template and a row beyond the list to the last: with 3
    // templates, Row() 0 gives 1 and 7 gives 3.
    return static_cast<std::size_t>(std::clamp(SUeberw->Row(), 1, static_cast<int>(vorlagen_.size())));
}

void TVorlagenSeite::SpeedButton5Click() {
    // A file that could not be read takes no new template; perhaps it has been repaired.
    if (!gelesen_) VorlagenLaden();
    // A second failed read leaves the editor closed.
    if (!gelesen_) return;
    editor_.NeueVorlage(datei_);
    // Cancelling the editor keeps the list as shown.
    if (k_.fenster.modalZeigen(editor_) == QDialog::Accepted)
        VorlagenZeigen(editor_.Vorlagen(), editor_.GespeicherteZeile());
}

void TVorlagenSeite::SpeedButton4Click() {
    const std::size_t zeile = gewaehlt();
    if (zeile == 0) return;
    // The 1-based row becomes the vector index; the old template is passed so the editor keeps
    // what its fields don't hold.
    editor_.VorlageBearbeiten(datei_, zeile, vorlagen_[zeile - 1]);
    if (k_.fenster.modalZeigen(editor_) == QDialog::Accepted)
        VorlagenZeigen(editor_.Vorlagen(), editor_.GespeicherteZeile());
}

void TVorlagenSeite::SpeedButton6Click() {
    const std::size_t zeile = gewaehlt();
    if (zeile == 0) return;
    Plattform& p = k_.umgebung.plattform;
    // No change unless the user confirms.
    if (!p.warnfrage("Wollen Sie wirklich den aktuellen Datensatz löschen?")) return;
    std::vector<TUeberwVorlage> liste;
    // The same row number is selected again, which is now the following template, or the new last
    // one once VorlagenZeigen clamps it.
    if (Ausfuehren(p, [&] { liste = VorlageLoeschen(datei_, zeile); })) VorlagenZeigen(std::move(liste), zeile);
}

// The same help topic the payment window uses.
void TVorlagenSeite::BHilfeClick() { k_.umgebung.plattform.hilfe("Scheck"); }

void TVorlagenSeite::SUeberwDblClick() {
    const int r = SUeberw->Row();
    // A click on the title row or below the last template names none.
    if (r < 1 || r > static_cast<int>(vorlagen_.size())) return;
    // Grid row r is template r - 1.
    emit VorlageGewaehlt(vorlagen_[static_cast<std::size_t>(r - 1)]);
}

}  // namespace verdalo
