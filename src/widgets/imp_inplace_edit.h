#pragma once
// The column grid's in-place editor: a line edit, optionally with an ellipsis button or a
// drop-down pick list at its right edge.

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace verdalo {

enum class TImpColumnButtonStyle { cbsNone, cbsEllipsis, cbsPicklist };

// The drop-down list of the editor: a popup, so it receives the keys and sees a click outside.
class TPopupListbox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int ItemHoehe = 11;
    static constexpr int Rahmen = 2;  // frame width on each side
    static constexpr int SuchLaenge = 32;
    static constexpr qint64 SuchPauseMs = 2000;

    explicit TPopupListbox(QWidget* editor);
    void setAusloeser(QWidget* knopf) { ausloeser_ = knopf; }
    // Milliseconds of a monotonic clock; tests pin it.
    void setUhr(std::function<qint64()> uhr) { uhr_ = std::move(uhr); }
    const QString& Suchtext() const { return suchtext_; }
    void SuchtextLeeren() { suchtext_.clear(); }

signals:
    void Schliessen(bool annehmen);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void suchen(const QString& zeichen);

    QPointer<QWidget> ausloeser_;
    std::function<qint64()> uhr_;
    QString suchtext_;
    qint64 letzteTaste_ = 0;
};

class TImpGridInplaceEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TImpGridInplaceEdit(QWidget* parent = nullptr);
    ~TImpGridInplaceEdit() override;

    void setEditStyle(TImpColumnButtonStyle s);
    TImpColumnButtonStyle EditStyle() const { return stil_; }
    void setPickList(const QStringList& l) { pickList_ = l; }
    const QStringList& PickList() const { return pickList_; }
    void setDropDownRows(int n) { dropDownRows_ = n; }
    int DropDownRows() const { return dropDownRows_; }

    QWidget* Knopf() const;           // the button at the right edge (hidden with cbsNone)
    TPopupListbox* Liste() const { return liste_; }  // created on the first drop-down
    bool ListeOffen() const { return offen_; }
    void Aufklappen();
    void Zuklappen(bool annehmen);

    // Height of the drop-down list for a number of items.
    static int ListenHoehe(int anzahl, int dropDownRows);

signals:
    void EllipsisGeklickt();
    // Receives a copy of the pick list just before it drops down; may change it.
    void VorDropdown(QStringList& liste);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    class KnopfWidget;
    friend class KnopfWidget;
    void knopfPlatzieren();

    TImpColumnButtonStyle stil_ = TImpColumnButtonStyle::cbsNone;
    QStringList pickList_;
    int dropDownRows_ = 7;
    KnopfWidget* knopf_;
    TPopupListbox* liste_ = nullptr;
    bool offen_ = false;
};

}  // namespace verdalo
