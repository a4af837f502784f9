/*
 * Shows the start dialog with picture, title, version and disclaimer and, when Autospeichern is
 * set, a password row that has to be passed before the window may close. Each show that the
 * program itself triggers resets the counters and flags and shows or hides the password row. It
 * then either queues an immediate accept or starts a one-second timer whose ticks ask
 * StartfensterSchliessenBeiTick whether to close. Button1 checks the text through PasswortPruefen,
 * which may rewrite the stored password as a hash. BBeenden sets beendet_ and goes past the lock
 * that reject() and closeEvent keep while gesperrt() holds.
 */
#include "fenster/fensterhilfen.h"
#include "settings/start_fenster.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "fenster/qtext.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "settings/optionen_dialog.h"
#include "settings/passwort.h"

namespace verdalo {

TStartF::TStartF(Fensterkontext& kontext, QWidget* parent) : QDialog(parent), k_(kontext) {
    setObjectName(QStringLiteral("TStartF"));
    setWindowTitle(QStringLiteral("Verdalo"));

    Image1 = new QLabel;
    Image1->setPixmap(QPixmap(QStringLiteral(":/symbol/96.png")));
    Image1->setAlignment(Qt::AlignTop);

    LTitel = new TmyLabel3d(QStringLiteral("Verdalo - Finanzverwaltung"));
    LTitel->setObjectName(QStringLiteral("LTitel"));
    QFont f = LTitel->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    LTitel->setFont(f);
    LTitel->setAStyle3D(T3DEffect::Raised3d);

    const QString version = QCoreApplication::applicationVersion();
    LVersion = new QLabel(QStringLiteral("Version ") + version);
    // Without an application version the label stays hidden rather than reading only "Version ".
    LVersion->setVisible(!version.isEmpty());
    LHinweis = new QLabel(QStringLiteral(
        "Verdalo führt Ihre Konten so, wie Sie die Buchungen eingeben. Für die Richtigkeit der "
        "Salden, Zinsen und Auswertungen wird keine Gewähr übernommen; maßgeblich sind allein "
        "die Kontoauszüge Ihrer Bank. Sichern Sie Ihre Kontodateien regelmäßig."));
    LHinweis->setWordWrap(true);
    LHinweis->setFixedWidth(340);  // a wrapped label needs a fixed width to know its height
    LWeb = new QLabel(QStringLiteral("Freie Software für die private Kontoführung"));

    LPasswort = new QLabel(QStringLiteral("Passwort-Schutz, bitte das Passwort eingeben:"));
    Edit1 = new QLineEdit;
    PasswortfeldEinrichten(*Edit1);
    Button1 = new QPushButton(QStringLiteral("Starten"));
    // As the default button, Button1 is what Enter in the password field triggers.
    Button1->setDefault(true);
    BBeenden = new QPushButton(QStringLiteral("Beenden"));
    // Without this, focusing BBeenden would make it the Enter target, and Enter would end the
    // program.
    BBeenden->setAutoDefault(false);
    LFalsch = new QLabel(QStringLiteral("Das Passwort ist falsch. Bitte versuchen Sie es noch einmal."));
    LFalsch->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* text = new QVBoxLayout;
    text->addWidget(LTitel);
    text->addWidget(LVersion);
    text->addWidget(LHinweis);
    text->addWidget(LWeb);
    text->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(Image1);
    oben->addSpacing(12);
    oben->addLayout(text, 1);
    auto* passwort = new QHBoxLayout;
    passwort->addWidget(Edit1, 1);
    passwort->addWidget(Button1);
    passwort->addWidget(BBeenden);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(LPasswort);
    haupt->addLayout(passwort);
    haupt->addWidget(LFalsch);
    // The window follows its contents when the password row is shown or hidden.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // Parented to the dialog; it runs only between showEvent and hideEvent.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TStartF::Timer1Timer);
    connect(Button1, &QPushButton::clicked, this, &TStartF::Button1Click);
    connect(BBeenden, &QPushButton::clicked, this, &TStartF::BBeendenClick);
}

void TStartF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A show that comes from the window system, such as restoring from minimized, keeps the tick
    // count and the flags.
    if (e->spontaneous()) return;
    const Einstellungen& s = k_.zustand.einstellungen;
    // Reset on every programmatic show, so a reused dialog does not carry over the ticks, an
    // accepted password or "Beenden".
    ticks_ = 0;
    gegeben_ = false;
    beendet_ = false;
    // The password row exists in the layout always; only Autospeichern makes it visible.
    for (QWidget* w : {static_cast<QWidget*>(LPasswort), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(Button1), static_cast<QWidget*>(BBeenden)})
        w->setVisible(s.Autospeichern);
    LFalsch->hide();
    Edit1->clear();
    if (s.Autospeichern) Edit1->setFocus();
    // With StartB 0 and no password protection, the window closes without waiting a second.
    if (StartfensterSofortSchliessen(s)) {
        // Closing inside the show would end a modal loop before it starts.
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
        return;
    }
    Timer1->start();
}

void TStartF::hideEvent(QHideEvent* e) {
    // Stopping here means an accepted or hidden window never receives a late tick.
    Timer1->stop();
    QDialog::hideEvent(e);
}

void TStartF::Timer1Timer() {
    ++ticks_;
    // With StartB 3, ticks 1 to 3 pass and tick 4 accepts, about four seconds after showing; with
    // Autospeichern set no tick ever closes it.
    if (StartfensterSchliessenBeiTick(ticks_, k_.zustand.einstellungen)) {
        Timer1->stop();
        accept();
    }
}

void TStartF::Button1Click() {
    // A wrong text leaves the field filled and shows LFalsch; a right one in the old form is
    // hashed and written to the registry inside PasswortPruefen.
    if (!PasswortPruefen(Utf8Text(Edit1->text()), k_.zustand.einstellungen, k_.umgebung.registry)) {
        LFalsch->show();
        Edit1->setFocus();
        return;
    }
    // Set before accept(), so gesperrt() is false and passwortGegeben() reports success to the
    // owner.
    gegeben_ = true;
    accept();
}

void TStartF::BBeendenClick() {
    beendet_ = true;
    // beendet_ tells the owner to end the program; the base reject bypasses the override below.
    QDialog::reject();  // past the lock of reject(): the program ends instead of starting
}

// Locked only while password protection is on and no right password has been given.
bool TStartF::gesperrt() const { return k_.zustand.einstellungen.Autospeichern && !gegeben_; }

// Escape arrives here and is swallowed while locked.
void TStartF::reject() {
    if (!gesperrt()) QDialog::reject();
}

// Closing through the title bar is ignored the same way while locked.
void TStartF::closeEvent(QCloseEvent* e) {
    if (gesperrt())
        e->ignore();
    else
        QDialog::closeEvent(e);
}

}  // namespace verdalo
