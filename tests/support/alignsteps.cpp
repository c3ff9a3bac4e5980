/*
 * Builds the input of the alignment step tests and checks their outcome. Steps are either played
 * directly through the workbench, with the reply caught from its signal, or appended to a helper
 * for later steps to look up. Curves are grouped by way of the selection, so the grouping helpers
 * clear it before and after. The compare functions use test macros that return only from the
 * helper itself, so a caller goes on after a failure.
 */
#include "platform/workbenchsignals.h"
#include "support/alignsteps.h"

#include <QSignalSpy>
#include <QTest>

#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "chart/curvestore.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"

// The spy must exist before the step runs. No event loop is spun, so only replies sent during the
// call are seen; the last one counts, and its third argument is the text.
QString playStep(VorlixWorkbench* wb, const QString& src, const QString& process,
                 const QString& des, int id, int helperId)
{
    QSignalSpy replies(wb->workbenchSignals(), &WorkbenchSignals::vorlixExecute_Done);
    wb->doManipulateExecute(id, helperId, {src, process, des});
    return replies.isEmpty() ? QStringLiteral("<none>") : replies.last().at(2).toString();
}

// The end is included when it falls on the 2 nm grid: 10 to 14 gives 10, 12, 14, and so does 10 to
// 15.
QCPGraph* addLeftoverPiece(VorlixWorkbench* wb, const QString& name, double from, double to)
{
    QVector<double> keys, values;
    for (double key = from; key <= to; key += 2) {
        keys.append(key);
        values.append(50);
    }
    return addCurve(wb, name, keys, values);
}

void compareOverlapWarning(const ScriptedPrompter* prompter)
{
    const QList<ScriptedPrompter::Call> warnings = prompter->callsOf(QStringLiteral("message"));
    // Checked first, because first() on an empty list is not allowed.
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().title, QStringLiteral("Warning"));
    QCOMPARE(
        warnings.first().text,
        QStringLiteral("Curve merge operation did not finished: Section Overlap Encountered."));
}

void groupCurves(VorlixWorkbench* wb, const QList<QCPGraph*>& curves)
{
    // Grouping takes whatever is selected, so a curve left selected would join the group.
    wb->deSelectAll();
    for (QCPGraph* c : curves)
        wb->setCurveSelected(c, true);
    wb->setGroup();
    wb->deSelectAll();
}

void groupCurves(CurveStore& store, const QList<QCPGraph*>& curves)
{
    for (QCPGraph* c : store.graphs())
        c->setSelection(QCPDataSelection());
    for (QCPGraph* c : curves)
        selectWhole(c);
    store.groupSelected();
    // Clearing just these is enough, as the first loop already cleared the rest.
    for (QCPGraph* c : curves)
        c->setSelection(QCPDataSelection());
}

void compareKeys(const QVector<double>& actual, const QVector<double>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    // The size check above keeps the index valid in both lists. An expected key of 0.5 allows a
    // difference of 1e-9, one of 200 allows 2e-7.
    for (int i = 0; i < actual.size(); ++i)
        QVERIFY2(qAbs(actual[i] - expected[i]) <= 1e-9 * qMax(1.0, qAbs(expected[i])),
                 qPrintable(QStringLiteral("key %1: %2 against %3")
                                .arg(i)
                                .arg(actual[i], 0, 'g', 15)
                                .arg(expected[i], 0, 'g', 15)));
}

void addHelperSteps(SAutoProcesser* helper, const QStringList& sourceNames)
{
    for (const QString& name : sourceNames) {
        // Step numbers start at 1 and follow the current count: a helper holding two steps gets
        // number 3 next.
        helper->addManipulate(helper->steps().size() + 1);
        helper->steps().last()->setManipulate_SrcCurve(name);
    }
}

SManipulate* addHelperStep(SAutoProcesser* helper, const QString& src, const QString& process,
                           const QString& des)
{
    helper->addManipulate(helper->steps().size() + 1);
    SManipulate* row = helper->steps().last();
    row->setManipulate_Process(process);
    row->setManipulate_SrcCurve(src);
    row->setManipulate_DesCurve(des);
    return row;
}

// The names go in unescaped, so they must not contain quotes or backslashes. Both are filled in by
// one arg() call, so a percent sign in the first cannot be taken for a placeholder.
QByteArray arrowLineObject(int actionId, double startKey, double endKey, const QString& startCurve,
                           const QString& endCurve)
{
    return QStringLiteral("{\"actionId\": %1, \"startPos\": [%2, 1], \"endPos\": [%3, 1], "
                          "\"startCurve\": \"%4\", \"endCurve\": \"%5\"}")
        .arg(actionId)
        .arg(startKey)
        .arg(endKey)
        .arg(startCurve, endCurve)
        .toUtf8();
}

// The separator is added only once something is there, so an empty list still gives a valid empty
// array.
QByteArray arrowLineFile(const QList<QByteArray>& objects)
{
    QByteArray joined;
    for (const QByteArray& object : objects)
        joined += (joined.isEmpty() ? "" : ", ") + object;
    return "{\"type\": \"arrowList\", \"arrowList\": [" + joined + "]}";
}
