/*
 * Checks the help window: each topic key opens its page with the expected heading, the
 * error-number page lists its codes, every relative link in the bundled help pages reaches an
 * existing page and anchor, and the contents and back buttons move through the browser history.
 * The helpers Seite and Text read the browser's current file name and plain text, and every
 * assertion compares against one of the two.
 */
#include "ui/hilfefenster.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

namespace verdalo {
namespace {

QString Seite(const Hilfefenster& h) { return h.Browser->source().fileName(); }
QString Text(const Hilfefenster& h) { return h.Browser->document()->toPlainText(); }

// One window is reused for every case, so each themaZeigen call must replace whatever page the
// previous case left. Key matching ignores case, and an empty or unknown key falls back to
// inhalt.html.
TEST(Hilfefenster, JedesThemaZeigtSeineSeite) {
    struct Fall {
        QString schluessel;
        QString seite;
        QString ueberschrift;
    };
    const Fall faelle[] = {
        {"DatenEin", "datenein.html", "Buchungen eingeben, bearbeiten und übertragen"},
        {"MonatlB", "monatlb.html", "Daueraufträge – monatlich wiederkehrende Buchungen"},
        {"ZinsB", "zinsb.html", "Zinsberechnung"},
        {"AuswS", "ausws.html", "Suchen und Auswerten"},
        {"Optio", "optio.html", "Optionen"},
        {"Scheck", "scheck.html", "Zahlungsverkehr: Überweisungen und Schecks drucken"},
        {"SoErr", "soerr.html", "Service und Support"},
        {"Fehlernr", "fehlernr.html", "Fehlernummern"},
        {"QnA", "qna.html", "Die häufigsten Fragen zu „Verdalo“"},
        {"Inhalt", "inhalt.html", "Verdalo – Hilfe"},
        {"zinsb", "zinsb.html", "Zinsberechnung"},         // keys regardless of case
        {"Gibtsnicht", "inhalt.html", "Verdalo – Hilfe"},  // unknown: contents
        {"", "inhalt.html", "Verdalo – Hilfe"},
    };
    Hilfefenster h;
    EXPECT_EQ(h.windowTitle(), "Verdalo – Hilfe");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluessel.toStdString());
        h.themaZeigen(f.schluessel);
        EXPECT_EQ(Seite(h), f.seite);
        // On failure the first 80 characters of the shown text are printed, which tells which page
        // actually loaded.
        EXPECT_TRUE(Text(h).startsWith(f.ueberschrift)) << Text(h).left(80).toStdString();
    }
}

TEST(Hilfefenster, FehlerseiteNenntDieNummernMitIhrerBedeutung) {
    Hilfefenster h;
    h.themaZeigen("Fehlernr");
    for (const char* s : {"342", "Keine zu löschenden Daten!", "461", "Ungültiger Zeitraum!", "9999", "26589",
                          "registry.sqlite3"})
        EXPECT_TRUE(Text(h).contains(QString::fromUtf8(s))) << s;
}

// RessourcenLaden must run first because no Hilfefenster is created here and ":/hilfe" is listed
// straight from the resource system. Requiring at least ten pages keeps an empty listing from
// passing the loop without any check.
TEST(Hilfefenster, VerweiseFuehrenZuVorhandenenSeitenUndAnkern) {
    RessourcenLaden();
    const QStringList seiten = QDir(":/hilfe").entryList(QDir::Files);
    ASSERT_GE(seiten.size(), 10);
    const QRegularExpression verweis("href=\"([^\"]+)\"");
    for (const QString& seite : seiten) {
        QFile f(":/hilfe/" + seite);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_FALSE(html.contains("Windows", Qt::CaseInsensitive)) << seite.toStdString();
        for (auto it = verweis.globalMatch(html); it.hasNext();) {
            const QUrl ziel(it.next().captured(1));
            if (!ziel.scheme().isEmpty()) continue;  // addresses on the web
            SCOPED_TRACE((seite + " -> " + ziel.toString()).toStdString());
            // A link such as "#abschnitt" has an empty path and points into its own page, so the
            // source page is opened again as the target. The anchor check looks for the literal
            // text <a name="…">, so an anchor written another way would fail it.
            const QString zielseite = ziel.path().isEmpty() ? seite : ziel.path();
            QFile z(":/hilfe/" + zielseite);
            ASSERT_TRUE(z.open(QIODevice::ReadOnly));
            if (ziel.hasFragment()) {
                EXPECT_TRUE(QString::fromUtf8(z.readAll()).contains("<a name=\"" + ziel.fragment() + "\">"));
            }
        }
    }
}

// show() is needed so the clicks reach the buttons and isVisible reflects the close. One step from
// zinsb.html to the contents enables Back, and Back returns to zinsb.html.
TEST(Hilfefenster, InhaltUndZurueckBlaettern) {
    Hilfefenster h;
    h.show();
    h.themaZeigen("ZinsB");
    QTest::mouseClick(h.BInhalt, Qt::LeftButton);
    EXPECT_EQ(Seite(h), "inhalt.html");
    ASSERT_TRUE(h.BZurueck->isEnabled());
    QTest::mouseClick(h.BZurueck, Qt::LeftButton);
    EXPECT_EQ(Seite(h), "zinsb.html");
    QTest::mouseClick(h.BSchliessen, Qt::LeftButton);
    EXPECT_FALSE(h.isVisible());
}

}  // namespace
}  // namespace verdalo
