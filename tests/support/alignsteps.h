#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class CurveStore;
class QCPGraph;
class SAutoProcesser;
class SManipulate;
class ScriptedPrompter;
class VorlixWorkbench;

// Helpers of the alignment step tests.

// Plays one auto-process step through the executor and gives its reply
// ("<none>" when none came).
QString playStep(VorlixWorkbench* wb, const QString& src, const QString& process,
                 const QString& des, int id = 5, int helperId = 1);
// Appends one step per source curve name to the helper (steps 1, 2, ...
// after those it holds), so the executor's grouped steps can ask for the
// source of the step before theirs.
void addHelperSteps(SAutoProcesser* helper, const QStringList& sourceNames);
// Appends a step of the three texts to the helper. The process goes in
// first: a filter step's process puts "Path" into the source box.
SManipulate* addHelperStep(SAutoProcesser* helper, const QString& src, const QString& process,
                           const QString& des);
// An arrow object of the user's arrow-line file, and the file's text around
// such objects.
QByteArray arrowLineObject(int actionId, double startKey, double endKey,
                           const QString& startCurve = QStringLiteral("B-1"),
                           const QString& endCurve = QStringLiteral("B-2"));
QByteArray arrowLineFile(const QList<QByteArray>& objects);
// Puts a piece left by an earlier split on the chart: `name` (e.g.
// "Al-3`RR") with a flat 50 counts every 2 nm from `from` to `to`. The merge
// of the curve's next split takes it in and refuses where it overlaps.
QCPGraph* addLeftoverPiece(VorlixWorkbench* wb, const QString& name, double from, double to);
// Checks that the prompter showed one message: the merge's refusal of
// overlapping pieces.
void compareOverlapWarning(const ScriptedPrompter* prompter);
// Makes the curves one group and leaves nothing selected.
void groupCurves(VorlixWorkbench* wb, const QList<QCPGraph*>& curves);
void groupCurves(CurveStore& store, const QList<QCPGraph*>& curves);
// Compares keys point by point to 1e-9, relative from 1 on; a failure names
// the first key that differs.
void compareKeys(const QVector<double>& actual, const QVector<double>& expected);
