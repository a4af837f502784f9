/*
 * Builds the Qt options dialog and moves data between its widgets and the settings through an
 * Optionenfelder snapshot. A programmatic show fills the controls via OptionenLaden and anzeigen,
 * and OK reads them back via felder and hands them to OptionenUebernehmen. The password is
 * compared, and on a match taken into the settings, as soon as the user leaves the second password
 * field or changes the sheet. uebernommen_ then keeps OK from hashing the same password again, and
 * vergleicht_ stops the page switch that shows a mismatch from starting a second comparison. Ten
 * sheets sit in a tab widget whose side tabs are painted with upright captions.
 */
#include "settings/optionen_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "programm/fehlermeldung.h"
#include "programm/programmzustand.h"
#include "ledger/sortierung.h"
#include "programm/umgebung.h"
#include "platform/plattform.h"
#include "settings/einstellungen.h"
#include "programm/einstellungen_zustand.h"
#include "settings/passwort.h"

namespace verdalo {

// Rewrites the whole text to upper case on every edit and always answers Acceptable, so no
// keystroke is ever rejected, only changed.
QValidator::State GrossschreibValidator::validate(QString& input, int&) const {
    input = QText(Grossbuchstaben(Utf8Text(input)));
    return Acceptable;
}

void PasswortfeldEinrichten(QLineEdit& feld) {
    feld.setEchoMode(QLineEdit::Password);
    feld.setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    // The validator is parented to the field, so Qt deletes it together with the edit.
    feld.setValidator(new GrossschreibValidator(&feld));
}

namespace {

QLabel* Erklaerung(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

// A radio pair in its own group box, so each pair is exclusive by itself.
QGroupBox* Paar(const QString& titel, QRadioButton*& an, QRadioButton*& aus,
                const QString& anText = QStringLiteral("angeschaltet"),
                const QString& ausText = QStringLiteral("ausgeschaltet")) {
    auto* g = new QGroupBox(titel);
    auto* l = new QHBoxLayout(g);
    // The caller's member pointers are assigned here, so they are valid only after the sheet has
    // been built. Neither button is checked yet; anzeigen checks one of each pair.
    an = new QRadioButton(anText);
    aus = new QRadioButton(ausText);
    l->addWidget(an);
    l->addWidget(aus);
    l->addStretch();
    return g;
}

// "caption [edit] unit" rows in a grid, so the edits line up.
class Zeilen {
public:
    explicit Zeilen(QVBoxLayout* seite) : grid_(new QGridLayout) {
        // Column 3 is empty and takes all spare width, so caption, edit and unit stay at their
        // natural sizes on the left.
        grid_->setColumnStretch(3, 1);
        seite->addLayout(grid_);
    }
    QLineEdit* edit(const QString& vor, const QString& nach = {}, int breite = 110) {
        auto* e = new QLineEdit;
        e->setFixedWidth(breite);
        auto* l = new QLabel(vor);
        // The buddy lets a mnemonic in the caption move the focus into the edit.
        l->setBuddy(e);
        grid_->addWidget(l, zeile_, 0);
        grid_->addWidget(e, zeile_, 1);
        if (!nach.isEmpty()) grid_->addWidget(new QLabel(nach), zeile_, 2);
        // Each call fills its own row, so edits appear top to bottom in call order.
        ++zeile_;
        return e;
    }

private:
    QGridLayout* grid_;
    int zeile_ = 0;
};

// Tabs down the left side with upright captions: ten sheets side by side would make the
// dialog wider than many screens.
class SeitenReiter final : public QTabBar {
protected:
    QSize tabSizeHint(int index) const override {
        // Swaps the width and height of the default size, so a side tab has room for its caption
        // drawn upright.
        return QTabBar::tabSizeHint(index).transposed();
    }
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            // The shape is drawn in the tab's own rectangle. Only the label is drawn in a
            // rectangle of swapped size, centred on the same point and rotated 90 degrees around
            // it, so after rotation it covers the tab again.
            p.drawControl(QStyle::CE_TabBarTabShape, opt);
            // The style turns the caption of a side tab; turn it back.
            const QPoint mitte = opt.rect.center();
            QRect r(QPoint(), opt.rect.size().transposed());
            r.moveCenter(mitte);
            opt.rect = r;
            // save/restore keeps each tab's rotation from adding up over the loop.
            p.save();
            p.translate(mitte);
            p.rotate(90);
            p.translate(-mitte);
            p.drawControl(QStyle::CE_TabBarTabLabel, opt);
            p.restore();
        }
    }
};

class Seitenleiste final : public QTabWidget {
public:
    Seitenleiste() {
        // The tab bar must be replaced before any tab is added, which holds because the
        // constructor runs before seitenBauen.
        setTabBar(new SeitenReiter);
        setTabPosition(QTabWidget::West);
    }
};

QVBoxLayout* Seitenlayout(QWidget* seite, const QString& erklaerung) {
    auto* l = new QVBoxLayout(seite);
    l->addWidget(Erklaerung(erklaerung));
    return l;
}

}  // namespace

TOptionenF::TOptionenF(Fensterkontext& kontext, QWidget* parent) : QDialog(parent), k_(kontext) {
    setObjectName(QStringLiteral("TOptionenF"));
    setWindowTitle(QStringLiteral("Optionen"));

    // The default font chooser offers only scalable fonts and yields nothing when cancelled, in
    // which case SpeedButton2Click leaves the font alone.
    schriftWaehlen = [this](const std::string& name, int groesse)
        -> std::optional<std::pair<std::string, int>> {
        bool ok = false;
        QFont f = QFontDialog::getFont(&ok, QFont(QText(name), groesse), this, QString(),
                                       QFontDialog::ScalableFonts);
        if (!ok) return std::nullopt;
        return std::make_pair(Utf8Text(f.family()), f.pointSize());
    };

    auto* haupt = new QVBoxLayout(this);
    PageControl1 = new Seitenleiste;
    // No scroll buttons and no eliding, so all ten captions stay fully visible down the side.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->tabBar()->setElideMode(Qt::ElideNone);
    haupt->addWidget(PageControl1);
    // Must run before the connect calls below, because they use Panel2, RBAuszugsdatAn and EPW2,
    // which the sheet builders create.
    seitenBauen();

    auto* leiste = new QHBoxLayout;
    SpeedButton2 = new QPushButton(QStringLiteral("Schriftart"));
    SBOK = new QPushButton(QStringLiteral("OK"));
    SBAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    SpeedButton1 = new QPushButton(QStringLiteral(" Hilfe"));
    leiste->addWidget(SpeedButton2);
    leiste->addStretch();
    for (QPushButton* b : {SBOK, SBAbbrechen, SpeedButton1}) leiste->addWidget(b);
    for (QPushButton* b : {SBOK, SBAbbrechen, SpeedButton1, SpeedButton2}) {
        // Without auto-default, Enter does not go to whichever button last had the focus; it goes
        // only to the default set below.
        b->setAutoDefault(false);
        // A click does not take the focus, so it does not count as leaving a password field.
        b->setFocusPolicy(Qt::TabFocus);
    }
    haupt->addLayout(leiste);
    resize(720, 400);
    // Enter presses OK, which compares the password fields first anyway.
    SBOK->setDefault(true);
    HilfetasteEinrichten(*this, [this] { SpeedButton1Click(); });
    TitelPlatzHalten(*this);

    connect(SBOK, &QPushButton::clicked, this, &TOptionenF::SBOKClick);
    connect(SBAbbrechen, &QPushButton::clicked, this, &TOptionenF::SBAbbrechenClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TOptionenF::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TOptionenF::SpeedButton2Click);
    // The password edits are visible only while protection is switched on.
    connect(RBPWan, &QRadioButton::toggled, Panel2, &QWidget::setVisible);
    connect(RBAuszugsdatAn, &QRadioButton::toggled, this, &TOptionenF::auszugsdatenUmgeschaltet);
    // Every change of sheet compares the password fields, whichever sheet is left.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { EPW2Exit(); });
    EPW2->installEventFilter(this);
}

void TOptionenF::seitenBauen() {
    TSWaehrung = seiteWaehrung();
    TSStart = seiteStart();
    TSAuszug = seiteAuszug();
    TSKontostand = seiteKontostand();
    TSSummen = seiteSummen();
    TSGetaetigt = seiteGetaetigt();
    TSGeplant = seiteGeplant();
    TSDrucker = seiteDrucker();
    TSPasswort = seitePasswort();
    TSSortierung = seiteSortierung();
    // Tabs appear in this order. Other code finds sheets by widget, not by index, so reordering is
    // harmless.
    const std::pair<QWidget*, QString> seiten[] = {
        {TSWaehrung, QStringLiteral("Währung/Zinsen")},
        {TSStart, QStringLiteral("Startbildschirm/Statuszeile")},
        {TSAuszug, QStringLiteral("Auszugs-/Buchungsdaten")},
        {TSKontostand, QStringLiteral("Kontostand")},
        {TSSummen, QStringLiteral("Summen")},
        {TSGetaetigt, QStringLiteral("„Getätigte Buchungen“")},
        {TSGeplant, QStringLiteral("„Geplante Buchungen“")},
        {TSDrucker, QStringLiteral("Formulardrucker")},
        {TSPasswort, QStringLiteral("Passwort")},
        {TSSortierung, QStringLiteral("Sortierung")},
    };
    for (const auto& [seite, titel] : seiten) PageControl1->addTab(seite, titel);
}

QWidget* TOptionenF::seiteWaehrung() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral(
        "Diese Angaben gelten für die geöffnete Kontodatei. Die Zinssätze sind die Vorgaben der "
        "Zinsberechnung; die Währungseinheit steht hinter allen Beträgen, und der Euro-Kurs "
        "rechnet sie in Euro um."));
    Zeilen z(l);
    EZinsen = z.edit(QStringLiteral("Habenzinssatz p.a. "), QStringLiteral("%"));
    ESollzinsen = z.edit(QStringLiteral("Sollzinssatz p.a. "), QStringLiteral("%"));
    EWaehrung = z.edit(QStringLiteral("Währungseinheit"));
    EEurokurs = z.edit(QStringLiteral("1 EURO entspricht "), QStringLiteral("DM"));
    l->addStretch();
    return s;
}

QWidget* TOptionenF::seiteStart() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral(
        "Wie viele Sekunden der Startbildschirm beim Programmstart zu sehen ist (0 = so kurz wie "
        "möglich) und ob unten im Hauptfenster die Statuszeile mit Datum und Uhrzeit erscheint."));
    Zeilen z(l);
    EStartbild = z.edit(QStringLiteral("Startbildschirm"), QStringLiteral("sec."), 60);
    l->addWidget(Paar(QStringLiteral("Statuszeile"), RBStatuszAn, RBStatuszAus));
    l->addStretch();
    return s;
}

QWidget* TOptionenF::seiteAuszug() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral(
        "Auszugsdaten sind Nummer, Jahr und Datum des Kontoauszugs, auf dem eine Buchung steht. "
        "Ein eigenes Buchungsdatum erscheint als zusätzliche Spalte und als Eingabefeld."));
    l->addWidget(Paar(QStringLiteral("Auszugsdaten"), RBAuszugsdatAn, RBAuszugsdatAus));
    l->addWidget(Paar(QStringLiteral("Buchungsdatum"), RBBuchungsdatAn, RBBuchungsdatAus));
    l->addStretch();
    return s;
}

QWidget* TOptionenF::seiteKontostand() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral(
        "Ob der laufende Kontostand als Spalte in der Tabelle „Getätigte Buchungen“ und im "
        "Ausdruck der Buchungen erscheint."));
    l->addWidget(Paar(QStringLiteral("Kontostand Tabelle"), RBKontostTabAn, RBKontostTabAus));
    l->addWidget(Paar(QStringLiteral("Kontostand Drucker"), RBKontostDruAn, RBKontostDruAus));
    l->addStretch();
    return s;
}

QWidget* TOptionenF::seiteSummen() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral("Ob unter den Tabellen ihre Summen angezeigt werden."));
    l->addWidget(Paar(QStringLiteral("Summe „Getätigte Buchungen“"), RBSummeGetAn, RBSummeGetAus));
    l->addWidget(Paar(QStringLiteral("Summe „Geplante Buchungen“"), RBSummeGepAn, RBSummeGepAus));
    l->addStretch();
    return s;
}

QWidget* TOptionenF::seiteGetaetigt() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral(
        "Zeilenabstand (in Bildpunkten) und Reihenfolge der Tabelle „Getätigte Buchungen“."));
    Zeilen z(l);
    EZeilenabGet = z.edit(QStringLiteral("Zeilenabstand"), {}, 60);
    l->addWidget(Paar(QStringLiteral("Reihenfolge"), RBSortGetAuf, RBSortGetAb,
                      QStringLiteral("aufsteigend"), QStringLiteral("absteigend")));
    l->addStretch();
    return s;
}

QWidget* TOptionenF::seiteGeplant() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral(
        "Zeilenabstand (in Bildpunkten) und Reihenfolge der Tabelle „Geplante Buchungen“, und ob "
        "diese Tabelle überhaupt angezeigt wird."));
    Zeilen z(l);
    EZeilenabGep = z.edit(QStringLiteral("Zeilenabstand"), {}, 60);
    l->addWidget(Paar(QStringLiteral("Reihenfolge"), RBSortGepAuf, RBSortGepAb,
                      QStringLiteral("aufsteigend"), QStringLiteral("absteigend")));
    l->addWidget(Paar(QStringLiteral("Tabelle anzeigen"), RBTabGepan, RBTabGepaus));
    l->addStretch();
    return s;
}

QWidget* TOptionenF::seiteDrucker() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral(
        "Verschiebt den Ausdruck der Zahlungsformulare, falls Ihr Drucker nicht genau auf die "
        "vorgedruckten Felder trifft. Positive Werte verschieben nach rechts bzw. nach unten."));
    Zeilen z(l);
    EHorKorr = z.edit(QStringLiteral("Horizontale Korrektur"), QStringLiteral("1/10 mm"), 60);
    EVerKorr = z.edit(QStringLiteral("Vertikale Korrektur"), QStringLiteral("1/10 mm"), 60);
    l->addStretch();
    return s;
}

QWidget* TOptionenF::seitePasswort() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral(
        "Achtung: Das Passwort, das Sie hier eingeben, schützt den Start des Programms Verdalo und "
        "des Kommandozeilenprogramms verdalo-cli."));
    l->addWidget(Erklaerung(QStringLiteral(
        "Ohne das gültige Passwort läßt sich das Programm nicht mehr starten, daher prägen Sie "
        "sich das Passwort bitte gut ein. Geben Sie nur Buchstaben und Zahlen ein!")));
    l->addWidget(Erklaerung(QStringLiteral(
        "Die Kontodateien und Einstellungen selbst verschlüsselt es nicht: Wer Zugriff auf die "
        "Dateien hat, kann sie auch ohne Passwort lesen. Schützen Sie sie mit einer "
        "Verschlüsselung des Benutzerordners oder der Festplatte (z. B. LUKS).")));
    l->addWidget(Paar(QStringLiteral("Passwort-Schutz"), RBPWan, RBPWaus,
                      QStringLiteral("eingeschaltet"), QStringLiteral("ausgeschaltet")));
    Panel2 = new QFrame;
    Panel2->setFrameShape(QFrame::StyledPanel);
    auto* p = new QVBoxLayout(Panel2);
    // Created empty; passwortHinweisZeigen fills it from the stored settings.
    LPasswortGesetzt = Erklaerung({});
    p->addWidget(LPasswortGesetzt);
    auto* pz = new QVBoxLayout;
    p->addLayout(pz);
    Zeilen z(pz);
    EPW1 = z.edit(QStringLiteral("PASSWORT: "), {}, 180);
    EPW2 = z.edit(QStringLiteral("Kontrolleingabe:"), {}, 180);
    PasswortfeldEinrichten(*EPW1);
    PasswortfeldEinrichten(*EPW2);
    p->addWidget(new QLabel(QStringLiteral("(Groß- und Kleinschreibung ist egal!)")));
    l->addWidget(Panel2);
    l->addStretch();
    return s;
}

QWidget* TOptionenF::seiteSortierung() {
    auto* s = new QWidget;
    auto* l = Seitenlayout(s, QStringLiteral(
        "Wonach die Tabelle „Getätigte Buchungen“ geordnet wird. Ohne Auszugsdaten ist nur die "
        "Sortierung nach Wertdatum möglich."));
    auto* g = new QGroupBox(QStringLiteral("Sortierung"));
    // All three keys share one group box and are therefore mutually exclusive.
    auto* gl = new QVBoxLayout(g);
    RBSortByAuszugsnr = new QRadioButton(QStringLiteral("nach Auszugsnummer"));
    RBSortByAuszugsdat = new QRadioButton(QStringLiteral("nach Auszugsdatum"));
    RBSortByWertdat = new QRadioButton(QStringLiteral("nach Wertdatum"));
    for (QRadioButton* r : {RBSortByAuszugsnr, RBSortByAuszugsdat, RBSortByWertdat}) gl->addWidget(r);
    l->addWidget(g);
    l->addStretch();
    return s;
}

void TOptionenF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A show the window system causes by itself, such as restoring a minimized dialog, keeps the
    // user's unsaved edits; only an explicit show reloads from the settings.
    if (!e->spontaneous()) FormShow();
}

void TOptionenF::FormShow() { anzeigen(OptionenLaden(k_.zustand.einstellungen)); }

void TOptionenF::anzeigen(const Optionenfelder& f) {
    EZinsen->setText(QText(f.EZinsen));
    ESollzinsen->setText(QText(f.ESollzinsen));
    EWaehrung->setText(QText(f.EWaehrung));
    EEurokurs->setText(QText(f.EEurokurs));
    EStartbild->setText(QText(f.EStartbild));
    const std::tuple<bool, QRadioButton*, QRadioButton*> paare[] = {
        {f.RBStatuszAn, RBStatuszAn, RBStatuszAus},
        {f.RBAuszugsdatAn, RBAuszugsdatAn, RBAuszugsdatAus},
        {f.RBBuchungsdatAn, RBBuchungsdatAn, RBBuchungsdatAus},
        {f.RBKontostTabAn, RBKontostTabAn, RBKontostTabAus},
        {f.RBKontostDruAn, RBKontostDruAn, RBKontostDruAus},
        {f.RBSummeGetAn, RBSummeGetAn, RBSummeGetAus},
        {f.RBSummeGepAn, RBSummeGepAn, RBSummeGepAus},
        {f.RBSortGetAuf, RBSortGetAuf, RBSortGetAb},
        {f.RBSortGepAuf, RBSortGepAuf, RBSortGepAb},
        {f.RBTabGepan, RBTabGepan, RBTabGepaus},
        {f.RBPWan, RBPWan, RBPWaus},
    };
    // Checking the off button of a pair unchecks its on button, because both share one group box.
    for (const auto& [an, rbAn, rbAus] : paare) (an ? rbAn : rbAus)->setChecked(true);
    // The toggled signal only fires on a change; the first show must set these itself.
    Panel2->setVisible(f.RBPWan);
    // Enables and checks sort keys for the loaded statement setting; the stored key is checked
    // after it, at the end.
    auszugsdatenUmgeschaltet(f.RBAuszugsdatAn);
    EZeilenabGet->setText(QText(f.EZeilenabGet));
    EZeilenabGep->setText(QText(f.EZeilenabGep));
    EHorKorr->setText(QText(f.EHorKorr));
    EVerKorr->setText(QText(f.EVerKorr));
    EPW1->setText(QText(f.EPW1));
    EPW2->setText(QText(f.EPW2));
    // A fresh session forgets any password taken over earlier, so identical entries are compared
    // and stored again.
    uebernommen_.clear();
    passwortHinweisZeigen();
    // After the statement switch above chose its key: the stored one wins.
    switch (f.sortierung) {
        case Sortierschluessel::Auszugsnummer: RBSortByAuszugsnr->setChecked(true); break;
        case Sortierschluessel::Auszugsdatum: RBSortByAuszugsdat->setChecked(true); break;
        case Sortierschluessel::Wertdatum: RBSortByWertdat->setChecked(true); break;
    }
}

Optionenfelder TOptionenF::felder() const {
    Optionenfelder f;
    f.EZinsen = Utf8Text(EZinsen->text());
    f.ESollzinsen = Utf8Text(ESollzinsen->text());
    f.EWaehrung = Utf8Text(EWaehrung->text());
    f.EEurokurs = Utf8Text(EEurokurs->text());
    f.EStartbild = Utf8Text(EStartbild->text());
    f.RBStatuszAn = RBStatuszAn->isChecked();
    f.RBAuszugsdatAn = RBAuszugsdatAn->isChecked();
    f.RBBuchungsdatAn = RBBuchungsdatAn->isChecked();
    f.RBKontostTabAn = RBKontostTabAn->isChecked();
    f.RBKontostDruAn = RBKontostDruAn->isChecked();
    f.RBSummeGetAn = RBSummeGetAn->isChecked();
    f.RBSummeGepAn = RBSummeGepAn->isChecked();
    f.EZeilenabGet = Utf8Text(EZeilenabGet->text());
    f.RBSortGetAuf = RBSortGetAuf->isChecked();
    f.EZeilenabGep = Utf8Text(EZeilenabGep->text());
    f.RBSortGepAuf = RBSortGepAuf->isChecked();
    f.RBTabGepan = RBTabGepan->isChecked();
    f.EHorKorr = Utf8Text(EHorKorr->text());
    f.EVerKorr = Utf8Text(EVerKorr->text());
    f.RBPWan = RBPWan->isChecked();
    f.EPW1 = Utf8Text(EPW1->text());
    f.EPW2 = Utf8Text(EPW2->text());
    // Checked in this order; if no key is checked at all, Auszugsnummer is reported.
    f.sortierung = RBSortByWertdat->isChecked()      ? Sortierschluessel::Wertdatum
                   : RBSortByAuszugsdat->isChecked() ? Sortierschluessel::Auszugsdatum
                                                     : Sortierschluessel::Auszugsnummer;
    return f;
}

// Called with false as well, because RBAuszugsdatAn emits toggled when its partner becomes
// checked. Off enables and checks only Wertdatum; on enables all three keys and checks
// Auszugsnummer, discarding the previous choice.
void TOptionenF::auszugsdatenUmgeschaltet(bool an) {
    const std::pair<Sortierschluessel, QRadioButton*> knoepfe[] = {
        {Sortierschluessel::Auszugsnummer, RBSortByAuszugsnr},
        {Sortierschluessel::Auszugsdatum, RBSortByAuszugsdat},
        {Sortierschluessel::Wertdatum, RBSortByWertdat},
    };
    for (const auto& [schluessel, rb] : knoepfe) {
        rb->setEnabled(SortierungWaehlbar(schluessel, an));
        if (schluessel == SortierungNachUmschalten(an)) rb->setChecked(true);
    }
}

bool TOptionenF::eventFilter(QObject* o, QEvent* e) {
    if (o == EPW2 && e->type() == QEvent::FocusOut) {
        // Only a move to another control of this sheet counts as leaving the field. A page
        // change has its own comparison (the tab index changes before the focus moves away),
        // another window taking the focus has none.
        auto grund = static_cast<QFocusEvent*>(e)->reason();
        bool verlassen = grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
                         grund == Qt::MouseFocusReason || grund == Qt::ShortcutFocusReason;
        if (verlassen && isVisible() && PageControl1->currentIndex() == PageControl1->indexOf(TSPasswort))
            EPW2Exit();
    }
    // The event is passed on, not consumed, so the focus still leaves the field.
    return QDialog::eventFilter(o, e);
}

void TOptionenF::passwortHinweisZeigen() {
    // Reads the settings in memory, so after EPW2Exit takes over a password the text switches to
    // "set".
    LPasswortGesetzt->setText(PasswortGesetzt(k_.zustand.einstellungen)
        ? QStringLiteral("Ein Passwort ist gesetzt. Lassen Sie die Felder leer, um es zu behalten.")
        : QStringLiteral("Es ist noch kein Passwort gesetzt."));
}

Optionenfelder TOptionenF::felderOhneUebernommenes() const {
    Optionenfelder f = felder();
    // Hashing is slow on purpose: a password taken over already is not hashed again.
    if (!uebernommen_.empty() && f.EPW1 == uebernommen_ && f.EPW2 == uebernommen_) {
        f.EPW1.clear();
        f.EPW2.clear();
    }
    return f;
}

bool TOptionenF::EPW2Exit() {
    // Reached through the tab change that passwortFehlerZeigen or fehlerfeldZeigen makes; true
    // means no second message.
    if (vergleicht_) return true;
    const Optionenfelder f = felderOhneUebernommenes();
    // The settings in memory change here already, not only on OK; SBAbbrechenClick only calls
    // reject.
    if (!PasswortUebernehmen(f.EPW1, f.EPW2, k_.zustand.einstellungen)) {
        passwortFehlerZeigen();
        return false;
    }
    // Two empty fields are not remembered, so a later typed password is still compared and stored.
    if (!f.EPW1.empty()) uebernommen_ = f.EPW1;
    passwortHinweisZeigen();
    return true;
}

void TOptionenF::passwortFehlerZeigen() {
    // setCurrentWidget emits currentChanged synchronously, and the flag makes the EPW2Exit it
    // triggers return at once.
    vergleicht_ = true;
    PageControl1->setCurrentWidget(TSPasswort);
    vergleicht_ = false;
    k_.umgebung.plattform.meldung("Bitte geben Sie in beiden Feldern exakt das gleiche Passwort ein!");
}

void TOptionenF::fehlerfeldZeigen(Optionenfeld feld) {
    const std::tuple<Optionenfeld, QLineEdit*, QWidget*> felder[] = {
        {Optionenfeld::EEurokurs, EEurokurs, TSWaehrung},
        {Optionenfeld::EZinsen, EZinsen, TSWaehrung},
        {Optionenfeld::ESollzinsen, ESollzinsen, TSWaehrung},
        {Optionenfeld::EStartbild, EStartbild, TSStart},
        {Optionenfeld::EHorKorr, EHorKorr, TSDrucker},
        {Optionenfeld::EVerKorr, EVerKorr, TSDrucker},
    };
    // Each Optionenfeld appears once in the table, so exactly one entry matches.
    for (const auto& [f, edit, seite] : felder) {
        if (f != feld) continue;
        vergleicht_ = true;  // the fields matched a moment ago
        PageControl1->setCurrentWidget(seite);
        vergleicht_ = false;
        edit->setFocus();
        // Selecting the text lets the next keystroke replace the rejected value.
        edit->selectAll();
    }
}

void TOptionenF::SBOKClick() {
    Programmzustand& z = k_.zustand;
    Plattform& p = k_.umgebung.plattform;
    // Settings that converted are already stored when this returns, even if others failed.
    OptionenErgebnis erg = OptionenUebernehmen(felderOhneUebernommenes(), z.einstellungen);
    // A mismatch shows the password sheet and then suppresses the field focus below, so the
    // password sheet stays in front.
    if (erg.passwortVerschieden) passwortFehlerZeigen();
    // Every error is reported in order, but only the first one's field is focused.
    for (const Optionenfehler& f : erg.fehler) FehlerMelden(z, p, f.nummer, f.text);
    if (!erg.passwortVerschieden && !erg.fehler.empty()) fehlerfeldZeigen(erg.fehler.front().feld);
    // Sorting and writing run even when errors keep the dialog open, so the valid changes are
    // kept.
    Ausfuehren(p, [&] {
        BuchungenSortieren(z, z.einstellungen);
        EinstellungenSchreiben(z, k_.umgebung.registry, p);
    });
    // Emitted on every click, including one that leaves the dialog open.
    emit EinstellungenGeaendert();
    if (erg.schliessen) accept();
}

void TOptionenF::SBAbbrechenClick() { reject(); }

void TOptionenF::SpeedButton1Click() { k_.umgebung.plattform.hilfe("Optio"); }

void TOptionenF::SpeedButton2Click() {
    Einstellungen& e = k_.zustand.einstellungen;
    // The chosen font goes straight into the settings in memory. This file writes settings only in
    // SBOKClick, so cancelling the dialog does not write it.
    if (auto wahl = schriftWaehlen(e.FontName, e.FontSize)) {
        e.FontName = wahl->first;
        e.FontSize = wahl->second;
    }
}

}  // namespace verdalo
