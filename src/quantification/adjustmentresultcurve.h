#pragma once

#include <QString>

class AnalysisHost;
class QCPGraph;

// The result curves of the element-concentration adjustment windows.
namespace AdjustmentResultCurve {

// A new copy of source named name: in the result colour of the theme, in
// the source's group + 100 (group 0 too) and on the source's value axis.
// Null when the source is gone.
QCPGraph* create(AnalysisHost* host, QCPGraph* source, const QString& name);

} // namespace AdjustmentResultCurve
