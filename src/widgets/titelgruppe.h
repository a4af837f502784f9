#pragma once
// A group box whose title gives way: a long title (a file path) is shortened in the middle
// with "…" where the box is narrow, and never makes the box wider than its content needs.
// The full title is its tooltip.

#include <QGroupBox>

namespace verdalo {

class TTitelgruppe : public QGroupBox {
    Q_OBJECT
public:
    explicit TTitelgruppe(const QString& titel, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The title as drawn at the current width.
    QString sichtbarerTitel() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
};

}  // namespace verdalo
