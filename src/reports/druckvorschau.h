#pragma once
// The print preview: the pages are laid out once when it opens, and only the page on screen
// is drawn, so a printout of many pages opens as fast as one of a single page. The user
// leafs through them, zooms, and prints from here; that is the only way out that prints.

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <optional>
#include <string>

#include "fenster/fensterfuehrung.h"
#include "platform/druck_aufzeichnung.h"

class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace verdalo {

class Vorschauseite;

// Asks for the PDF file that pages go into: first next to `bisher` (the last one), or else
// next to the open account. Nothing when the user cancels.
std::optional<std::string> PdfDateiFragen(Fensterkontext& k, const QString& bisher = {});

class Druckvorschau final : public QDialog {
    Q_OBJECT
public:
    using Zeichnen = std::function<void(Druckflaeche&)>;
    // `drucken` sends every page to `drucker` as it is set and reports a failure itself.
    Druckvorschau(QPrinter& drucker, Fensterkontext& kontext, const QString& titel, const Zeichnen& zeichnen,
                  std::function<bool()> drucken, QWidget* parent);
    ~Druckvorschau() override;

    QPrinter* printer() { return &drucker_; }
    // False when laying out the pages failed (reported); then there is nothing to show.
    bool bereit() const { return bereit_; }
    int seitenzahl() const { return seiten_.seiten(); }
    int seite() const { return seite_; }  // 0-based
    double zoom() const;
    // Whether the pages went out from here.
    bool gedruckt() const { return gedruckt_; }

    QToolButton* BErste;
    QToolButton* BVorige;
    QSpinBox* ESeite;
    QLabel* LSeiten;  // "von n"
    QToolButton* BNaechste;
    QToolButton* BLetzte;
    QToolButton* BGanzeSeite;
    QToolButton* BSeitenbreite;
    QToolButton* BVerkleinern;
    QToolButton* BVergroessern;
    QToolButton* BDrucken;
    QToolButton* BSchliessen;
    QScrollArea* Flaeche;

    void seiteZeigen(int seite);
    // Every page to the printer as it is set now, without asking; accepted when done.
    bool ausgeben();

public slots:
    // Asks where to (a PDF file without a printer, the print dialog with one), then prints.
    void BDruckenClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    enum class Einpassen { GanzeSeite, Seitenbreite, Frei };
    void einpassen(Einpassen art);
    void zoomen(double faktor);
    void anzeigen();

    QPrinter& drucker_;
    Fensterkontext& k_;
    std::function<bool()> drucken_;
    DruckAufzeichnung seiten_;
    Vorschauseite* blatt_;
    Einpassen einpassen_ = Einpassen::GanzeSeite;
    int seite_ = 0;
    bool bereit_ = false;
    bool gedruckt_ = false;
};

}  // namespace verdalo
