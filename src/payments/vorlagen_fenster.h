#pragma once
// TVorlagenSeite: the tab "Gespeicherte Überweisungen" of the payment window. It lists the
// transfer templates of the open account; "Eingeben" and "Bearbeiten" open the template
// editor, "Löschen" removes the selected template, and a double click hands the template to
// the window that shows the page, which loads it into its transfer form.

#include <QMetaType>
#include <QWidget>
#include <string>
#include <vector>

#include "fenster/fensterfuehrung.h"
#include "payments/vorlage_satz.h"

class QLabel;
class QPushButton;

Q_DECLARE_METATYPE(verdalo::TUeberwVorlage)

namespace verdalo {

class TImpStringgrid;
class TUeberwBF;

class TVorlagenSeite : public QWidget {
    Q_OBJECT
public:
    // `editor` is the template editor the page opens (shown modally through the context).
    TVorlagenSeite(Fensterkontext& kontext, TUeberwBF& editor, QWidget* parent = nullptr);

    QPushButton* SpeedButton5;  // "Eingeben"
    QPushButton* SpeedButton4;  // "Bearbeiten"
    QPushButton* SpeedButton6;  // "Löschen"
    QPushButton* BHilfe;        // "HILFE"
    QLabel* Label23;            // how to use a template
    TImpStringgrid* SUeberw;

    // The template file of the open account (empty when none is open) and its templates as
    // last read.
    const std::string& Vorlagendatei() const { return datei_; }
    const std::vector<TUeberwVorlage>& Vorlagen() const { return vorlagen_; }

signals:
    // The user double-clicked a template (or pressed Enter on it).
    void VorlageGewaehlt(const verdalo::TUeberwVorlage& vorlage);

public slots:
    // Derives the template file from the open account, creates it when missing and lists
    // its templates. The payment window calls it each time it is shown. A file that cannot
    // be read is reported; the list is then empty and the file stays as it is.
    void VorlagenLaden();
    // Shows the templates as the file holds them after a change made elsewhere (a printed
    // transfer stored as a template), with list row `zeile` (1-based) selected.
    void VorlagenZeigen(std::vector<TUeberwVorlage> liste, std::size_t zeile);
    void VorlagenListeFuellen();
    void SpeedButton5Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void BHilfeClick();
    void SUeberwDblClick();

private:
    // The list row of the selected template (1-based); 0 when the list is empty.
    std::size_t gewaehlt() const;

    Fensterkontext& k_;
    TUeberwBF& editor_;
    std::string datei_;
    std::vector<TUeberwVorlage> vorlagen_;
    bool gelesen_ = false;  // false: the file could not be read; nothing may change it
};

}  // namespace verdalo
