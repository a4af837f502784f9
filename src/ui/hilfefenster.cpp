/*
 * Implements the help viewer over pages in the Qt resource system. RessourcenLaden registers the
 * compiled-in resources on its first call only. themaAdresse maps a topic key, ignoring case, to a
 * qrc address with the key as fragment. The window loads the contents page when it is built, and
 * themaZeigen switches pages. The back and forward buttons are wired straight to the QTextBrowser
 * history, and their enabled state follows the browser's availability signals.
 */
#include "ui/hilfefenster.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>

#include "fenster/fensterhilfen.h"

// The resources live in a static library; referencing their initialiser keeps them linked.
static void VerdaloRessourcenRegistrieren() { Q_INIT_RESOURCE(verdalo); }

namespace verdalo {

// A function-local static is initialised once, and the comma expression runs the registration as
// part of that initialisation; every later call finds the static already set and does nothing.
void RessourcenLaden() {
    static const bool geladen = (VerdaloRessourcenRegistrieren(), true);
    (void)geladen;
}

namespace {
struct Thema {
    const char* schluessel;
    const char* seite;
};
// Each page file is named after its key in lower case; the keys keep their mixed case because they
// also become the anchor.
constexpr std::array<Thema, 10> Themen{{
    {"Inhalt", "inhalt.html"},
    {"DatenEin", "datenein.html"},
    {"MonatlB", "monatlb.html"},
    {"ZinsB", "zinsb.html"},
    {"AuswS", "ausws.html"},
    {"Optio", "optio.html"},
    {"Scheck", "scheck.html"},
    {"SoErr", "soerr.html"},
    {"Fehlernr", "fehlernr.html"},
    {"QnA", "qna.html"},
}};
}  // namespace

// Linear search through the ten entries; the anchor takes the table's spelling, not the caller's,
// e.g. "zinsb" gives qrc:/hilfe/zinsb.html#ZinsB.
QUrl Hilfefenster::themaAdresse(const QString& schluessel) {
    for (const Thema& t : Themen) {
        if (schluessel.compare(QLatin1String(t.schluessel), Qt::CaseInsensitive) == 0) {
            QUrl u(QString("qrc:/hilfe/") + t.seite);
            u.setFragment(t.schluessel);
            return u;
        }
    }
    // An unknown or empty key falls back to the contents page; the recursion ends at once, because
    // "Inhalt" is in the table.
    return themaAdresse("Inhalt");
}

// Qt::Window makes the help a window of its own, even with a parent.
Hilfefenster::Hilfefenster(QWidget* parent) : QDialog(parent, Qt::Window) {
    RessourcenLaden();
    setObjectName("Hilfefenster");
    setWindowTitle("Verdalo – Hilfe");
    resize(760, 600);

    Browser = new QTextBrowser(this);
    Browser->setObjectName("Browser");
    // Links to addresses outside the resources go to the system browser instead of being loaded
    // into this viewer.
    Browser->setOpenExternalLinks(true);

    BInhalt = new QPushButton("Inhalt", this);
    BInhalt->setObjectName("BInhalt");
    BZurueck = new QPushButton("< Zurück", this);
    BZurueck->setObjectName("BZurueck");
    // Both history buttons start disabled; the backwardAvailable and forwardAvailable signals
    // switch them on once there is history.
    BZurueck->setEnabled(false);
    BVor = new QPushButton("Vor >", this);
    BVor->setObjectName("BVor");
    BVor->setEnabled(false);
    BSchliessen = new QPushButton("Schließen", this);
    BSchliessen->setObjectName("BSchliessen");
    // With autoDefault off on every button, only "Schließen" reacts to Enter, and pressing Enter
    // never jumps to the contents or through the history.
    for (QPushButton* b : {BInhalt, BZurueck, BVor, BSchliessen}) b->setAutoDefault(false);
    BSchliessen->setDefault(true);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(BInhalt);
    leiste->addWidget(BZurueck);
    leiste->addWidget(BVor);
    leiste->addStretch();
    leiste->addWidget(BSchliessen);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(leiste);
    haupt->addWidget(Browser);

    connect(BInhalt, &QPushButton::clicked, this, &Hilfefenster::BInhaltClick);
    connect(BZurueck, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(BVor, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(BSchliessen, &QPushButton::clicked, this, &QDialog::close);
    connect(Browser, &QTextBrowser::backwardAvailable, BZurueck, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, BVor, &QPushButton::setEnabled);

    // Loaded after the connections are made; a first page has no history, so both history buttons
    // stay disabled.
    Browser->setSource(themaAdresse("Inhalt"));
    // F1 in the help leads to its contents.
    HilfetasteEinrichten(*this, [this] { BInhaltClick(); });
    TitelPlatzHalten(*this);
}

// Each call adds a page to the browser history, so "< Zurück" leads back to the topic shown
// before.
void Hilfefenster::themaZeigen(const QString& schluessel) { Browser->setSource(themaAdresse(schluessel)); }

void Hilfefenster::BInhaltClick() { themaZeigen("Inhalt"); }

}  // namespace verdalo
