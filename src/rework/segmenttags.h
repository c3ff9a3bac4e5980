#pragma once

#include <QList>
#include <QString>
#include <QVector>

// The segment tag of one background adjustment (one tab of the tabbed
// window): its factor, constant and horizontal scale, and the data-point
// indices of the left and right ends of its intervals, written as
// "T<tab>_F<factor>F_C<constant>C_S<scale>S_L<l1>L...<lk>L_R<r1>R...<rk>R_".
// The temp curve's tooltip holds the tags of all tabs, one after the other;
// the next opening of the tabbed window rebuilds its tabs from them, and the
// chart's tooltip shows the factor and constant of the depth under the mouse.
struct SegmentTag
{
    int tab = 0;
    double factor = 0.0;
    double constant = 0.0;
    double scale = 0.0;
    QList<int> lefts;
    QList<int> rights;
};

// The tag text. Factor, constant and scale are written with 'g' and 6
// significant digits, the tab and the point indices as plain decimal
// integers (an index of a million or more in exponent form would read back
// as no index). The right indices are taken at the positions of the left
// ones: a left index without its right partner ends the lists.
QString createSegmentTagString(double factor, double constant, const QList<int>& lefts,
                               const QList<int>& rights, double scale, int tabIndex);
// The main window's boundary index lists hold indices as numbers.
QString createSegmentTagString(double factor, double constant, const QList<double>& lefts,
                               const QList<double>& rights, double scale, int tabIndex);

class SegmentTags
{
public:
    // A tooltip holds tags when it holds the first tab's "T0_F".
    static bool isSegmented(const QString& toolTip);
    // Every tag of the text, in order: the text is cut at each "T" and the
    // part before the first one dropped; in each part the numbers stand
    // after the first "F", "C" and "S", the indices between the "L" and
    // between the "R" marks. Text that is no number reads as 0.
    static QVector<SegmentTag> parse(const QString& toolTip);

    // The tabs a temp curve's tooltip rebuilds, one per tag in order, tag i
    // going to tab i. The first tab keeps its defaults when its tag has
    // exactly one interval (the whole curve). Nothing without "T0_F".
    struct TabRestore
    {
        SegmentTag tag;
        bool keepDefaults = false;
    };
    static QVector<TabRestore> rebuild(const QString& toolTip);

    // The tabbed window's own limits: the tabs it opens from a tooltip and
    // the intervals of one tab.
    static constexpr int maxTabs = 10;
    static constexpr int maxIntervals = 10;
    // The tabs within those limits: the first maxTabs tags, each with its
    // first maxIntervals intervals. What was left out is said in leftOut
    // (empty when nothing was), one line per kind of cut.
    static QVector<TabRestore> bounded(QVector<TabRestore> tabs, QString* leftOut);

    // Where a restored boundary line stands: 1 left of the left point's
    // depth, 1 right of the right point's.
    static double restoredLeftPosition(double leftPointKey) { return leftPointKey - 1.0; }
    static double restoredRightPosition(double rightPointKey) { return rightPointKey + 1.0; }
};
