/*
 * Puts together the warning texts for calibration curves that are absent or too short to be paired
 * point by point.
 */
#include "calibration/missingcurvesmessage.h"

QString missingCurvesMessage(const QStringList& missingNames)
{
    if (missingNames.isEmpty())
        return QString();
    QString message;
    // The separator follows the last name too: A and B give "A, B,  doesn't exist".
    for (const QString& name : missingNames)
        message += name + QStringLiteral(", ");
    return message + QStringLiteral(" doesn't exist");
}

QString fewerPointsMessage(const QString& role, const QString& name, int count,
                           const QString& elementName, int elementCount)
{
    return role + QLatin1Char(' ') + name + QStringLiteral(" has fewer points than ") +
           elementName + QStringLiteral(" (") + QString::number(count) + QStringLiteral(" < ") +
           QString::number(elementCount) + QStringLiteral("): the points are paired one by one");
}
