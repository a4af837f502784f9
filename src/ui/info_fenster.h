#pragma once
// TInfoF: the "&Info..." window with program name, version and licence.

#include <QDialog>
#include <QString>

#include "widgets/my_label3d.h"

class QLabel;
class QPushButton;

namespace verdalo {

class TInfoF : public QDialog {
    Q_OBJECT
public:
    explicit TInfoF(QWidget* parent = nullptr);

    // The application's version when set, otherwise the version this source belongs to.
    static QString Version();

    QLabel* LBild;
    TmyLabel3d* LName;  // raised heading
    QLabel* LVersion;
    QLabel* LLizenz;
    QPushButton* BOK;
};

}  // namespace verdalo
