#pragma once
// TmyLabel3d: a label that draws its caption raised, sunken or with a drop shadow, and
// reports when the mouse pointer leaves it.

#include <QColor>
#include <QLabel>

namespace verdalo {

enum class T3DEffect { Normal3d, Resit3d, Raised3d, Shadowed3d };

class TmyLabel3d : public QLabel {
    Q_OBJECT
public:
    explicit TmyLabel3d(const QString& text = {}, QWidget* parent = nullptr);

    T3DEffect AStyle3D() const { return style_; }
    void setAStyle3D(T3DEffect s);
    QColor AShadeRightBottom() const { return rechtsUnten_; }
    void setAShadeRightBottom(const QColor& c);
    QColor AShadeLeftTop() const { return linksOben_; }
    // Ignored while AShadeLTSet is on.
    void setAShadeLeftTop(const QColor& c);
    int AHShadeOffSet() const { return hVersatz_; }
    void setAHShadeOffSet(int v);
    int AVShadeOffSet() const { return vVersatz_; }  // negative: upwards
    void setAVShadeOffSet(int v);
    bool AShadeLTSet() const { return ltGesetzt_; }
    // On: the left-top shade is locked to white (its colour is kept); off: the kept colour returns.
    void setAShadeLTSet(bool an);

    // A transparent label draws no background; otherwise it fills itself with its Window colour.
    bool Transparent() const { return transparent_; }
    void setTransparent(bool an);
    // Off: "&" is drawn as it is instead of underlining the next character.
    bool ShowAccelChar() const { return accel_; }
    void setShowAccelChar(bool an);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OnMouseOut(verdalo::TmyLabel3d* label);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    // Room the effect's passes need beyond the caption, so that no pass is cut off.
    QMargins effektRand() const;
    void geaendert();
    void verlassen();

    T3DEffect style_ = T3DEffect::Normal3d;
    QColor rechtsUnten_{0x80, 0x80, 0x80};
    QColor linksOben_{0xFF, 0xFF, 0xFF};
    QColor gemerktLinksOben_{0xFF, 0xFF, 0xFF};
    int hVersatz_ = 5;
    int vVersatz_ = -5;
    bool ltGesetzt_ = false;
    bool transparent_ = true;
    bool accel_ = true;
    bool drin_ = false;  // the pointer is over the label
};

// A bold Arial heading with the raised effect on a transparent background, as the cheque
// tabs use; `punkt` is its size in points.
TmyLabel3d* ErhabeneUeberschrift(const QString& text, QWidget* parent = nullptr, qreal punkt = 14);

}  // namespace verdalo
