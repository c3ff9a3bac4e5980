#pragma once

#include <QString>
#include <QVector>

// The tabs of the tabbed background adjustment: their labels, and how the
// first tab's changes reach the others. The first tab carries the factor
// and constant of the whole curve; every later tab a local correction
// relative to it.
class BackgroundTabs
{
public:
    // A new tab: "Tab " + the number of tabs made so far + 1, and its index
    // at creation. Closing a tab never lowers the count, so labels are not
    // used twice.
    struct NewTab
    {
        QString label;
        int index = 0;
    };
    NewTab take();
    int created() const { return m_created; }

    // The first tab is left: every later tab's factor is multiplied by the
    // first tab's factor ratio (just typed / before) and its constant moved
    // by the first tab's constant difference. Entry 0 is the first tab and
    // stays. A ratio of 0 or one that is no finite number carries no
    // factor; a difference that is no finite number carries no constant.
    static void carryFirstTabChange(QVector<double>& factors, QVector<double>& constants,
                                    double factorRatio, double constantDifference);

private:
    int m_created = 0;
};
