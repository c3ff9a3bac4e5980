#pragma once

#include <QString>
#include <QStringList>

// The warning of the calibration rows when curves they name are not on the
// chart: each name as typed followed by ", ", then " doesn't exist"; empty
// for no name.
QString missingCurvesMessage(const QStringList& missingNames);
