#include "fenster/tabellen_anzeige.h"

#include <QFont>

#include "fenster/qtext.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

namespace {
Qt::Alignment QtAusrichtung(Ausrichtung a) {
    switch (a) {
        case Ausrichtung::Links: return Qt::AlignLeft | Qt::AlignVCenter;
        case Ausrichtung::Rechts: return Qt::AlignRight | Qt::AlignVCenter;
        case Ausrichtung::Mitte: break;
    }
    return Qt::AlignHCenter | Qt::AlignVCenter;
}
}  // namespace

void SpaltenAnwenden(TImpStringgrid& grid, const GridInhalt& inhalt, const QFont& schrift) {
    const int n = static_cast<int>(inhalt.spalten.size());
    grid.setFont(schrift);
    grid.setColCount(n);
    grid.setDefaultRowHeight(inhalt.zeilenhoehe);
    for (int i = 0; i < n; ++i) {
        const GridSpalte& s = inhalt.spalten[static_cast<std::size_t>(i)];
        TImpColumn& c = grid.Column(i);
        c.ResetToDefaults();
        c.setAlignment(QtAusrichtung(s.zellAusrichtung));
        c.Title().setAlignment(QtAusrichtung(s.titelAusrichtung));
        c.Title().setCaption(QText(s.titel));
        if (s.grau) {
            c.setColor(QColor(0x80, 0x80, 0x80));
            c.setFontColor(Qt::white);
        }
        if (s.fett) {
            QFont f = schrift;
            f.setBold(true);
            c.setFont(f);
            c.Title().setFont(schrift);
        }
        grid.setColWidths(i, s.breite);
    }
}

void GridAnwenden(TImpStringgrid& grid, const GridInhalt& inhalt, const QFont& schrift) {
    SpaltenAnwenden(grid, inhalt, schrift);
    grid.Fuellen(inhalt.zeilen);
}

}  // namespace verdalo
