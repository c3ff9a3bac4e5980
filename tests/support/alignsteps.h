#pragma once

#include <QList>
#include <QString>
#include <QVector>

class QCPGraph;
class VorlixWorkbench;

// Helpers of the alignment step tests.

// Plays one auto-process step through the executor and gives its reply
// ("<none>" when none came).
QString playStep(VorlixWorkbench* wb, const QString& src, const QString& process,
                 const QString& des, int id = 5, int helperId = 1);
// Makes the curves one group and leaves nothing selected.
void groupCurves(VorlixWorkbench* wb, const QList<QCPGraph*>& curves);
// Compares keys point by point to 1e-9, relative from 1 on; a failure names
// the first key that differs.
void compareKeys(const QVector<double>& actual, const QVector<double>& expected);
