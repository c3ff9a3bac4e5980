#pragma once

#include <QStringList>

#include "analysis/settingsrowchooser.h"

class AnalysisHost;

// A combo box that ignores the mouse wheel, so that scrolling a window full
// of rows never changes a curve choice by accident. It measures as the
// other curve choosers of the rows do (SettingsRowChooser).
class SComboBox : public SettingsRowChooser
{
    Q_OBJECT
public:
    explicit SComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// The editable curve-name chooser of the input rows and lists: the legend's
// curve names as the chart has them now (an empty first entry, so nothing
// is chosen), a case-insensitive completer, the placeholder "choose", and
// typed text that never becomes an item. Curves made later do not appear.
SComboBox* createCurveNameComboBox(QWidget* parent, AnalysisHost* host);
// The same set-up on a box of another kind (the quantitative window's
// choosers react to the wheel); the completer is parented to `parent`.
void setUpCurveNameComboBox(QComboBox* box, QWidget* parent, const QStringList& curveNames);
