#include "plot/tessalineplot.h"

TessalinePlot::TessalinePlot(QWidget* parent) : QCustomPlot(parent) {}
