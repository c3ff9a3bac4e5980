#include "calibration/missingcurvesmessage.h"

QString missingCurvesMessage(const QStringList& missingNames)
{
    if (missingNames.isEmpty())
        return QString();
    QString message;
    for (const QString& name : missingNames)
        message += name + QStringLiteral(", ");
    return message + QStringLiteral(" doesn't exist");
}
