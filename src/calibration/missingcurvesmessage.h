#pragma once

#include <QString>
#include <QStringList>

// The warning of the calibration rows when curves they name are not on the
// chart: each name as typed followed by ", ", then " doesn't exist"; empty
// for no name.
QString missingCurvesMessage(const QStringList& missingNames);

// The warning of a row whose curves are paired point by point when one of
// them (its role in the row, e.g. "REF1", and its name) holds fewer points
// than the element: both curves with their point counts.
QString fewerPointsMessage(const QString& role, const QString& name, int count,
                           const QString& elementName, int elementCount);
