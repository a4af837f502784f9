/*
 * Builds the booking entry dialog: it creates the widgets into the Buchungsfelder it is given,
 * lays them out, and reads them back as Eingabefelder. Its event filter makes Enter move along a
 * fixed chain of fields that ends at the button set by knoepfeSetzen. It also turns a field losing
 * focus into the signals EAuszugsnrVerlassen, EAuszugsjahrVerlassen and EWertdatumVerlassen. The
 * same widgets serve bookings, standing orders (beschriften) and the start balance
 * (startwertAnsicht). Three flags are shared: richtetEin_ mutes radio toggles and focus-leave
 * signals, zurueck_ mutes the latter while the form moves the focus itself, and gesperrt_ is set
 * for one event-loop turn after an error.
 */
#include "entry/buchungsformular.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "entry/eingabe.h"
#include "basis/datum.h"
#include "basis/fehler.h"
#include "programm/fehlermeldung.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "fenster/fensterhilfen.h"
#include "fenster/qtext.h"
#include "platform/plattform.h"
#include "platform/uhr.h"

namespace verdalo {

namespace {

// The mask keeps its separators in text(); only dots and blanks means nothing was typed.
std::string DatumsText(const QLineEdit* e) {
    // Any other character, even in a half-typed date, counts as input, and the whole text is
    // returned for checking.
    const QString t = e->text();
    for (QChar c : t)
        if (c != QLatin1Char('.') && c != QLatin1Char(' ')) return Utf8Text(t);
    return {};
}

QLineEdit* Datumsfeld(QWidget* eltern, const char* name, const char* hinweis) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    // Each 9 takes one digit, the dots are fixed, and "_" marks the free places.
    e->setInputMask(QStringLiteral("99.99.9999;_"));
    e->setToolTip(QString::fromUtf8(hinweis));
    // The width comes from a sample one character longer than a date, plus a margin for the frame.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    return e;
}

QLabel* Beschriftung(QWidget* eltern, const char* name, const char* text, QWidget* buddy) {
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}

QComboBox* Textbox(QWidget* eltern, const char* name, const char* hinweis) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(name);
    c->setEditable(true);
    // Enter moves on; it must not add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Suggestions in a list below the field: what is typed stays as typed unless the user
    // picks one (completing inside the field made Enter save the completion).
    c->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // Suggestions match from the start of an entry, ignoring case, so "mi" offers "Miete".
    c->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    c->completer()->setFilterMode(Qt::MatchStartsWith);
    c->setToolTip(QString::fromUtf8(hinweis));
    // The box is wide enough for 30 characters, whatever its items are.
    c->setMinimumContentsLength(30);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// Both items in full sight, without scroll bars.
void SollHabenGroesse(QListWidget* l) {
    // Each row is the font height plus 6. The list is exactly two rows plus its frame, so both
    // signs show with the scroll bars off.
    const int zeile = l->fontMetrics().height() + 6;
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSizeHint(QSize(0, zeile));
    l->setFixedSize(l->fontMetrics().horizontalAdvance(QStringLiteral("+")) + 32, 2 * zeile + 2 * l->frameWidth() + 2);
}

void Hinzufuegen(QComboBox* box, const std::string& text) {
    const QString t = QText(text);
    // The test is exact and case-sensitive: duplicates are skipped, while entries differing only
    // in case are both added.
    if (box->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) box->addItem(t);
}

}  // namespace

Buchungsformular::Buchungsformular(Fensterkontext& kontext, QDialog& dialog, Buchungsfelder& f)
    : QObject(&dialog), k_(kontext), dialog_(dialog), f_(f) {
    aufbauen();
}

void Buchungsformular::aufbauen() {
    auto* haupt = new QVBoxLayout(&dialog_);
    // The dialog takes the size its fields need in each mode.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    f_.GroupBox1 = new QGroupBox(&dialog_);
    f_.GroupBox1->setObjectName("GroupBox1");
    haupt->addWidget(f_.GroupBox1);
    // The fields go into the group box; the buttons go directly into the dialog.
    QGroupBox* g = f_.GroupBox1;

    f_.EAuszugsnr = new QLineEdit(g);
    f_.EAuszugsnr->setObjectName("EAuszugsnr");
    f_.EAuszugsnr->setToolTip(QStringLiteral("Hier bitte die Kontoauszugsnummer eingeben."));
    // The width allows six digits plus a margin.
    f_.EAuszugsnr->setFixedWidth(f_.EAuszugsnr->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    f_.EAuszugsjahr = new QComboBox(g);
    f_.EAuszugsjahr->setObjectName("EAuszugsjahr");
    f_.EAuszugsjahr->setEditable(true);
    // Enter must not add the typed year to the list.
    f_.EAuszugsjahr->setInsertPolicy(QComboBox::NoInsert);
    f_.EAuszugsjahr->setToolTip(QStringLiteral("Hier bitte das Jahr des Kontoauszuges eingeben."));
    f_.EAuszugsdatum = Datumsfeld(g, "EAuszugsdatum", "Hier das Kontoauszugsdatum eingeben.");
    f_.EWertdatum = Datumsfeld(g, "EWertdatum", "Hier das Wertdatum (Valuta) der Buchung eingeben.");
    f_.EBuchungsdatum = Datumsfeld(g, "EBuchungsdatum", "Hier können Sie das Buchungsdatum eingeben.");
    f_.EBuchungsart = Textbox(g, "EBuchungsart", "Hier können Sie die Buchungsart beliebig beschreiben.");
    f_.EAbsender = Textbox(g, "EAbsender", "Hier können einen Absender oder Empfänger eingeben.");
    f_.EVerwendungszweck = Textbox(g, "EVerwendungszweck", "Hier können Sie einen Verwendungszweck eingeben.");
    f_.ESollHaben = new QListWidget(g);
    f_.ESollHaben->setObjectName("ESollHaben");
    f_.ESollHaben->addItems({QStringLiteral("+"), QStringLiteral("-")});
    f_.ESollHaben->setSelectionMode(QAbstractItemView::SingleSelection);
    f_.ESollHaben->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f_.ESollHaben->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SollHabenGroesse(f_.ESollHaben);
    f_.EBetrag = new QLineEdit(g);
    f_.EBetrag->setObjectName("EBetrag");
    f_.EBetrag->setToolTip(QStringLiteral("Hier können Sie den Betrag eingeben."));
    f_.EBetrag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f_.EBetrag->setFixedWidth(f_.EBetrag->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000.000,00")) + 16);
    f_.PBetrag = new QFrame(g);
    f_.PBetrag->setObjectName("PBetrag");
    // The label reads "DM" until waehrungZuruecksetzen sets the configured currency name.
    f_.RBDM = new QRadioButton(QStringLiteral("DM"), f_.PBetrag);
    f_.RBDM->setObjectName("RBDM");
    f_.RBEUR = new QRadioButton(QStringLiteral("EUR"), f_.PBetrag);
    f_.RBEUR->setObjectName("RBEUR");
    auto* pb = new QHBoxLayout(f_.PBetrag);
    pb->setContentsMargins(0, 0, 0, 0);
    pb->addWidget(f_.RBDM);
    pb->addWidget(f_.RBEUR);
    // The button is checked before the toggled connections below exist, so this converts no
    // amount.
    f_.RBDM->setChecked(true);

    f_.LAuszugsnr = Beschriftung(g, "LAuszugsnr", "Kontoauszugsnr.", f_.EAuszugsnr);
    f_.LAus = Beschriftung(g, "LAus", "aus", f_.EAuszugsjahr);
    f_.LAuszugsdatum = Beschriftung(g, "LAuszugsdatum", "Kontoauszugsdatum", f_.EAuszugsdatum);
    f_.LWertdatum = Beschriftung(g, "LWertdatum", "Wertdatum", f_.EWertdatum);
    f_.LBuchungsart = Beschriftung(g, "LBuchungsart", "Art/Kategorie", f_.EBuchungsart);
    f_.LAbsender = Beschriftung(g, "LAbsender", "Empfänger/Absender", f_.EAbsender);
    f_.LVerwendungszweck = Beschriftung(g, "LVerwendungszweck", "Verwendungszweck", f_.EVerwendungszweck);
    f_.LBuchungsdatum = Beschriftung(g, "LBuchungsdatum", "Buchungsdatum", f_.EBuchungsdatum);
    f_.LSollHaben = Beschriftung(g, "LSollHaben", "Soll/Haben (-/+)", f_.ESollHaben);
    f_.LBetrag = Beschriftung(g, "LBetrag", "Betrag", f_.EBetrag);
    // The box is first sized for years; standing orders widen it for the interval texts.
    jahrBreite(false);

    auto* gl = new QVBoxLayout(g);
    kopf_ = new QHBoxLayout;
    gl->addLayout(kopf_);
    auto* grid = new QGridLayout;
    // Only the field column stretches, so the labels keep their width.
    grid->setColumnStretch(1, 1);
    gl->addLayout(grid);

    zeile0_ = new QHBoxLayout;
    zeile0_->addWidget(f_.EAuszugsnr);
    zeile0_->addWidget(f_.LAus);
    zeile0_->addWidget(f_.EAuszugsjahr);
    zeile0_->addStretch();
    zeile0_->addWidget(f_.LAuszugsdatum);
    zeile0_->addWidget(f_.EAuszugsdatum);
    auto* zeile1 = new QHBoxLayout;
    zeile1->addWidget(f_.EWertdatum);
    zeile1->addStretch();
    zeile1->addWidget(f_.LBuchungsdatum);
    zeile1->addWidget(f_.EBuchungsdatum);
    auto* zeile5 = new QHBoxLayout;
    // A zero-size spacer sits before the sign list. startwertAnsicht makes it expanding, which,
    // with the stretch at the end of the row, centres the sign and amount.
    startwertLinks_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    zeile5->addItem(startwertLinks_);
    zeile5->addWidget(f_.ESollHaben);
    zeile5->addSpacing(16);
    zeile5->addWidget(f_.LBetrag);
    zeile5->addWidget(f_.EBetrag);
    zeile5->addWidget(f_.PBetrag);
    zeile5->addStretch();

    grid->addWidget(f_.LAuszugsnr, 0, 0);
    // Rows 0, 1 and 5 hold several widgets in nested layouts; rows 2 to 4 hold one combo box each.
    grid->addLayout(zeile0_, 0, 1);
    grid->addWidget(f_.LWertdatum, 1, 0);
    grid->addLayout(zeile1, 1, 1);
    grid->addWidget(f_.LBuchungsart, 2, 0);
    grid->addWidget(f_.EBuchungsart, 2, 1);
    grid->addWidget(f_.LAbsender, 3, 0);
    grid->addWidget(f_.EAbsender, 3, 1);
    grid->addWidget(f_.LVerwendungszweck, 4, 0);
    grid->addWidget(f_.EVerwendungszweck, 4, 1);
    grid->addWidget(f_.LSollHaben, 5, 0);
    grid->addLayout(zeile5, 5, 1);

    knoepfe_ = new QHBoxLayout;
    f_.SpeedButton1 = new QPushButton(QStringLiteral("HILFE"), &dialog_);
    f_.SpeedButton1->setObjectName("SpeedButton1");
    f_.Button1 = new QPushButton(QStringLiteral("Schließen"), &dialog_);
    f_.Button1->setObjectName("Button1");
    knoepfe_->addWidget(f_.SpeedButton1);
    knoepfe_->addStretch();
    knoepfe_->addWidget(f_.Button1);
    haupt->addLayout(knoepfe_);

    // Filters on the fields catch Enter and focus loss. The editable combos also need them on
    // their line edits, which receive the keys.
    for (QWidget* w : std::array<QWidget*, 10>{f_.EAuszugsnr, f_.EAuszugsjahr, f_.EAuszugsdatum, f_.EWertdatum,
                                               f_.EBuchungsart, f_.EAbsender, f_.EVerwendungszweck,
                                               f_.EBuchungsdatum, f_.ESollHaben, f_.EBetrag})
        w->installEventFilter(this);
    for (QComboBox* c : {f_.EAuszugsjahr, f_.EBuchungsart, f_.EAbsender, f_.EVerwendungszweck})
        c->lineEdit()->installEventFilter(this);
    // While the suggestions are open they get the keys; Enter there still moves on.
    for (QComboBox* c : {f_.EBuchungsart, f_.EAbsender, f_.EVerwendungszweck})
        c->completer()->popup()->installEventFilter(this);

    // toggled also fires for the button turned off. Only the button turned on converts, and not
    // during setup.
    connect(f_.RBDM, &QRadioButton::toggled, this, [this](bool an) {
        if (an && !richtetEin_) RBDMClick();
    });
    connect(f_.RBEUR, &QRadioButton::toggled, this, [this](bool an) {
        if (an && !richtetEin_) RBEURClick();
    });
    connect(f_.SpeedButton1, &QPushButton::clicked, this, [this] { k_.umgebung.plattform.hilfe("DatenEin"); });
    // Schließen closes the dialog through reject.
    connect(f_.Button1, &QPushButton::clicked, &dialog_, &QDialog::reject);
    HilfetasteEinrichten(dialog_, [this] { k_.umgebung.plattform.hilfe("DatenEin"); });
    TitelPlatzHalten(dialog_);
}

void Buchungsformular::knoepfeSetzen(const std::vector<QPushButton*>& knoepfe, QPushButton* enterZiel) {
    // New buttons go in the given order before Schließen, and the tab order runs HILFE, the new
    // buttons, then Schließen.
    int stelle = knoepfe_->indexOf(f_.Button1);
    QWidget* vorher = f_.SpeedButton1;
    for (QPushButton* b : knoepfe) {
        knoepfe_->insertWidget(stelle++, b);
        QWidget::setTabOrder(vorher, b);
        vorher = b;
    }
    QWidget::setTabOrder(vorher, f_.Button1);
    enterZiel_ = enterZiel;
    // Enter in a field moves on along the chain; where the chain ends, or on a control
    // outside it, Enter presses this button.
    if (enterZiel) enterZiel->setDefault(true);
}

Eingabefelder Buchungsformular::felder() const {
    Eingabefelder f;
    f.EAuszugsnr = Utf8Text(f_.EAuszugsnr->text());
    f.EAuszugsjahr = Utf8Text(f_.EAuszugsjahr->currentText());
    f.EAuszugsdatum = DatumsText(f_.EAuszugsdatum);
    f.EWertdatum = DatumsText(f_.EWertdatum);
    f.EBuchungsart = Utf8Text(f_.EBuchungsart->currentText());
    f.EAbsender = Utf8Text(f_.EAbsender->currentText());
    f.EVerwendungszweck = Utf8Text(f_.EVerwendungszweck->currentText());
    f.EBuchungsdatum = DatumsText(f_.EBuchungsdatum);
    f.EBetrag = Utf8Text(f_.EBetrag->text());
    // Row 0 is "+", so with no row selected haben reads false.
    f.haben = f_.ESollHaben->item(0)->isSelected();
    f.euro = f_.RBEUR->isChecked();
    return f;
}

double Buchungsformular::heute() const { return k_.umgebung.uhr.heute(); }

int Buchungsformular::aktuellesJahr() const {
    auto tag = KalendertagVon(heute());
    // The result is 0 when today's date gives no calendar day.
    return tag ? tag->jahr : 0;
}

void Buchungsformular::datumZeigen(QLineEdit* feld, double datum) { feld->setText(QText(DatumText(datum))); }

// gezeigt is an index into jahre, not a year.
void Buchungsformular::jahreZeigen(const std::vector<int>& jahre, int gezeigt) {
    f_.EAuszugsjahr->clear();
    for (int j : jahre) f_.EAuszugsjahr->addItem(QString::number(j));
    f_.EAuszugsjahr->setCurrentIndex(gezeigt);
    jahrBreite(false);
}

void Buchungsformular::intervalleZeigen(std::uint16_t code) {
    f_.EAuszugsjahr->clear();
    for (const char* t : Intervalltexte) f_.EAuszugsjahr->addItem(QString::fromUtf8(t));
    // findText gives -1 when the code's text is not in the list, leaving the box without a current
    // item.
    f_.EAuszugsjahr->setCurrentIndex(f_.EAuszugsjahr->findText(QText(IntervallText(code))));
    jahrBreite(true);
}

void Buchungsformular::jahrBreite(bool intervalle) {
    // The width is a sample text, either the longest interval or a five-digit year, plus 40
    // pixels.
    const QString muster = intervalle ? QStringLiteral("alle 12 Monate") : QStringLiteral("00000");
    f_.EAuszugsjahr->setFixedWidth(f_.EAuszugsjahr->fontMetrics().horizontalAdvance(muster) + 40);
}

void Buchungsformular::vorschlaegeFuellen() {
    const Vorschlaege v = VorschlaegeErmitteln(k_.zustand, k_.zustand.einstellungen);
    f_.EBuchungsart->clear();
    // The fixed kinds come first; suggestions only add what is not there yet.
    for (const char* t : FesteBuchungsarten) f_.EBuchungsart->addItem(QString::fromUtf8(t));
    for (const std::string& t : v.Buchungsart) Hinzufuegen(f_.EBuchungsart, t);
    f_.EAbsender->clear();
    for (const std::string& t : v.Absender) Hinzufuegen(f_.EAbsender, t);
    f_.EVerwendungszweck->clear();
    for (const std::string& t : v.Verwendungszweck) Hinzufuegen(f_.EVerwendungszweck, t);
    // Filling the first item would show it; the boxes start empty.
    for (QComboBox* c : {f_.EBuchungsart, f_.EAbsender, f_.EVerwendungszweck}) c->setCurrentIndex(-1);
}

// Row 0, "+", means haben; row 1, "-", means the opposite.
void Buchungsformular::sollHabenZeigen(bool haben) { f_.ESollHaben->setCurrentRow(haben ? 0 : 1); }

void Buchungsformular::waehrungZuruecksetzen() {
    Einrichtung e(*this);
    f_.RBDM->setText(QText(k_.zustand.einstellungen.Waehrung));
    f_.RBDM->setChecked(true);
}

void Buchungsformular::aktivieren(QWidget* feld, QLabel* beschriftung, bool an) {
    feld->setEnabled(an);
    // The label may be null, and then only the field changes.
    if (beschriftung) beschriftung->setEnabled(an);
}

// In standing-order mode the number field takes the day in the month and the year box the
// intervals. The statement date is hidden.
void Buchungsformular::beschriften(bool dauerauftrag) {
    f_.LAuszugsnr->setText(dauerauftrag ? QStringLiteral("Ausführungstag im Monat")
                                        : QStringLiteral("Kontoauszugsnr."));
    f_.LAus->setText(dauerauftrag ? QStringLiteral("Ausführung ...") : QStringLiteral("aus"));
    f_.LWertdatum->setText(dauerauftrag ? QStringLiteral("Erste Ausführung") : QStringLiteral("Wertdatum"));
    f_.LAuszugsdatum->setVisible(!dauerauftrag);
    f_.EAuszugsdatum->setVisible(!dauerauftrag);
    jahrBreite(dauerauftrag);
}

void Buchungsformular::startwertAnsicht(bool an) {
    const std::array<QWidget*, 18> andere = {
        f_.LAuszugsnr, f_.EAuszugsnr, f_.EAuszugsjahr, f_.LAuszugsdatum, f_.EAuszugsdatum, f_.LWertdatum,
        f_.EWertdatum, f_.LBuchungsart, f_.EBuchungsart, f_.LAbsender, f_.EAbsender, f_.LVerwendungszweck,
        f_.EVerwendungszweck, f_.LBuchungsdatum, f_.EBuchungsdatum, f_.LSollHaben, f_.LBetrag, f_.PBetrag};
    // Everything but the title label, the sign list and the amount is hidden. Visibility is set on
    // every call, even when the view stays the same.
    for (QWidget* w : andere) w->setVisible(!an);
    // LAus serves as the title here and must show enabled, even if it was disabled along with the
    // year box.
    if (an) f_.LAus->setEnabled(true);
    // LAus moves between layouts only on a change, so repeated calls do not remove or insert it
    // twice.
    if (an == startwert_) return;
    startwert_ = an;
    // Centred under the title.
    startwertLinks_->changeSize(0, 0, an ? QSizePolicy::Expanding : QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The layout is invalidated so that the spacer's new size policy takes effect.
    f_.GroupBox1->layout()->invalidate();
    if (an) {
        zeile0_->removeWidget(f_.LAus);
        kopf_->addWidget(f_.LAus, 0, Qt::AlignHCenter);
        f_.LAus->setText(QStringLiteral("Startguthaben"));
        f_.LAus->setFont(QFont(QStringLiteral("Arial"), 24));
    } else {
        kopf_->removeWidget(f_.LAus);
        // LAus goes back to place 1 of row 0, between the number and the year.
        zeile0_->insertWidget(1, f_.LAus);
        f_.LAus->setText(QStringLiteral("aus"));
        // An empty QFont restores the default font.
        f_.LAus->setFont(QFont());
    }
}

void Buchungsformular::groesseAnpassen() {
    // Both layouts are recomputed now; with SetFixedSize the dialog takes its new size at once.
    f_.GroupBox1->layout()->invalidate();
    dialog_.layout()->invalidate();
    dialog_.layout()->activate();
}

QWidget* Buchungsformular::feldWidget(Feld feld) const {
    switch (feld) {
        // Keins yields null, and fokussieren then does nothing.
        case Feld::Keins: return nullptr;
        case Feld::EAuszugsnr: return f_.EAuszugsnr;
        case Feld::EAuszugsjahr: return f_.EAuszugsjahr;
        case Feld::EAuszugsdatum: return f_.EAuszugsdatum;
        case Feld::EWertdatum: return f_.EWertdatum;
        case Feld::EBuchungsart: return f_.EBuchungsart;
        case Feld::EAbsender: return f_.EAbsender;
        case Feld::EVerwendungszweck: return f_.EVerwendungszweck;
        case Feld::EBuchungsdatum: return f_.EBuchungsdatum;
        case Feld::EBetrag: return f_.EBetrag;
    }
    return nullptr;
}

void Buchungsformular::fehlerZeigen(const Eingabefehler& f) {
    // The error is reported first, then the focus goes to the field at fault.
    FehlerMelden(k_.zustand, k_.umgebung.plattform, f.nummer, f.text);
    fokussieren(f.feld);
}

void Buchungsformular::fokussieren(Feld feld) {
    QWidget* w = feldWidget(feld);
    if (!w) return;
    // zurueck_ is true only during setFocus, so the field being left sends no Verlassen signal
    // that would check it again. Its previous value returns afterwards.
    QScopedValueRollback<bool> zurueck(zurueck_, true);
    w->setFocus(Qt::OtherFocusReason);
    // The text of a line edit is selected so it can be typed over; combo boxes are no QLineEdit
    // and keep their text unselected.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

void Buchungsformular::hinweiseZeigen(const std::vector<std::string>& hinweise) {
    // No notes means no message; otherwise one message shows them, one line each.
    if (hinweise.empty()) return;
    std::string text;
    for (const std::string& h : hinweise) {
        if (!text.empty()) text += '\n';
        text += h;
    }
    k_.umgebung.plattform.meldung(text);
}

void Buchungsformular::auszugsdatumNachschlagen(int fehlernummer, const char* fehlertext) {
    try {
        auto datum =
            AuszugsdatumNachschlagen(k_.umgebung.registry, k_.zustand.Kontodatei,
                                     Utf8Text(f_.EAuszugsjahr->currentText()), Utf8Text(f_.EAuszugsnr->text()));
        // When no date is found, the field stays as it is.
        if (datum) datumZeigen(f_.EAuszugsdatum, *datum);
    } catch (const RegistryFehler&) {
        FehlerMelden(k_.zustand, k_.umgebung.plattform, fehlernummer, fehlertext);
        klickSperren();
    }
}

void Buchungsformular::ausfuehrungstagPruefen(int fehlernummer) {
    const std::string tag = Utf8Text(f_.EAuszugsnr->text());
    // A valid day yields the first execution date, shown in the value date field.
    if (auto erste = AusfuehrungstagPruefen(tag, heute())) {
        datumZeigen(f_.EWertdatum, *erste);
        return;
    }
    fehlerZeigen({fehlernummer, AusfuehrungstagFehlertext(tag), Feld::EAuszugsnr});
    klickSperren();
}

void Buchungsformular::klickSperren() {
    gesperrt_ = true;
    // gesperrt_ stays set until the zero-delay timer runs, that is, for the events already queued,
    // such as a click that took the focus away.
    QTimer::singleShot(0, this, [this] { gesperrt_ = false; });
}

void Buchungsformular::wertdatumVerlassen(std::uint8_t modus, int fehlernummer) {
    // With the booking-date setting on, made and shifted bookings take the value date as their
    // booking date.
    if (k_.zustand.einstellungen.BuchungsdatAn && (modus == ModusGetaetigt || modus == ModusVerschieben))
        f_.EBuchungsdatum->setText(f_.EWertdatum->text());
    // Only standing orders align the first execution with the day in the number field. On failure
    // the typed date stays and the error names it.
    if (modus != ModusDauerauftrag) return;
    const std::string wert = DatumsText(f_.EWertdatum);
    if (auto erste = ErsteAusfuehrungAusrichten(wert, Utf8Text(f_.EAuszugsnr->text())))
        f_.EWertdatum->setText(QText(*erste));
    else {
        FehlerMelden(k_.zustand, k_.umgebung.plattform, fehlernummer, "Unzulässiges 1. Ausführungsdatum: " + wert);
        klickSperren();
    }
}

void Buchungsformular::RBDMClick() {
    // An empty or unreadable amount gives no text and stays as typed.
    if (auto t = BetragInBasisText(Utf8Text(f_.EBetrag->text()), k_.zustand.einstellungen.Eurokurs))
        f_.EBetrag->setText(QText(*t));
}

void Buchungsformular::RBEURClick() {
    if (auto t = BetragInEuroText(Utf8Text(f_.EBetrag->text()), k_.zustand.einstellungen.Eurokurs))
        f_.EBetrag->setText(QText(*t));
}

QComboBox* Buchungsformular::vorschlagsliste(QObject* o) const {
    // Returns the box whose completer popup o is, or null if o is none of them.
    for (QComboBox* c : {f_.EBuchungsart, f_.EAbsender, f_.EVerwendungszweck})
        if (c->completer() && o == c->completer()->popup()) return c;
    return nullptr;
}

QWidget* Buchungsformular::kettenglied(QObject* o) const {
    // A combo counts whether o is the box itself or its line edit.
    for (QComboBox* c : {f_.EAuszugsjahr, f_.EBuchungsart, f_.EAbsender, f_.EVerwendungszweck})
        if (o == c || o == c->lineEdit()) return c;
    for (QWidget* w : {static_cast<QWidget*>(f_.EAuszugsnr), static_cast<QWidget*>(f_.EAuszugsdatum),
                       static_cast<QWidget*>(f_.EWertdatum), static_cast<QWidget*>(f_.EBuchungsdatum),
                       static_cast<QWidget*>(f_.ESollHaben), static_cast<QWidget*>(f_.EBetrag)})
        if (o == w) return w;
    return nullptr;
}

void Buchungsformular::enterWeiter(QWidget* von) {
    // From the amount, Enter goes to the Enter button; with none set, the focus stays.
    if (von == f_.EBetrag) {
        if (enterZiel_) enterZiel_->setFocus(Qt::TabFocusReason);
        return;
    }
    // The booking date sits beside the value date and goes on like it; the sign goes on to
    // the amount, so that Enter never adds a booking before its amount is in.
    if (von == f_.EBuchungsdatum) von = f_.EWertdatum;
    FokusWeiter({f_.EAuszugsnr, f_.EAuszugsjahr, f_.EAuszugsdatum, f_.EWertdatum, f_.EBuchungsart, f_.EAbsender,
                 f_.EVerwendungszweck, f_.ESollHaben, f_.EBetrag},
                von, dialog_);
}

bool Buchungsformular::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Only Return and keypad Enter are handled; other keys pass through.
            if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) break;
            if (QComboBox* box = vorschlagsliste(o)) {
                // The suggestions close (taking the one picked, if any); the release, wherever
                // it arrives, moves on.
                if (e->type() == QEvent::KeyPress) {
                    // The press is not taken, so the completer still closes the list and takes the
                    // item picked.
                    enterGedrueckt_ = box;
                    break;
                }
                // A release counts only after a press in the same list and not as auto-repeat, so
                // holding Enter moves just one step.
                if (!k->isAutoRepeat() && enterGedrueckt_ == box) {
                    enterGedrueckt_ = nullptr;
                    enterWeiter(box);
                }
                return true;
            }
            QWidget* feld = kettenglied(o);
            if (!feld) break;
            // A press and release in one field make one step. A release whose press went to
            // another widget does nothing.
            if (e->type() == QEvent::KeyPress) {
                enterGedrueckt_ = feld;
            } else if (!k->isAutoRepeat() && enterGedrueckt_ == feld) {
                enterGedrueckt_ = nullptr;
                enterWeiter(feld);
            }
            return true;  // no default button, no list insertion
        }
        case QEvent::FocusOut: {
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            // Another window or a pop-up taking the focus does not leave the field.
            if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) break;
            // No signals are sent during setup or while the form moves the focus itself.
            if (richtetEin_ || zurueck_) break;
            // A focus loss reported by the year box's line edit does not match here; only the box
            // itself sends the signal.
            if (o == f_.EAuszugsnr)
                emit EAuszugsnrVerlassen();
            else if (o == f_.EAuszugsjahr)
                emit EAuszugsjahrVerlassen();
            else if (o == f_.EWertdatum)
                emit EWertdatumVerlassen();
            break;
        }
        default: break;
    }
    // Everything not handled above passes on unchanged.
    return QObject::eventFilter(o, e);
}

}  // namespace verdalo
