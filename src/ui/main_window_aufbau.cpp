// Building the main window's controls. Layouts place them: the window cannot be made so
// small that they overlap, and the grids take the room that is left.

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>

#include "fenster/fensterhilfen.h"
#include "fenster/tabellenschrift.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "platform/plattform.h"
#include "ui/main_window.h"
#include "widgets/imp_stringgrid.h"
#include "widgets/titelgruppe.h"

namespace verdalo {

namespace {

// Buttons take the focus with Tab, not with a click: a click leaves it in the grid.
QPushButton* Knopf(QWidget* eltern, const QString& text, const char* name) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Narrower than the style's usual button where room is short, never narrower than the text.
void Schmal(QPushButton* b) {
    // The minimum width is the text's width plus twice the style's button margin plus 4, plus the
    // icon's width and 4 more when there is an icon. For example, with a margin of 6, text 40 px
    // wide and a 16 px icon, that is 40 + 16 + 20 = 76 px. The icon must be set before this runs,
    // or its room is left out.
    const int rand = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + 4;
    const int bild = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + rand + bild);
}

QFrame* Tafel(QWidget* eltern, const char* name) {
    auto* f = new QFrame(eltern);
    f->setObjectName(name);
    return f;
}

// The new layout is installed on `w` with no margins, so the frame's contents sit at its edge.
// Callers that want a border, such as PSummeH and Panel3, set their own margins afterwards. Each
// widget is given only one such layout.
QHBoxLayout* Reihe(QWidget* w, int abstand = 6) {
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(abstand);
    return h;
}

// The sum fields are read-only and never take focus, so Tab skips them and only the program writes
// them. The text is right-aligned so that amounts line up by their last digit.
QLineEdit* Summenfeld(QWidget* eltern, const char* name) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The tooltip text is required, so each currency box says what it switches.
QCheckBox* Kaestchen(QWidget* eltern, const char* text, const char* name, const char* hinweis) {
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(name);
    c->setToolTip(hinweis);
    c->setFocusPolicy(Qt::TabFocus);
    return c;
}

}  // namespace

void TMainForm::aufbauen() {
    menueAufbauen();
    // The central widget must exist before the builders below run, because they take
    // centralWidget() as the parent of their panels and group boxes.
    auto* zentrum = new QWidget(this);
    zentrum->setObjectName("zentrum");
    setCentralWidget(zentrum);
    werkzeugleisteAufbauen();
    willkommenAufbauen();
    gruppe1Aufbauen();
    gruppe2Aufbauen();

    // The layout is made only after all four builders have run, because it adds Panel3, PWelcome,
    // GroupBox1 and GroupBox2, which must not be null at that point.
    auto* v = new QVBoxLayout(zentrum);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);
    v->addWidget(Panel3);
    // Stretch factors are shared only among visible widgets. With both groups shown, they split
    // the room 62:38. When FormResize hides GroupBox2 (no account open, or TabGepan off),
    // GroupBox1 takes all of the room below the tool bar.
    v->addWidget(PWelcome, 1);
    // Most of the room goes to the executed bookings: there are many more of them.
    v->addWidget(GroupBox1, 62);
    v->addWidget(GroupBox2, 38);

    // Status bar: date, time and two information texts.
    const int breiten[4] = {85, 85, 400, 400};
    // There are four panels, indexed 0 and 1 for date and time and 2 and 3 for the two texts.
    // Their widths come from `breiten` at the same index.
    for (int i = 0; i < 4; ++i) {
        StatusPanel[i] = new QLabel(this);
        StatusPanel[i]->setAlignment(Qt::AlignCenter);
        StatusPanel[i]->setFrameShape(QFrame::StyledPanel);
        // Date and time keep their width; the two texts share what is left.
        if (i < 2) StatusPanel[i]->setFixedWidth(breiten[i]);
        // For the two text panels this is only an upper bound: each may shrink, but neither grows
        // past 400 px. Status bar room beyond their 800 px stays empty.
        StatusPanel[i]->setMaximumWidth(breiten[i]);
        // Stretch 0 keeps date and time at their fixed widths. Stretch 1 lets the two texts split
        // the rest equally.
        statusBar()->addWidget(StatusPanel[i], i < 2 ? 0 : 1);
    }
    // The timer is created here but not started. Once running, it calls Timer1Timer every 500 ms.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    // Tab order and focus tracking need every control, so this step must come after all the
    // builders.
    tastaturEinrichten();
}

void TMainForm::menueAufbauen() {
    // Menus appear on the bar in the order they are added, giving Datei, Buchung, Konten,
    // Optionen, Hilfe. That is why buchungMenueAufbauen is called between Datei and Konten.
    QMenu* datei = menuBar()->addMenu("&Datei");
    Neu3 = datei->addAction("&Neue Kontendatei anlegen", this, &TMainForm::Neu3Click);
    // Ctrl+Shift+N is used here because plain Ctrl+N is taken by entering a new booking in the
    // Buchung menu.
    Neu3->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    ffnen1 = datei->addAction("Kontendatei ö&ffnen", this, &TMainForm::ffnen1Click);
    ffnen1->setShortcut(QKeySequence("Ctrl+O"));
    datei->addSeparator();
    Drucken1 = datei->addAction("&Drucken", this, &TMainForm::SBDatenDruckenClick);
    Drucken1->setShortcut(QKeySequence("Ctrl+P"));
    Kontodatenerfassenndern1 = datei->addAction("Kontodaten erfassen/ändern", this,
                                                [this] { ZahlungsverkehrZeigen(Zahlungsseite::Kontodaten); });
    Suchen1 = datei->addAction("Suchen und Auswerten", this, &TMainForm::SBGrafikClick);
    Suchen1->setShortcut(QKeySequence("Ctrl+F"));
    datei->addSeparator();
    // Closing goes through QWidget::close, so closeEvent runs just as it does when the window's
    // own close button is used.
    Exit = datei->addAction("Programm &Beenden", this, &QWidget::close);
    // Ctrl+Q as on every Linux desktop; Ctrl+X as the program has always had it.
    Exit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_X)});
    datei->setToolTipsVisible(true);

    buchungMenueAufbauen();

    KontenMenu = menuBar()->addMenu("&Konten");
    KontenMenu->setObjectName("KontenMenu");
    // KontenMenuZeigen runs each time just before the menu opens. The menu is not filled here.
    connect(KontenMenu, &QMenu::aboutToShow, this, &TMainForm::KontenMenuZeigen);

    // This action is placed directly on the menu bar, so clicking it runs Optionen1Click without
    // opening a drop-down.
    Optionen1 = menuBar()->addAction("&Optionen", this, &TMainForm::Optionen1Click);

    QMenu* hilfe = menuBar()->addMenu("&Hilfe");
    // Each help item passes the platform a different topic key: "Inhalt", "QnA" or "SoErr".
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

void TMainForm::buchungMenueAufbauen() {
    BuchungMenu = menuBar()->addMenu("&Buchung");
    BuchungMenu->setObjectName("BuchungMenu");
    Buchungeingeben1 = BuchungMenu->addAction("&Neue Buchung ...", this, &TMainForm::Button2Click);
    Buchungeingeben1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    GeplanteBuchungeingeben1 =
        BuchungMenu->addAction("Neue &geplante Buchung ...", this, &TMainForm::SBDatenBNeu2Click);
    GeplanteBuchungeingeben1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    BuchungMenu->addSeparator();
    Buchungbearbeiten1 = BuchungMenu->addAction("Buchung &bearbeiten ...", this, &TMainForm::Buchungbearbeiten1Click);
    Buchungbearbeiten1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Buchungloeschen1 = BuchungMenu->addAction("Buchung &löschen ...", this, &TMainForm::Buchungloeschen1Click);
    // QKeySequence::Delete is the platform's standard delete key. The grids also report that key
    // themselves through LoeschTaste.
    Buchungloeschen1->setShortcut(QKeySequence(QKeySequence::Delete));
    Buchunguebertragen1 = BuchungMenu->addAction("Geplante Buchung ü&bertragen ...", this,
                                                 &TMainForm::SBDatenVerschiebenClick);
    Buchunguebertragen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    BuchungMenu->addSeparator();
    Startwerteingeben1 =
        BuchungMenu->addAction("&Startwert eingeben ...", this, &TMainForm::Startwerteingeben1Click);
    Startwerteingeben1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Monthly1 = BuchungMenu->addAction("Monatlich wiederkehrende Buchungen", this, &TMainForm::Monthly1Click);
    Monthly1->setShortcut(QKeySequence("Ctrl+M"));
}

void TMainForm::werkzeugleisteAufbauen() {
    // Panel3 is parented to the central widget, which therefore must already be set.
    Panel3 = Tafel(centralWidget(), "Panel3");
    Panel3->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    SBNeu = Knopf(Panel3, "Neu", "SBNeu");
    SBNeu->setToolTip("Neue Kontodatei anlegen (Strg+Umschalt+N)");
    connect(SBNeu, &QPushButton::clicked, this, &TMainForm::Neu3Click);
    SBOeffnen = Knopf(Panel3, "Öffnen", "SBOeffnen");
    SBOeffnen->setToolTip("Kontodatei öffnen (Strg+O)");
    connect(SBOeffnen, &QPushButton::clicked, this, &TMainForm::ffnen1Click);
    SBDatenDrucken = Knopf(Panel3, "Drucken", "SBDatenDrucken");
    SBDatenDrucken->setToolTip("Buchungen drucken (Strg+P)");
    connect(SBDatenDrucken, &QPushButton::clicked, this, &TMainForm::SBDatenDruckenClick);
    SBGrafik = Knopf(Panel3, "Suchen", "SBGrafik");
    SBGrafik->setToolTip("Buchungen suchen und auswerten (Strg+F)");
    connect(SBGrafik, &QPushButton::clicked, this, &TMainForm::SBGrafikClick);
    SBOptionen = Knopf(Panel3, "Zahlungsverkehr", "SBOptionen");
    SBOptionen->setToolTip("Überweisungen und Schecks drucken, gespeicherte Überweisungen, Kontodaten");
    connect(SBOptionen, &QPushButton::clicked, this, &TMainForm::SBOptionenClick);
    // PopupMenu3 belongs to the main window, not to the button, and has no place in any layout. It
    // is only shown when opened as a popup.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    // `s` is captured by value, so each item keeps its own tab. All five items lead to
    // ZahlungsverkehrZeigen.
    auto seite = [this](const char* text, Zahlungsseite s) {
        return PopupMenu3->addAction(text, this, [this, s] { ZahlungsverkehrZeigen(s); });
    };
    Ueberweisungendrucken1 = seite("Überweisungen drucken", Zahlungsseite::Ueberweisungen);
    Euroschecksausstellen1 = seite("Euroschecks ausstellen", Zahlungsseite::Euroschecks);
    Verrechnungsschecksausstellen1 = seite("Verrechnungsschecks ausstellen", Zahlungsseite::Verrechnungsschecks);
    GespeicherteUeberweisungen1 = seite("Gespeicherte Überweisungen", Zahlungsseite::GespeicherteUeberweisungen);
    Kontodateninformationen1 = seite("Kontodaten/-informationen", Zahlungsseite::Kontodaten);

    PSummeH = Tafel(Panel3, "PSummeH");
    PSummeH->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* h = Reihe(PSummeH, 4);
    h->setContentsMargins(4, 2, 4, 2);
    LSummeH = new QLabel("Heutiger Kontostand:", PSummeH);
    STSummeH = new QLabel(PSummeH);
    STSummeH->setObjectName("STSummeH");
    STSummeH->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A copy of the label's current font is made bold, so the balance keeps the family and size of
    // the rest of the tool bar.
    QFont fett = STSummeH->font();
    fett.setBold(true);
    STSummeH->setFont(fett);
    h->addWidget(LSummeH);
    h->addWidget(STSummeH, 1);

    PImage = Tafel(Panel3, "PImage");
    auto* bild = Reihe(PImage);
    SpeedButton1 = Knopf(PImage, "Zinsberechnung", "SpeedButton1");
    // The icon is set before Schmal below measures this button, so the icon's width is counted in
    // its minimum width.
    SpeedButton1->setIcon(Programmsymbol());
    connect(SpeedButton1, &QPushButton::clicked, this, &TMainForm::SpeedButton1Click);
    bild->addWidget(SpeedButton1);

    // Panel3 gets its layout only now. Its child widgets already exist and are simply added in
    // order.
    auto* leiste = Reihe(Panel3, 3);
    leiste->setContentsMargins(3, 3, 3, 3);
    for (QPushButton* b : {SBNeu, SBOeffnen, SBDatenDrucken, SBGrafik, SBOptionen, SpeedButton1}) Schmal(b);
    for (QPushButton* b : {SBNeu, SBOeffnen, SBDatenDrucken, SBGrafik, SBOptionen}) leiste->addWidget(b);
    // The stretch pushes the balance panel and the interest button to the right edge. The five
    // command buttons stay at the left.
    leiste->addStretch(1);
    leiste->addWidget(PSummeH);
    leiste->addWidget(PImage);
}

void TMainForm::willkommenAufbauen() {
    PWelcome = Tafel(centralWidget(), "PWelcome");
    PWelcome->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The background is filled with the palette's window colour, so the panel is not drawn
    // transparent over whatever lies behind it.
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
    // Word wrap lets the text follow the panel's width instead of widening the window to the
    // longest line.
    text->setWordWrap(true);
    v->addWidget(titel);
    v->addSpacing(12);
    v->addWidget(text);
    // The trailing stretch keeps title and text at the top when the panel is tall.
    v->addStretch(1);
}

void TMainForm::gruppe1Aufbauen() {
    // Its title ends in the account's path, which may be long.
    GroupBox1 = new TTitelgruppe("Getätigte Buchungen", centralWidget());
    GroupBox1->setObjectName("GroupBox1");
    Stringgrid1 = new TImpStringgrid(GroupBox1);
    Stringgrid1->setObjectName("Stringgrid1");
    SBDatenNeu = Knopf(GroupBox1, "Eingeben", "SBDatenNeu");
    SBDatenNeu->setToolTip("Getätigte Buchung eingeben (Einfg, Strg+N)");
    connect(SBDatenNeu, &QPushButton::clicked, this, &TMainForm::Button2Click);
    SBAendern = Knopf(GroupBox1, "Bearbeiten", "SBAendern");
    SBAendern->setToolTip("Ausgewählte Buchung bearbeiten (Eingabetaste, Strg+E)");
    connect(SBAendern, &QPushButton::clicked, this, &TMainForm::Button3Click);
    SBLoeschen = Knopf(GroupBox1, "Löschen", "SBLoeschen");
    SBLoeschen->setToolTip("Ausgewählte Buchung löschen (Entf)");
    connect(SBLoeschen, &QPushButton::clicked, this, &TMainForm::Button1Click);

    // PSummeG takes the free width in the bottom row, so the sum field grows while the buttons and
    // currency boxes keep their size.
    PSummeG = Tafel(GroupBox1, "PSummeG");
    auto* g = Reihe(PSummeG);
    g->addWidget(new QLabel("Summe:", PSummeG));
    ESumme = Summenfeld(PSummeG, "ESumme");
    g->addWidget(ESumme, 1);

    PBetrag = Tafel(GroupBox1, "PBetrag");
    auto* b = Reihe(PBetrag, 3);
    LBetrag = new QLabel("Betrag:", PBetrag);
    LBetrag->setObjectName("LBetrag");
    RBDMBetrag = Kaestchen(PBetrag, "DM", "RBDMBetrag", "Beträge in der Basiswährung zeigen");
    RBEURBetrag = Kaestchen(PBetrag, "EUR", "RBEURBetrag", "Beträge in Euro zeigen");
    b->addWidget(LBetrag);
    b->addWidget(RBDMBetrag);
    b->addWidget(RBEURBetrag);
    PKontostand = Tafel(GroupBox1, "PKontostand");
    auto* s = Reihe(PKontostand, 3);
    LKontostand = new QLabel("Kontostand:", PKontostand);
    LKontostand->setObjectName("LKontostand");
    RBDMKontostand = Kaestchen(PKontostand, "DM", "RBDMKontostand", "Kontostand in der Basiswährung zeigen");
    RBEURKontostand = Kaestchen(PKontostand, "EUR", "RBEURKontostand", "Kontostand in Euro zeigen");
    s->addWidget(LKontostand);
    s->addWidget(RBDMKontostand);
    s->addWidget(RBEURKontostand);
    // All four currency boxes go to one handler. That handler must read the boxes' states itself
    // to know which one changed.
    for (QCheckBox* c : {RBDMBetrag, RBEURBetrag, RBDMKontostand, RBEURKontostand})
        connect(c, &QCheckBox::clicked, this, &TMainForm::waehrungKaestchenGeklickt);

    for (QPushButton* k : {SBDatenNeu, SBAendern, SBLoeschen}) Schmal(k);
    auto* unten = new QHBoxLayout;
    unten->setSpacing(4);
    for (QPushButton* k : {SBDatenNeu, SBAendern, SBLoeschen}) unten->addWidget(k);
    unten->addSpacing(4);
    // Only the sum panel has stretch here. The buttons and the two box panels stay at their
    // minimum widths.
    unten->addWidget(PSummeG, 1);
    unten->addSpacing(8);
    unten->addWidget(PBetrag);
    unten->addSpacing(8);
    unten->addWidget(PKontostand);
    auto* v = new QVBoxLayout(GroupBox1);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);
    // With stretch 1, the grid takes all the group's height left over after the bottom row.
    v->addWidget(Stringgrid1, 1);
    v->addLayout(unten);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction("&Eingeben", this, &TMainForm::Button2Click);
    PopupMenu1->addAction("&Bearbeiten", this, &TMainForm::Button3Click);
    PopupMenu1->addAction("&Löschen", this, &TMainForm::Button1Click);
    PopupMenu1->addAction("Startwert eingeben", this, &TMainForm::Startwerteingeben1Click);
    PopupMenu1->addAction("&Drucken", this, &TMainForm::SBDatenDruckenClick);
    PopupMenu1->setToolTipsVisible(true);
    Stringgrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Stringgrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Stringgrid1->viewport()->mapToGlobal(p)); });
    // In the executed table, double-click and Enter both edit the booking.
    connect(Stringgrid1, &TImpStringgrid::Doppelklick, this, &TMainForm::Button3Click);
    // SpalteGezogen records which column is being dragged. The release then hands the widths to
    // spaltenbreiten1Gemerkt, while gezogen1_ still holds that column.
    connect(Stringgrid1, &TImpStringgrid::MausLosgelassen, this, &TMainForm::spaltenbreiten1Gemerkt);
    connect(Stringgrid1, &TImpStringgrid::SpalteGezogen, this,
            [this](int spalte) { gezogen1_ = static_cast<std::size_t>(spalte); });
    // No column is held fixed here, so a change of visible width re-fits every column.
    connect(Stringgrid1, &TImpStringgrid::SichtbreiteGeaendert, this, [this] { spalten1Einpassen(); });
    connect(Stringgrid1, &TImpStringgrid::TitelGeklickt, this, &TMainForm::Stringgrid1TitelClick);
    connect(Stringgrid1, &TImpStringgrid::EingabeTaste, this, &TMainForm::Button3Click);
    connect(Stringgrid1, &TImpStringgrid::LoeschTaste, this, &TMainForm::Button1Click);
    connect(Stringgrid1, &TImpStringgrid::EinfuegeTaste, this, &TMainForm::Button2Click);
}

void TMainForm::gruppe2Aufbauen() {
    // Unlike GroupBox1, this is a plain QGroupBox. Its title stays fixed.
    GroupBox2 = new QGroupBox("Geplante Buchungen", centralWidget());
    GroupBox2->setObjectName("GroupBox2");
    StringGrid2 = new TImpStringgrid(GroupBox2);
    StringGrid2->setObjectName("StringGrid2");
    SBDatenBNeu2 = Knopf(GroupBox2, "Eingeben", "SBDatenBNeu2");
    SBDatenBNeu2->setToolTip("Geplante Buchung eingeben (Einfg, Strg+G)");
    connect(SBDatenBNeu2, &QPushButton::clicked, this, &TMainForm::SBDatenBNeu2Click);
    SBDatenBearbeiten2 = Knopf(GroupBox2, "Bearbeiten", "SBDatenBearbeiten2");
    SBDatenBearbeiten2->setToolTip("Ausgewählte geplante Buchung bearbeiten (Eingabetaste, Strg+E)");
    connect(SBDatenBearbeiten2, &QPushButton::clicked, this, &TMainForm::SBDatenBearbeiten2Click);
    SBDatenLoeschen2 = Knopf(GroupBox2, "Löschen", "SBDatenLoeschen2");
    SBDatenLoeschen2->setToolTip("Ausgewählte geplante Buchung löschen (Entf)");
    connect(SBDatenLoeschen2, &QPushButton::clicked, this, &TMainForm::SBDatenLoeschen2Click);
    SBDatenVerschieben = Knopf(GroupBox2, "Übertragen", "SBDatenVerschieben");
    SBDatenVerschieben->setToolTip("Geplante Buchung in die getätigten Buchungen übertragen (Strg+T)");
    connect(SBDatenVerschieben, &QPushButton::clicked, this, &TMainForm::SBDatenVerschiebenClick);

    PSummeZ = Tafel(GroupBox2, "PSummeZ");
    auto* z = Reihe(PSummeZ, 4);
    // This button sits where a "Summe:" label would be and recalculates the planned sum when
    // clicked.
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
    // The label starts empty and gets its text only when sums are shown.
    LSummeGes = new QLabel(PSummeL);
    LSummeGes->setObjectName("LSummeGes");
    EGesSumme = Summenfeld(PSummeL, "EGesSumme");
    l->addWidget(LSummeGes);
    l->addWidget(EGesSumme);

    for (QPushButton* k : {SBDatenBNeu2, SBDatenBearbeiten2, SBDatenLoeschen2, SBDatenVerschieben, SBSumme2}) Schmal(k);
    // The four booking buttons form a 2×2 block: enter and edit on top, delete and move below.
    auto* knoepfe = new QGridLayout;
    knoepfe->setSpacing(4);
    knoepfe->addWidget(SBDatenBNeu2, 0, 0);
    knoepfe->addWidget(SBDatenBearbeiten2, 0, 1);
    knoepfe->addWidget(SBDatenLoeschen2, 1, 0);
    knoepfe->addWidget(SBDatenVerschieben, 1, 1);
    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(6);
    rechts->addLayout(knoepfe);
    rechts->addWidget(PSummeZ);
    rechts->addWidget(PSummeL);
    // The stretch keeps buttons and sums at the top of the right-hand column, however tall the
    // group is.
    rechts->addStretch(1);
    auto* h = new QHBoxLayout(GroupBox2);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(6);
    // The grid takes all the width the right-hand column does not need.
    h->addWidget(StringGrid2, 1);
    h->addLayout(rechts);

    PopupMenu2 = new QMenu(this);
    // "Übertragen" comes first in this menu, matching the double-click below. In the planned
    // table, double-clicking a row moves the booking to the executed ones instead of editing it.
    PopupMenu2->addAction("Übertragen", this, &TMainForm::SBDatenVerschiebenClick);
    PopupMenu2->addAction("&Eingeben", this, &TMainForm::SBDatenBNeu2Click);
    PopupMenu2->addAction("&Bearbeiten", this, &TMainForm::SBDatenBearbeiten2Click);
    PopupMenu2->addAction("&Löschen", this, &TMainForm::SBDatenLoeschen2Click);
    PopupMenu2->addAction("&Drucken", this, &TMainForm::SBDatenDruckenClick);
    PopupMenu2->setToolTipsVisible(true);
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(StringGrid2->viewport()->mapToGlobal(p)); });
    connect(StringGrid2, &TImpStringgrid::Doppelklick, this, &TMainForm::SBDatenVerschiebenClick);
    connect(StringGrid2, &TImpStringgrid::MausLosgelassen, this, &TMainForm::spaltenbreiten2Gemerkt);
    connect(StringGrid2, &TImpStringgrid::SpalteGezogen, this,
            [this](int spalte) { gezogen2_ = static_cast<std::size_t>(spalte); });
    connect(StringGrid2, &TImpStringgrid::SichtbreiteGeaendert, this, [this] { spalten2Einpassen(); });
    connect(StringGrid2, &TImpStringgrid::TitelGeklickt, this, &TMainForm::StringGrid2TitelClick);
    connect(StringGrid2, &TImpStringgrid::EingabeTaste, this, &TMainForm::SBDatenBearbeiten2Click);
    connect(StringGrid2, &TImpStringgrid::LoeschTaste, this, &TMainForm::SBDatenLoeschen2Click);
    connect(StringGrid2, &TImpStringgrid::EinfuegeTaste, this, &TMainForm::SBDatenBNeu2Click);
}

void TMainForm::tastaturEinrichten() {
    // Titles must be clickable for TitelGeklickt to fire, which drives sorting by column.
    for (TImpStringgrid* g : {Stringgrid1, StringGrid2}) g->setTitelKlickbar(true);
    // Through the window as the eye reads it: tool bar, executed bookings with their buttons
    // and boxes, then the planned bookings with theirs.
    const std::vector<QWidget*> folge = {SBNeu, SBOeffnen, SBDatenDrucken, SBGrafik, SBOptionen, SpeedButton1,
                                         Stringgrid1, SBDatenNeu, SBAendern, SBLoeschen, RBDMBetrag, RBEURBetrag,
                                         RBDMKontostand, RBEURKontostand, StringGrid2, SBDatenBNeu2,
                                         SBDatenBearbeiten2, SBDatenLoeschen2, SBDatenVerschieben, SBSumme2};
    // Each call puts the next widget after the one before. The 20 widgets in `folge` give 19
    // pairs, and the `i + 1 < size` test keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < folge.size(); ++i) QWidget::setTabOrder(folge[i], folge[i + 1]);
    // The menu's edit and delete act on the grid the user worked in last.
    fokusVerbindung_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        for (TImpStringgrid* g : {Stringgrid1, StringGrid2})
            if (jetzt && (jetzt == g || g->isAncestorOf(jetzt))) zuletztAktiv_ = g;
    });
}

void TMainForm::FormResize() {
    const Einstellungen& e = k_.zustand.einstellungen;
    statusBar()->setVisible(e.StatusAN);
    // The planned group is shown only when an account is open and the setting asks for it.
    GroupBox2->setVisible(e.TabGepan && kontoOffen());
    const QFont schrift = Tabellenschrift(e);
    Stringgrid1->setFont(schrift);
    StringGrid2->setFont(schrift);
    // Layout runs before the columns are fitted, so the fitting sees the grids' new widths.
    anordnen();
    spalten1Einpassen();
    spalten2Einpassen();
}

void TMainForm::anordnen() {
    // A shown window lays itself out; a hidden one (before the first showing) is laid out
    // here, so that its controls have their places from the start.
    if (isVisible()) return;
    // `this` comes first, then every descendant, because findChildren searches recursively.
    std::vector<QWidget*> fenster{this};
    for (QWidget* w : findChildren<QWidget*>()) fenster.push_back(w);
    for (QWidget* w : fenster) {
        // This skips widgets without a layout and any child that is its own window, such as the
        // popup menus. It also skips the main window if it were not a window.
        if (!w->layout() || w->isWindow() != (w == this)) continue;
        // The layout is invalidated, then activated at once, so geometries are computed now
        // instead of on a later event, while the window is still hidden.
        w->layout()->invalidate();
        w->layout()->activate();
    }
}

}  // namespace verdalo
