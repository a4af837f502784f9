/*
 * A Qt dialog with three parts: a free period with its total, a year with 12 credit and 12 debit
 * fields, and a DM/EUR switch. The texts come from the zinsanzeige functions through the shared
 * anzeige_, which anzeigen copies into the widgets. Showing the dialog orders the bookings by
 * value date through reihenfolge_, presets both dates and the current year, and fills everything.
 * Closing releases reihenfolge_ again. A date change recomputes only the total, while the year
 * arrows and the currency buttons recompute the monthly table and then the total.
 */
#include "interest/zinsen_fenster.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "basis/datum.h"
#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "interest/zinsen2.h"
#include "platform/plattform.h"
#include "platform/uhr.h"
#include "programm/fehlermeldung.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"

namespace verdalo {

namespace {

// Day numbers count whole days from this date, which has day number 0. Tagnummer and Datum convert
// between QDate and that count.
const QDate Nulltag(1899, 12, 30);

double Tagnummer(const QDate& d) { return static_cast<double>(Nulltag.daysTo(d)); }
// floor drops a time-of-day fraction, so 45000.75 maps to the same date as 45000.
QDate Datum(double tag) { return Nulltag.addDays(static_cast<qint64>(std::floor(tag))); }

// Object names of the credit fields; each debit field takes the same name with "S" appended.
const char* const Feldnamen[12] = {"ZJan", "ZFeb", "ZMar", "ZApr", "ZMay", "ZJun",
                                   "ZJul", "ZAug", "ZSep", "ZOct", "ZNov", "ZDec"};

QLabel* Text(const QString& text, QWidget* eltern, bool fett = false) {
    auto* l = new QLabel(text, eltern);
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* Knopf(const QString& text, const QString& hinweis, const char* name, QWidget* eltern) {
    QPushButton* b = Werkzeugknopf(text, hinweis, name, eltern);
    b->setFlat(true);
    return b;
}

QDateEdit* Datumsfeld(const char* name, QWidget* eltern) {
    auto* d = new QDateEdit(eltern);
    d->setObjectName(name);
    d->setDisplayFormat("dd.MM.yyyy");
    d->setCalendarPopup(true);
    d->setDateRange(QDate(KleinstesJahr, 1, 1), QDate(GroesstesJahr, 12, 31));
    d->setToolTip("Hier klicken um den Zinsberechnungszeitraum zu verändern!");
    return d;
}

}  // namespace

TZinsenF::TZinsenF(Fensterkontext& kontext, QWidget* parent) : QDialog(parent), kontext_(kontext) {
    setObjectName("TZinsenF");
    setWindowTitle("Geld, das es von der Bank gibt ...");

    auto* haupt = new QVBoxLayout(this);

    // The total of a free period.
    auto* zeitraum = new QHBoxLayout;
    DTPvon = Datumsfeld("DTPvon", this);
    DTPbis = Datumsfeld("DTPbis", this);
    // Starts as zero text in DM, matching RBDM, which is checked at first.
    STZins = new QLabel("0,00 DM", this);
    STZins->setObjectName("STZins");
    STZins->setToolTip("Hier werden die Gesamtzionsen ausgegeben.");
    STZins->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    STZins->setAlignment(Qt::AlignCenter);
    STZins->setMinimumWidth(160);
    STZins->setAutoFillBackground(true);
    QFont zinsSchrift("Arial");
    zinsSchrift.setPixelSize(16);
    zinsSchrift.setBold(true);
    STZins->setFont(zinsSchrift);
    QPalette schwarz = STZins->palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    schwarz.setColor(QPalette::WindowText, Qt::white);
    STZins->setPalette(schwarz);
    zeitraum->addWidget(Text("Gesamtzinsbetrag von", this, true));
    zeitraum->addWidget(DTPvon);
    zeitraum->addWidget(Text("bis", this, true));
    zeitraum->addWidget(DTPbis);
    zeitraum->addWidget(STZins, 1);
    haupt->addLayout(zeitraum);

    // The monthly table with its year.
    auto* tafel = new QGroupBox("Aufschlüsslung der monatlichen Zinsen", this);
    auto* tafelLayout = new QVBoxLayout(tafel);
    auto* jahr = new QHBoxLayout;
    SpeedButton2 = Knopf(QString::fromUtf8("◀"), "Jahreszahl verringern", "SpeedButton2", tafel);
    SpeedButton1 = Knopf(QString::fromUtf8("▶"), "Jahreszahl erhöhen", "SpeedButton1", tafel);
    LJahr = new QLabel(tafel);
    LJahr->setObjectName("LJahr");
    LJahr->setToolTip("Zum Verändern der Jahreszahl die Pfeile links oder rechts anklicken!");
    QFont jahrSchrift("Arial");
    jahrSchrift.setPixelSize(19);
    jahrSchrift.setBold(true);
    LJahr->setFont(jahrSchrift);
    LJahr->setAlignment(Qt::AlignCenter);
    LJahr->setMinimumWidth(70);
    jahr->addStretch();
    jahr->addWidget(Text("aktuelles Zinsjahr", tafel));
    jahr->addWidget(SpeedButton2);
    jahr->addWidget(LJahr);
    jahr->addWidget(SpeedButton1);
    jahr->addStretch();
    tafelLayout->addLayout(jahr);

    auto* gitter = new QGridLayout;
    // Each half spans four grid columns: month name, credit and debit, with the left half's fourth
    // column, 3, kept empty as a 20-pixel gap. January to June go on the left and July to December
    // on the right.
    for (int seite = 0; seite < 2; ++seite) {
        const int spalte = seite * 4;
        gitter->addWidget(Text("Habenzinsen", tafel, true), 0, spalte + 1);
        gitter->addWidget(Text("Sollzinsen", tafel, true), 0, spalte + 2);
        for (int i = 0; i < 6; ++i) {
            // For example, seite 1 and i 2 give m 8, which is September, placed in row 3 of the
            // right half.
            const int m = seite * 6 + i;
            auto feld = [&](const QString& name) {
                auto* e = new QLineEdit(tafel);
                e->setObjectName(name);
                e->setReadOnly(true);
                e->setAlignment(Qt::AlignRight);
                e->setToolTip("Hier werden die Zinsen dieses Monats ausgegeben.");
                e->setMinimumWidth(110);
                return e;
            };
            ZHaben[m] = feld(Feldnamen[m]);
            ZSoll[m] = feld(QString(Feldnamen[m]) + "S");
            gitter->addWidget(Text(Monatsnamen[m], tafel), i + 1, spalte);
            gitter->addWidget(ZHaben[m], i + 1, spalte + 1);
            gitter->addWidget(ZSoll[m], i + 1, spalte + 2);
        }
    }
    gitter->setColumnMinimumWidth(3, 20);
    tafelLayout->addLayout(gitter);

    auto* waehrung = new QHBoxLayout;
    RBDM = new QRadioButton("DM", tafel);
    RBDM->setObjectName("RBDM");
    RBDM->setChecked(true);
    RBEUR = new QRadioButton("EUR", tafel);
    RBEUR->setObjectName("RBEUR");
    waehrung->addWidget(RBDM);
    waehrung->addWidget(RBEUR);
    waehrung->addStretch();
    tafelLayout->addLayout(waehrung);
    haupt->addWidget(tafel);

    Label19 = new QLabel(this);
    Label19->setObjectName("Label19");
    Label19->setWordWrap(true);
    haupt->addWidget(Label19);
    auto* achtung = Text(Zinshinweis, this, true);
    achtung->setWordWrap(true);
    haupt->addWidget(achtung);

    auto* knoepfe = new QHBoxLayout;
    SpeedButton3 = Knopf("Hilfe", "Hilfe", "SpeedButton3", this);
    SBSchliessen = Knopf("Schließen", "Fenster schließen", "SBSchliessen", this);
    knoepfe->addWidget(SpeedButton3);
    knoepfe->addStretch();
    knoepfe->addWidget(SBSchliessen);
    haupt->addLayout(knoepfe);

    connect(DTPvon, &QDateEdit::dateChanged, this, &TZinsenF::DTPvonChange);
    // The end date counts when its calendar closes or its typing is done.
    connect(DTPbis->calendarWidget(), &QCalendarWidget::clicked, this, &TZinsenF::DTPvonChange);
    connect(DTPbis, &QDateEdit::editingFinished, this, &TZinsenF::DTPvonChange);
    connect(SpeedButton1, &QPushButton::clicked, this, &TZinsenF::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TZinsenF::SpeedButton2Click);
    // Both buttons share one handler, which reads RBEUR to choose the currency.
    connect(RBDM, &QRadioButton::clicked, this, &TZinsenF::RBEURClick);
    connect(RBEUR, &QRadioButton::clicked, this, &TZinsenF::RBEURClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &TZinsenF::SpeedButton3Click);
    connect(SBSchliessen, &QPushButton::clicked, this, &TZinsenF::SBSchliessenClick);
}

TZinsenF::~TZinsenF() = default;

void TZinsenF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only an explicit show resets the dates, the year and the sort order.
    if (!e->spontaneous()) FormShow();
}

void TZinsenF::done(int r) {
    // accept, reject and the Escape key all end here, so the sort order is released before the
    // dialog closes.
    FormClose();
    QDialog::done(r);
}

bool TZinsenF::euro() const { return RBEUR->isChecked(); }

void TZinsenF::anzeigen() {
    for (std::size_t m = 0; m < 12; ++m) {
        ZHaben[m]->setText(QText(anzeige_.haben[m]));
        ZSoll[m]->setText(QText(anzeige_.soll[m]));
    }
    STZins->setText(QText(anzeige_.STZins));
}

void TZinsenF::FormShow() {
    Programmzustand& z = kontext_.zustand;
    Label19->setText(QText(Zinssatzhinweis(z.einstellungen)));
    Ausfuehren(kontext_.umgebung.plattform, [&] {
        // The computation walks the bookings by value date.
        reihenfolge_.reset();
        z.einstellungen.SortBy = "wd";
        reihenfolge_.emplace(z, kontext_.umgebung, true, true);
        const double heute = kontext_.umgebung.uhr.heute();
        {
            // Blocked so that setting the two dates one after the other cannot fire DTPvonChange
            // with a half-set period and report an error. The monthly computation below shows the
            // total in any case.
            const QSignalBlocker a(DTPvon), b(DTPbis);
            DTPbis->setDate(Datum(heute));
            // The start defaults to the first executed or planned booking, or to today when there
            // is none.
            DTPvon->setDate(Datum(ErsteBuchungWertdatum(z).value_or(heute)));
        }
        LJahr->setText(QString::number(Datum(heute).year()));
        // A new showing may report an invalid euro rate once more.
        eurokursGemeldet_ = false;
        MonatszinsenAnzeigen();
    });
    // Only when a button is attached; it gets back its plain caption and black text.
    if (zinsknopf_) {
        zinsknopf_->setText("Zinsberechnung");
        QPalette p = zinsknopf_->palette();
        p.setColor(QPalette::ButtonText, Qt::black);
        zinsknopf_->setPalette(p);
    }
}

void TZinsenF::FormClose() {
    // Reads the settings again and sorts in the user's order.
    Ausfuehren(kontext_.umgebung.plattform, [&] { reihenfolge_.reset(); });
}

void TZinsenF::MonatszinsenAnzeigen() {
    const Programmzustand& z = kontext_.zustand;
    if (auto f = EurokursFehler(z.einstellungen, euro())) {
        // The flag limits the message to once per showing or currency click, so stepping through
        // years does not repeat it. The computation still runs, leaving the euro fields untouched
        // and showing the total as zero text.
        if (!eurokursGemeldet_) kontext_.umgebung.plattform.meldung(*f);
        eurokursGemeldet_ = true;
    }
    // The year is read back from the label text, which FormShow and the arrow buttons keep
    // numeric.
    verdalo::MonatszinsenAnzeigen(anzeige_, z, z.einstellungen, LJahr->text().toInt(), euro());
    anzeigen();
    GesamtzinsenAnzeigen();
}

void TZinsenF::GesamtzinsenAnzeigen() {
    const Programmzustand& z = kontext_.zustand;
    verdalo::GesamtzinsenAnzeigen(anzeige_, z, z.einstellungen, Tagnummer(DTPvon->date()), Tagnummer(DTPbis->date()),
                                  euro());
    STZins->setText(QText(anzeige_.STZins));
}

void TZinsenF::DTPvonChange() {
    // An end before the start reports ZeitraumFehlernummer and keeps the previous total. The same
    // day for both dates is allowed.
    if (!ZeitraumGueltig(Tagnummer(DTPvon->date()), Tagnummer(DTPbis->date()))) {
        FehlerMelden(kontext_.zustand, kontext_.umgebung.plattform, ZeitraumFehlernummer, ZeitraumFehlertext);
        return;
    }
    GesamtzinsenAnzeigen();
}

void TZinsenF::SpeedButton1Click() {
    LJahr->setText(QString::number(LJahr->text().toInt() + 1));
    MonatszinsenAnzeigen();
}

void TZinsenF::SpeedButton2Click() {
    LJahr->setText(QString::number(LJahr->text().toInt() - 1));
    MonatszinsenAnzeigen();
}

void TZinsenF::RBEURClick() {
    // Clearing the flag lets a switch to EUR report a bad euro rate again.
    eurokursGemeldet_ = false;
    MonatszinsenAnzeigen();
}

void TZinsenF::SpeedButton3Click() { kontext_.umgebung.plattform.hilfe("ZinsB"); }

// reject leads into done, and so into FormClose.
void TZinsenF::SBSchliessenClick() { reject(); }

}  // namespace verdalo
