#pragma once

#include <QColor>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include "plot/chartwidget.h"

class PointerInteraction;

// The split line with its box, its position field and its copy, the lines
// of the rework panels, and the anti-negative band with its action.
class SplitLine
{
public:
    explicit SplitLine(PointerInteraction& pointer) : m_pointer(pointer) {}

    // The field holds log10 x on a logarithmic x axis; the text the program
    // wrote stands for the exact value behind its 6 digits.
    void writeField(double x);
    double fieldPosition() const;

    // The box checked: the split line at the centre of the view (one line
    // however often it is checked), with its field and "Get"; unchecked,
    // the line goes and they hide.
    void setShown(bool shown);
    // Unchecks the box as the user would (nothing when unchecked).
    void uncheck();
    // The line at the field's position while the box is checked.
    void place();
    void fieldEdited();
    // The line spans the view again, and the field shows where it is.
    void stretch();
    void remove();
    // A reference line where the split line is; the split line is made
    // anew so that it is drawn above the copy.
    void duplicate();
    // A line of a rework panel.
    QCPGraph* panelLine(QCPGraph* line, double pos, const QString& lineType, const QColor& color);

    // The action checked shows the band; unchecked it goes.
    void setBandShown(bool shown);
    void stretchBand();
    // Whether a curve that is no reference line starts below depth 0.
    bool anyCurveNegative(const QList<QSharedPointer<QCPGraphDataContainer>>* dataMaps,
                          const QList<QString>* names) const;

private:
    bool xLog() const;

    PointerInteraction& m_pointer;
};
