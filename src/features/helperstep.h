#pragma once

#include <QString>

// One step row of the Auto-Process Helper as plain data: its id (the action
// id of its arrows), source curve, process and destination curve.
struct HelperStep
{
    int id = 0;
    QString source;
    QString process;
    QString destination;
};
