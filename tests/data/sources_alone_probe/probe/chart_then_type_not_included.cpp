// The chart header, then a type of ours that only a batch-mate included.
#include <qcustomplot.h>

CurveTags tagsOfTheChart(QCustomPlot*)
{
    return CurveTags();
}
