/*
 * Builds the about window: the program icon, a raised name heading, a version line, a description,
 * the licence text and an OK button. Version prefers the application version set on
 * QCoreApplication and falls back to the constant in this file when none is set. RessourcenLaden
 * runs first, so the bundled resources are registered before the icon is fetched.
 */
#include "ui/info_fenster.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

#include "fenster/fensterhilfen.h"
#include "ui/hilfefenster.h"

namespace verdalo {

namespace {
// Used only when the application has no version of its own.
constexpr const char* QuellVersion = "0.1.0";
}

QString TInfoF::Version() {
    QString v = QCoreApplication::applicationVersion();
    // An empty applicationVersion gives the constant; any other value is returned as it is.
    return v.isEmpty() ? QString(QuellVersion) : v;
}

TInfoF::TInfoF(QWidget* parent) : QDialog(parent) {
    RessourcenLaden();
    setObjectName("TInfoF");
    setWindowTitle("Info über Verdalo");

    LBild = new QLabel(this);
    LBild->setObjectName("LBild");
    // Asked for 64×64 pixels; an icon that yields no image gives a null pixmap, and the following
    // lines hide the label for it.
    QPixmap bild = Programmsymbol().pixmap(64, 64);
    LBild->setPixmap(bild);
    LBild->setVisible(!bild.isNull());  // without the SVG plugin the text stands alone
    LBild->setAlignment(Qt::AlignTop);

    LName = new TmyLabel3d("Verdalo - Finanzverwaltung", this);
    LName->setObjectName("LName");
    QFont f = LName->font();
    // Scales the label's own font, e.g. 9 pt becomes 13.5 pt, and makes it bold.
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    LName->setFont(f);
    LName->setAStyle3D(T3DEffect::Raised3d);

    // qVersion gives the version of the Qt library that is actually running, which may differ from
    // the one the program was built against.
    LVersion = new QLabel(QString("Version %1 (Qt %2)").arg(Version(), QString::fromLatin1(qVersion())), this);
    LVersion->setObjectName("LVersion");

    auto* beschreibung = new QLabel(
        "Ein Kontobuch für private Bankkonten: getätigte und geplante Buchungen mit laufendem "
        "Kontostand, Daueraufträge, Auswertungen, Zinsberechnung und Zahlungsverkehr, Beträge "
        "in der Basiswährung und in Euro.",
        this);
    beschreibung->setWordWrap(true);
    // A fixed width lets the wrapped label compute its height from that width.
    beschreibung->setFixedWidth(360);

    LLizenz = new QLabel(
        "<b>MIT-Lizenz</b><br>"
        "Copyright © die Autorinnen und Autoren von Verdalo.<br>"
        "Sie dürfen das Programm ohne Gebühr benutzen, kopieren, verändern, zusammenführen, "
        "veröffentlichen, weitergeben und verkaufen, sofern dieser Urheberrechtshinweis und "
        "der Lizenztext in allen Kopien erhalten bleiben. Das Programm wird ohne jede "
        "Gewährleistung bereitgestellt, ausdrücklich oder stillschweigend; die Autoren haften "
        "nicht für Schäden, die aus seiner Benutzung entstehen.",
        this);
    LLizenz->setObjectName("LLizenz");
    LLizenz->setWordWrap(true);
    // Rich text for the bold heading and the line breaks in the licence.
    LLizenz->setTextFormat(Qt::RichText);
    LLizenz->setFixedWidth(360);

    BOK = new QPushButton("OK", this);
    BOK->setObjectName("BOK");
    // Enter closes the window through "OK".
    BOK->setDefault(true);

    auto* texte = new QVBoxLayout;
    texte->addWidget(LName);
    texte->addWidget(LVersion);
    texte->addSpacing(8);
    texte->addWidget(beschreibung);
    texte->addSpacing(8);
    texte->addWidget(LLizenz);
    auto* oben = new QHBoxLayout;
    // The icon stays at the top next to the texts instead of being centred on their height.
    oben->addWidget(LBild, 0, Qt::AlignTop);
    oben->addSpacing(12);
    oben->addLayout(texte, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(BOK);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(unten);
    // Wrapped labels of fixed width give the window its natural height, without gaps.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    TitelPlatzHalten(*this);
}

}  // namespace verdalo
