#include "widgets/titelgruppe.h"

#include <QEvent>
#include <QLayout>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace verdalo {

TTitelgruppe::TTitelgruppe(const QString& titel, QWidget* parent) : QGroupBox(titel, parent) {}

QSize TTitelgruppe::minimumSizeHint() const {
    QSize s = QGroupBox::minimumSizeHint();
    // The content decides; the title is shortened instead.
    if (layout()) s.setWidth(layout()->totalMinimumSize().width());
    return s;
}

QString TTitelgruppe::sichtbarerTitel() const {
    QStyleOptionGroupBox o;
    initStyleOption(&o);
    // The room the style leaves for the title: the box less its frame and the title's margins.
    const int platz = width() - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, this) - 16;
    return fontMetrics().elidedText(title(), Qt::ElideMiddle, std::max(platz, 0));
}

void TTitelgruppe::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionGroupBox o;
    initStyleOption(&o);
    o.text = sichtbarerTitel();
    p.drawComplexControl(QStyle::CC_GroupBox, o);
}

bool TTitelgruppe::event(QEvent* e) {
    // The tooltip follows the title.
    if (e->type() == QEvent::ToolTip) setToolTip(title());
    return QGroupBox::event(e);
}

}  // namespace verdalo
