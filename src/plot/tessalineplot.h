#pragma once

#include <qcustomplot.h>

// The main chart: QCustomPlot 2.1 with the program's additions.
class TessalinePlot : public QCustomPlot
{
    Q_OBJECT
public:
    explicit TessalinePlot(QWidget* parent = nullptr);

    // The build's edition value; cCustomer (2) suppresses graph tooltips.
    int mUserCharacter = 2;
};
