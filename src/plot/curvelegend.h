#pragma once

#include <QHash>
#include <QSize>
#include <QVector>

#include "plot/chartwidget.h"

// The chart's legend: the chart library's legend, whose entries stay in one
// column of its grid (every add, remove and lookup of an entry relies on it)
// but can be drawn in several columns, top to bottom, then left to right, so
// that a legend of many curves stays inside the plot.
class CurveLegend : public QCPLegend
{
    Q_OBJECT
public:
    CurveLegend() = default;

    // The number of columns the entries are drawn in (1: one column).
    void setFlowColumns(int columns);
    int flowColumns() const { return m_columns; }

    QSize minimumOuterSizeHint() const override;
    void updateLayout() override;

    // The sizes of the entry texts measured so far in this legend, by font,
    // icon height and text: names cut to one text (thousands of "~") are
    // measured once. Bounded by starting afresh.
    QSize measuredTextSize(const QString& text, const QFont& font, int iconHeight) const;

private:
    // The entries in their order, and the widths of the drawn columns and
    // the heights of the drawn rows; false when the entries are drawn as
    // the grid holds them.
    bool flowSizes(QVector<QCPLayoutElement*>* entries, QVector<int>* widths,
                   QVector<int>* heights) const;

    int m_columns = 1;
    mutable QHash<QString, QSize> m_textSizes;
};
