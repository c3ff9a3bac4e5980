#pragma once

// Everything it names comes with the chart header.
#include <qcustomplot.h>

QCPGraph* firstGraph(QCustomPlot* plot);
