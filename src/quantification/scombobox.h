#pragma once

#include <QComboBox>
#include <QStringList>

class AnalysisHost;

// A combo box that ignores the mouse wheel, so that scrolling a window full
// of rows never changes a curve choice by accident. Its size hints are those
// of a QComboBox, measured once for all the boxes with the same items and
// look (SettingsRowSizes): the rows of a window hold the same curve list.
class SComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit SComboBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    // The box's state that decides its hints; empty when an item has an
    // icon (those are measured box by box).
    QString content(bool minimum) const;
    QSize measured(bool minimum) const;

    // The state the box was first measured in. A QComboBox keeps the hints
    // it measured when its items change later (until it is first shown):
    // a box whose items changed measures itself, as a QComboBox does.
    mutable QString m_firstContent[2];
    mutable bool m_changedSinceMeasured = false;
};

// The editable curve-name chooser of the input rows and lists: the legend's
// curve names as the chart has them now (an empty first entry, so nothing
// is chosen), a case-insensitive completer, the placeholder "choose", and
// typed text that never becomes an item. Curves made later do not appear.
SComboBox* createCurveNameComboBox(QWidget* parent, AnalysisHost* host);
// The same set-up on a box of another kind (the quantitative window's
// choosers react to the wheel); the completer is parented to `parent`.
void setUpCurveNameComboBox(QComboBox* box, QWidget* parent, const QStringList& curveNames);
