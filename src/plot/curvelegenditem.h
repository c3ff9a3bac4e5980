#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "plot/chartwidget.h"

// A curve's legend entry: the chart library's entry, with two differences
// that keep a legend of thousands of entries cheap. A name longer than
// maxShownLength characters is shown cut, ending in "…" (the curve keeps its
// whole name: files and lookups rely on it), and the size of the text is
// measured once for each name and font, not at every layout and redraw.
// Entries outside the drawn area are not drawn.
class CurveLegendItem : public QCPPlottableLegendItem
{
    Q_OBJECT
public:
    static constexpr int maxShownLength = 64;

    CurveLegendItem(QCPLegend* parent, QCPAbstractPlottable* plottable);

    // The text the legend shows for a curve of this name.
    static QString shownText(const QString& name);

protected:
    void draw(QCPPainter* painter) override;
    QSize minimumOuterSizeHint() const override;

private:
    // The shown text and its size in the entry's current font.
    QSize textSize() const;

    mutable QString m_name; // the name the cache was made for
    mutable QString m_text;
    mutable QFont m_font;
    mutable int m_iconHeight = -1;
    mutable QSize m_textSize;
};
