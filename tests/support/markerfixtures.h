#pragma once

#include <QColor>
#include <QVector>

class QCPGraph;
class QWidget;
class VorlixWorkbench;

// Fixtures of the marker window tests.

// A linear x axis 0 ... 1000 and a logarithmic Y1 axis 1e15 ... 1e21 (the
// first value axis decides how crossings interpolate).
void useProfileAxes(VorlixWorkbench* wb);
// A curve of the given points, selected as a whole, so the marker actions
// take it (it is the legend-clicked curve while it is the first one).
QCPGraph* addSelectedCurve(VorlixWorkbench* wb, const QString& name, const QVector<double>& keys,
                           const QVector<double>& values, const QColor& color = QColor(0, 0, 255));
// Closes the window's frame and lets the deferred deletions run.
void closeWindow(QWidget* frame);
