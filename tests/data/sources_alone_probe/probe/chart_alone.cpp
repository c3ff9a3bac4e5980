// Everything it names comes with the chart header.
#include <qcustomplot.h>

QCPGraph* firstGraph(QCustomPlot* plot)
{
    return plot->graphCount() > 0 ? plot->graph(0) : nullptr;
}
