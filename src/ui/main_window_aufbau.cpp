// Building the main window's controls and placing them on resize.

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>
#include <cmath>

#include "fenster/tabellenschrift.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "platform/plattform.h"
#include "ui/main_window.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

namespace {

QPushButton* Knopf(QWidget* eltern, const QString& text, const char* name) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void SpaeterVerfuegbar(QPushButton* b) {
    b->setEnabled(false);
    b->setToolTip(NochNichtVerfuegbar);
}

void SpaeterVerfuegbar(QAction* a) {
    a->setEnabled(false);
    a->setToolTip(NochNichtVerfuegbar);
    a->setStatusTip(NochNichtVerfuegbar);
}

QFrame* Tafel(QWidget* eltern, const char* name) {
    auto* f = new QFrame(eltern);
    f->setObjectName(name);
    return f;
}

QLineEdit* Summenfeld(QWidget* eltern, const char* name) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

void TMainForm::aufbauen() {
    menueAufbauen();
    auto* zentrum = new QWidget(this);
    zentrum->setObjectName("zentrum");
    setCentralWidget(zentrum);
    werkzeugleisteAufbauen(zentrum);
    willkommenAufbauen(zentrum);
    gruppe1Aufbauen(zentrum);
    gruppe2Aufbauen(zentrum);

    // Status bar: date, time and two information texts.
    const int breiten[4] = {85, 85, 400, 400};
    for (int i = 0; i < 4; ++i) {
        StatusPanel[i] = new QLabel(this);
        StatusPanel[i]->setAlignment(Qt::AlignCenter);
        StatusPanel[i]->setFrameShape(QFrame::StyledPanel);
        // Date and time keep their width; the two texts share what is left.
        if (i < 2) StatusPanel[i]->setFixedWidth(breiten[i]);
        StatusPanel[i]->setMaximumWidth(breiten[i]);
        statusBar()->addWidget(StatusPanel[i], i < 2 ? 0 : 1);
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
}

void TMainForm::menueAufbauen() {
    QMenu* datei = menuBar()->addMenu("&Datei");
    Neu3 = datei->addAction("&Neue Kontendatei anlegen", this, &TMainForm::Neu3Click);
    ffnen1 = datei->addAction("Kontendatei ö&ffnen", this, &TMainForm::ffnen1Click);
    ffnen1->setShortcut(QKeySequence("Ctrl+O"));
    datei->addSeparator();
    Drucken1 = datei->addAction("&Drucken");
    Drucken1->setShortcut(QKeySequence("Ctrl+P"));
    SpaeterVerfuegbar(Drucken1);
    Kontodatenerfassenndern1 = datei->addAction("Kontodaten erfassen/ändern");
    SpaeterVerfuegbar(Kontodatenerfassenndern1);
    Suchen1 = datei->addAction("Suchen und Auswerten");
    Suchen1->setShortcut(QKeySequence("Ctrl+F"));
    SpaeterVerfuegbar(Suchen1);
    Monthly1 = datei->addAction("Monatlich wiederkehrende Buchungen", this, &TMainForm::Monthly1Click);
    Monthly1->setShortcut(QKeySequence("Ctrl+M"));
    datei->addSeparator();
    Exit = datei->addAction("Programm &Beenden", this, &QWidget::close);
    Exit->setShortcut(QKeySequence("Ctrl+X"));
    datei->setToolTipsVisible(true);

    KontenMenu = menuBar()->addMenu("&Konten");
    KontenMenu->setObjectName("KontenMenu");
    connect(KontenMenu, &QMenu::aboutToShow, this, &TMainForm::KontenMenuZeigen);

    Optionen1 = menuBar()->addAction("&Optionen", this, &TMainForm::Optionen1Click);

    QMenu* hilfe = menuBar()->addMenu("&Hilfe");
    Hilfeaufrufen1 = hilfe->addAction("&Hilfe aufrufen", this, [this] { k_.umgebung.plattform.hilfe("Inhalt"); });
    Hilfeaufrufen1->setShortcut(QKeySequence(Qt::Key_F1));
    DiehufigstenFragenzuVerdalo21 = hilfe->addAction("Die häufigsten Fragen zu \"Verdalo\"", this,
                                                     [this] { k_.umgebung.plattform.hilfe("QnA"); });
    DiehufigstenFragenzuVerdalo21->setShortcut(QKeySequence(Qt::Key_F2));
    SupportundHilfedurchdieProgrammierer1 = hilfe->addAction("Support und Hilfe durch die Programmierer", this,
                                                             [this] { k_.umgebung.plattform.hilfe("SoErr"); });
    hilfe->addSeparator();
    ber1 = hilfe->addAction("&Info...", this, &TMainForm::ber1Click);
}

void TMainForm::werkzeugleisteAufbauen(QWidget* zentrum) {
    Panel3 = Tafel(zentrum, "Panel3");
    Panel3->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    SBNeu = Knopf(Panel3, "Neu", "SBNeu");
    SBNeu->setToolTip("Neue Kontodatei anlegen");
    connect(SBNeu, &QPushButton::clicked, this, &TMainForm::Neu3Click);
    SBOeffnen = Knopf(Panel3, "Öffnen", "SBOeffnen");
    SBOeffnen->setToolTip("Kontodatei öffnen");
    connect(SBOeffnen, &QPushButton::clicked, this, &TMainForm::ffnen1Click);
    SBDatenDrucken = Knopf(Panel3, "Drucken", "SBDatenDrucken");
    SpaeterVerfuegbar(SBDatenDrucken);
    SBGrafik = Knopf(Panel3, "Suchen", "SBGrafik");
    SpaeterVerfuegbar(SBGrafik);
    SBOptionen = Knopf(Panel3, "Zahlungsverkehr", "SBOptionen");
    SpaeterVerfuegbar(SBOptionen);
    PopupMenu3 = new QMenu(this);
    for (const char* t : {"Überweisungen drucken", "Euroschecks ausstellen", "Verrechnungsschecks ausstellen",
                          "Gespeicherte Überweisungen", "Kontodaten/-informationen"})
        SpaeterVerfuegbar(PopupMenu3->addAction(t));

    PSummeH = Tafel(Panel3, "PSummeH");
    PSummeH->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* h = new QHBoxLayout(PSummeH);
    h->setContentsMargins(6, 2, 6, 2);
    LSummeH = new QLabel("Heutiger Kontostand:", PSummeH);
    STSummeH = new QLabel(PSummeH);
    STSummeH->setObjectName("STSummeH");
    STSummeH->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont fett = STSummeH->font();
    fett.setBold(true);
    STSummeH->setFont(fett);
    h->addWidget(LSummeH);
    h->addWidget(STSummeH, 1);

    PImage = Tafel(Panel3, "PImage");
    auto* bild = new QHBoxLayout(PImage);
    bild->setContentsMargins(2, 2, 2, 2);
    SpeedButton1 = Knopf(PImage, "Zinsberechnung", "SpeedButton1");
    SpeedButton1->setIcon(QIcon(":/verdalo.svg"));
    SpaeterVerfuegbar(SpeedButton1);
    bild->addWidget(SpeedButton1);
}

void TMainForm::willkommenAufbauen(QWidget* zentrum) {
    PWelcome = Tafel(zentrum, "PWelcome");
    PWelcome->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    PWelcome->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(PWelcome);
    v->setContentsMargins(30, 24, 30, 24);
    auto* titel = new QLabel("Willkommen bei Verdalo", PWelcome);
    QFont f = titel->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    titel->setFont(f);
    auto* text = new QLabel(
        "Verdalo führt Ihr Kontobuch: getätigte und geplante Buchungen mit laufendem Kontostand, "
        "Daueraufträge und Summen in der Basiswährung und in Euro.\n\n"
        "• Mit „Neu“ legen Sie für ein Bankkonto eine neue Kontodatei an.\n"
        "• Mit „Öffnen“ öffnen Sie eine vorhandene Kontodatei (auch Dateien im alten Format „.kb“).\n"
        "• Im Menü „Konten“ finden Sie alle Konten, mit denen Sie schon gearbeitet haben.\n\n"
        "Hilfe erhalten Sie jederzeit mit F1.",
        PWelcome);
    text->setWordWrap(true);
    v->addWidget(titel);
    v->addSpacing(12);
    v->addWidget(text);
    v->addStretch(1);
}

void TMainForm::gruppe1Aufbauen(QWidget* zentrum) {
    GroupBox1 = new QGroupBox("Getätigte Buchungen", zentrum);
    GroupBox1->setObjectName("GroupBox1");
    Stringgrid1 = new TImpStringgrid(GroupBox1);
    Stringgrid1->setObjectName("Stringgrid1");
    SBDatenNeu = Knopf(GroupBox1, "Eingeben", "SBDatenNeu");
    SBDatenNeu->setToolTip("Getätigte Buchung eingeben");
    connect(SBDatenNeu, &QPushButton::clicked, this, &TMainForm::Button2Click);
    SBAendern = Knopf(GroupBox1, "Bearbeiten", "SBAendern");
    SBAendern->setToolTip("Ausgewählte Buchung bearbeiten");
    connect(SBAendern, &QPushButton::clicked, this, &TMainForm::Button3Click);
    SBLoeschen = Knopf(GroupBox1, "Löschen", "SBLoeschen");
    connect(SBLoeschen, &QPushButton::clicked, this, &TMainForm::Button1Click);

    PSummeG = Tafel(GroupBox1, "PSummeG");
    auto* g = new QHBoxLayout(PSummeG);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel("Summe:", PSummeG));
    ESumme = Summenfeld(PSummeG, "ESumme");
    g->addWidget(ESumme, 1);

    PBetrag = Tafel(GroupBox1, "PBetrag");
    auto* b = new QHBoxLayout(PBetrag);
    b->setContentsMargins(0, 0, 0, 0);
    RBDMBetrag = new QCheckBox("DM", PBetrag);
    RBEURBetrag = new QCheckBox("EUR", PBetrag);
    b->addWidget(RBDMBetrag);
    b->addWidget(RBEURBetrag);
    PKontostand = Tafel(GroupBox1, "PKontostand");
    auto* s = new QHBoxLayout(PKontostand);
    s->setContentsMargins(0, 0, 0, 0);
    RBDMKontostand = new QCheckBox("DM", PKontostand);
    RBEURKontostand = new QCheckBox("EUR", PKontostand);
    s->addWidget(RBDMKontostand);
    s->addWidget(RBEURKontostand);
    for (QCheckBox* c : {RBDMBetrag, RBEURBetrag, RBDMKontostand, RBEURKontostand}) {
        c->setFocusPolicy(Qt::NoFocus);
        connect(c, &QCheckBox::clicked, this, &TMainForm::waehrungKaestchenGeklickt);
    }
    RBDMBetrag->setToolTip("Beträge in der Basiswährung zeigen");
    RBEURBetrag->setToolTip("Beträge in Euro zeigen");
    RBDMKontostand->setToolTip("Kontostand in der Basiswährung zeigen");
    RBEURKontostand->setToolTip("Kontostand in Euro zeigen");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction("&Eingeben", this, &TMainForm::Button2Click);
    PopupMenu1->addAction("&Bearbeiten", this, &TMainForm::Button3Click);
    PopupMenu1->addAction("&Löschen", this, &TMainForm::Button1Click);
    PopupMenu1->addAction("Startwert eingeben", this, &TMainForm::Startwerteingeben1Click);
    SpaeterVerfuegbar(PopupMenu1->addAction("&Drucken"));
    PopupMenu1->setToolTipsVisible(true);
    Stringgrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Stringgrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Stringgrid1->viewport()->mapToGlobal(p)); });
    connect(Stringgrid1, &TImpStringgrid::Doppelklick, this, &TMainForm::Button3Click);
    connect(Stringgrid1, &TImpStringgrid::MausLosgelassen, this, &TMainForm::spaltenbreiten1Gemerkt);
}

void TMainForm::gruppe2Aufbauen(QWidget* zentrum) {
    GroupBox2 = new QGroupBox("Geplante Buchungen", zentrum);
    GroupBox2->setObjectName("GroupBox2");
    StringGrid2 = new TImpStringgrid(GroupBox2);
    StringGrid2->setObjectName("StringGrid2");
    SBDatenBNeu2 = Knopf(GroupBox2, "Eingeben", "SBDatenBNeu2");
    SBDatenBNeu2->setToolTip("Geplante Buchung eingeben");
    connect(SBDatenBNeu2, &QPushButton::clicked, this, &TMainForm::SBDatenBNeu2Click);
    SBDatenBearbeiten2 = Knopf(GroupBox2, "Bearbeiten", "SBDatenBearbeiten2");
    SBDatenBearbeiten2->setToolTip("Ausgewählte geplante Buchung bearbeiten");
    connect(SBDatenBearbeiten2, &QPushButton::clicked, this, &TMainForm::SBDatenBearbeiten2Click);
    SBDatenLoeschen2 = Knopf(GroupBox2, "Löschen", "SBDatenLoeschen2");
    connect(SBDatenLoeschen2, &QPushButton::clicked, this, &TMainForm::SBDatenLoeschen2Click);
    SBDatenVerschieben = Knopf(GroupBox2, "Übertragen", "SBDatenVerschieben");
    SBDatenVerschieben->setToolTip("Geplante Buchung in die getätigten Buchungen übertragen");
    connect(SBDatenVerschieben, &QPushButton::clicked, this, &TMainForm::SBDatenVerschiebenClick);

    PSummeZ = Tafel(GroupBox2, "PSummeZ");
    auto* z = new QHBoxLayout(PSummeZ);
    z->setContentsMargins(0, 0, 0, 0);
    SBSumme2 = Knopf(PSummeZ, "Summe:", "SBSumme2");
    SBSumme2->setToolTip("Summe der geplanten Buchungen neu berechnen");
    connect(SBSumme2, &QPushButton::clicked, this, &TMainForm::SBSumme2Click);
    ESumme2 = Summenfeld(PSummeZ, "ESumme2");
    z->addWidget(SBSumme2);
    z->addWidget(ESumme2, 1);

    PSummeL = Tafel(GroupBox2, "PSummeL");
    auto* l = new QVBoxLayout(PSummeL);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    LSummeGes = new QLabel(PSummeL);
    LSummeGes->setObjectName("LSummeGes");
    EGesSumme = Summenfeld(PSummeL, "EGesSumme");
    l->addWidget(LSummeGes);
    l->addWidget(EGesSumme);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->addAction("Übertragen", this, &TMainForm::SBDatenVerschiebenClick);
    PopupMenu2->addAction("&Eingeben", this, &TMainForm::SBDatenBNeu2Click);
    PopupMenu2->addAction("&Bearbeiten", this, &TMainForm::SBDatenBearbeiten2Click);
    PopupMenu2->addAction("&Löschen", this, &TMainForm::SBDatenLoeschen2Click);
    SpaeterVerfuegbar(PopupMenu2->addAction("&Drucken"));
    PopupMenu2->setToolTipsVisible(true);
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(StringGrid2->viewport()->mapToGlobal(p)); });
    connect(StringGrid2, &TImpStringgrid::Doppelklick, this, &TMainForm::SBDatenVerschiebenClick);
    connect(StringGrid2, &TImpStringgrid::MausLosgelassen, this, &TMainForm::spaltenbreiten2Gemerkt);
}

void TMainForm::FormResize() {
    const Einstellungen& e = k_.zustand.einstellungen;
    statusBar()->setVisible(e.StatusAN);
    QWidget* zentrum = centralWidget();
    const int breite = width();
    const int hoehe = height();
    const int rand = e.StatusAN ? 141 : 121;

    // Tool bar; today's balance and the interest button on its right.
    Panel3->setGeometry(4, 2, breite - 8, 44);
    const int bildBreite = 132, summeBreite = 250;
    PImage->setGeometry(Panel3->width() - bildBreite - 4, 3, bildBreite, 38);
    PSummeH->setGeometry(PImage->x() - summeBreite - 6, 6, summeBreite, 32);
    const int w = static_cast<int>(std::lround((PSummeH->x() - 30) / 5.0));
    SBNeu->setGeometry(1, 6, w - 10, 32);
    SBOeffnen->setGeometry(w - 9, 6, w - 3, 32);
    SBDatenDrucken->setGeometry(2 * w - 12, 6, w - 3, 32);
    SBGrafik->setGeometry(3 * w - 15, 6, w - 3, 32);
    SBOptionen->setGeometry(4 * w - 17, 6, w + 43 > PSummeH->x() - (4 * w - 17) - 4 ? PSummeH->x() - (4 * w - 17) - 4 : w + 43, 32);

    const int oben = Panel3->geometry().bottom() + 6;
    const int gruppenBreite = breite - 25;
    int h1 = static_cast<int>(std::lround((hoehe - rand) * 0.5157));
    const int h2 = static_cast<int>(std::lround((hoehe - rand) * 0.4484));
    const bool geplantSichtbar = e.TabGepan && kontoOffen();
    if (!e.TabGepan) h1 += h2;
    GroupBox1->setGeometry(12, oben, gruppenBreite, h1);
    GroupBox2->setGeometry(12, oben + h1 + 10, gruppenBreite, h2);
    GroupBox2->setVisible(geplantSichtbar);
    PWelcome->setGeometry(12, oben, gruppenBreite, std::max(100, zentrum->height() - oben - 8));

    // Executed group: the grid, below it the buttons, the sum and the currency boxes.
    Stringgrid1->setGeometry(8, 20, gruppenBreite - 16, std::max(30, h1 - 50 - 20 + 16));
    const int zeile = Stringgrid1->geometry().bottom() + 5;
    SBDatenNeu->setGeometry(8, zeile, 82, 24);
    SBAendern->setGeometry(94, zeile, 82, 24);
    SBLoeschen->setGeometry(180, zeile, 82, 24);
    panelsPlatzieren();

    // Planned group: the grid on the left, buttons and sums in a column on the right.
    StringGrid2->setGeometry(8, 20, gruppenBreite - 195, std::max(30, h2 - 28));
    const int rechts = StringGrid2->geometry().right() + 8;
    const int spalte = gruppenBreite - rechts - 8;
    const int halb = (spalte - 4) / 2;
    SBDatenBNeu2->setGeometry(rechts, 20, halb, 24);
    SBDatenBearbeiten2->setGeometry(rechts + halb + 4, 20, halb, 24);
    SBDatenLoeschen2->setGeometry(rechts, 48, halb, 24);
    SBDatenVerschieben->setGeometry(rechts + halb + 4, 48, halb, 24);
    PSummeZ->setGeometry(rechts, 80, spalte, 26);
    PSummeL->setGeometry(rechts, 112, spalte, 44);

    const QFont schrift = Tabellenschrift(k_.zustand.einstellungen);
    Stringgrid1->setFont(schrift);
    StringGrid2->setFont(schrift);
}

void TMainForm::panelsPlatzieren() {
    const int zeile = Stringgrid1->geometry().bottom() + 5;
    const int links = Stringgrid1->x();
    PKontostand->setVisible(letzteAnzeige_.kontostandBoxenSichtbar);
    // Under their columns, but never beyond the group box when the columns are wider.
    const int boxBreite = 110;
    const int rechterRand = GroupBox1->width() - 8 - boxBreite;
    int kontostandX = std::min(links + letzteAnzeige_.PKontostandLinks, rechterRand);
    int betragX = links + letzteAnzeige_.PBetragLinks;
    if (letzteAnzeige_.kontostandBoxenSichtbar)
        betragX = std::min(betragX, kontostandX - boxBreite - 4);
    else
        betragX = std::min(betragX, rechterRand);
    PBetrag->setGeometry(betragX, zeile, boxBreite, 24);
    PKontostand->setGeometry(kontostandX, zeile, boxBreite, 24);
    // The executed sum fills the room between the buttons and the currency boxes.
    const int summeLinks = 272;
    PSummeG->setGeometry(summeLinks, zeile, std::max(150, betragX - 8 - summeLinks), 24);
}

}  // namespace verdalo
