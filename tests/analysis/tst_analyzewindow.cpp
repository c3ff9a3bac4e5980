// The analysis window frame with the main window behind it: the dose tab
// window around the main window's dialogs, and the boundary lines that
// closed windows take off the chart before a project is saved. The frame's
// rows on a bare chart are tst_analysisframe.
#include <QTest>

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>

#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "platform/workbenchsignals.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/dosestatisticswindow.h"
#include "statistics/rangeanalysiswindow.h"
#include "statistics/tabdoseanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

class TestAnalyzeWindow : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void tabWindowHidesItself();
    void closedWindowsLeaveNoLine();
};

namespace {

int unremovableLineCount(VorlixWorkbench* wb)
{
    int count = 0;
    for (QCPGraph* graph : wb->plotGraphs())
        count += wb->isUnRemovableReferenceLine(graph) ? 1 : 0;
    return count;
}

} // namespace

void TestAnalyzeWindow::tabWindowHidesItself()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    wb->on_actionDose_Analysis_2_triggered();
    TabDoseAnalysisWindow* tabs = wb->windows()->open<TabDoseAnalysisWindow>();
    QVERIFY(tabs && tabs->isVisible());
    const Qt::WindowFlags doseFlags = wb->windows()->open<DoseAnalysisWindow>()->windowFlags();
    emit wb->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    QVERIFY(!tabs->isVisible());
    // The tabs are cut from the notice: only their window reacts.
    QCOMPARE(wb->windows()->open<DoseAnalysisWindow>()->windowFlags(), doseFlags);
    emit wb->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    QVERIFY(tabs->isVisible());
    QCOMPARE(wb->windows()->open<DoseAnalysisWindow>()->windowFlags(), doseFlags);
    m_wb->prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(tabs);
}

void TestAnalyzeWindow::closedWindowsLeaveNoLine()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addImplantProfile(wb);
    auto* range = new RangeAnalysisWindow(wb->analysisHost(), {curve});
    range->showFrame();
    wb->on_actionDose_Analysis_2_triggered();
    DoseAnalysisWindow* dose = wb->windows()->open<DoseAnalysisWindow>();
    dose->showBounudaries_checkBox->setChecked(true);
    // Two range lines, two dose boundary lines and the background line.
    QCOMPARE(unremovableLineCount(wb), 5);

    closeAndDelete(range->frame());
    QCOMPARE(unremovableLineCount(wb), 3);
    m_wb->prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(wb->windows()->open<TabDoseAnalysisWindow>()->frame());
    QCOMPARE(unremovableLineCount(wb), 0);
    QCOMPARE(wb->plotGraphs(), QList<QCPGraph*>{curve});

    const QString path = m_env->filePath(QStringLiteral("after.json"));
    wb->dataSave_toJson(path, wb->plotGraphs(), false);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray curves = QJsonDocument::fromJson(file.readAll()).object().value("curveList").toArray();
    QCOMPARE(curves.size(), 1);
    QCOMPARE(curves.at(0).toObject().value("type").toString(), QStringLiteral("curve"));
}

QTEST_MAIN(TestAnalyzeWindow)
#include "tst_analyzewindow.moc"
