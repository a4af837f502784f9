#include "payments/formularbausteine.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace verdalo {

QLabel* Beschriftung(const QString& text, const char* name, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

QLineEdit* Feld(const char* name, QWidget* eltern) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    return e;
}

QComboBox* Namensliste(const char* name, QWidget* eltern) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(name);
    c->setEditable(true);
    // What the user types is a name, not a new list entry: the list holds the remembered ones.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(20);
    return c;
}

QVBoxLayout* Block(QLabel* beschriftung, QWidget* feld) {
    auto* b = new QVBoxLayout;
    b->setSpacing(2);
    beschriftung->setBuddy(feld);
    b->addWidget(beschriftung);
    b->addWidget(feld);
    return b;
}

}  // namespace verdalo
