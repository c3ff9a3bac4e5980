/*
 * Numbers new tabs and passes a change of the first tab on to the later ones.
 */
#include "rework/backgroundtabs.h"

#include <cmath>

#include "rework/backgroundvaluerule.h"

BackgroundTabs::NewTab BackgroundTabs::take()
{
    NewTab tab{QStringLiteral("Tab %1").arg(m_created + 1), m_created};
    ++m_created;
    return tab;
}

void BackgroundTabs::carryFirstTabChange(QVector<double>& factors, QVector<double>& constants,
                                         double factorRatio, double constantDifference)
{
    // A first factor changed from 2 to 3 gives the ratio 1.5, so a later tab's 4 becomes 6.
    if (BackgroundValueRule::isUsableFactor(factorRatio))
        for (int i = 1; i < factors.size(); ++i)
            factors[i] *= factorRatio;
    // Tested apart from the ratio, so either can be carried without the other.
    if (std::isfinite(constantDifference))
        for (int i = 1; i < constants.size(); ++i)
            constants[i] += constantDifference;
}
