#pragma once

#include <QJsonObject>
#include <QString>

#include "numerics/numericpoint.h"

class AnalysisHost;
class QCPGraph;
class QComboBox;
class QWidget;

// What the VCSEL aluminium calibration windows do alike: their result
// curves and their settings files.
namespace CalibrationWindowSupport {

// The curve `name` gets `points` and the chart is redrawn. An existing curve
// of that name keeps its colour, group and value axis; otherwise it is made
// as a copy of `source` in the source's pen colour, lighter in the dark
// theme and darker in the light one, in the source's group + 100 and on its
// value axis. Null when no curve could be made.
QCPGraph* refillResultCurve(AnalysisHost* host, QCPGraph* source, const QString& name,
                            const NumericPoints& points);

// Writes the window's settings object as a one-window list file
// (encrypted); "done", or the reason it could not be written.
QString writeSettings(AnalysisHost* host, const QString& fileName, const QJsonObject& settings);

// Auto-saved settings go to the working-space folder; nothing is written
// while the main window has no working space.
void autoSaveSettings(AnalysisHost* host, const QString& fileName, const QJsonObject& settings);

// The Save button: a window opened for an auto-process step in the engineer
// edition only says that its settings are saved with the step; otherwise the
// user names a ".json" file, and a write that fails is said.
void askAndSaveSettings(AnalysisHost* host, bool openedForStep, const QJsonObject& settings);

// The scroll area that frames `content` widens, when needed, to show the
// widest row whole: it has no horizontal scroll bar.
void widenFrameToFit(QWidget* content);

// A row's curve chooser: the legend's curve names as the chart has them
// now, wide enough for a name to be read.
QComboBox* createCurvesComboBox(QWidget* parent, AnalysisHost* host);

} // namespace CalibrationWindowSupport
