// Labels on the main window: depth-unit changes, projects saved and opened
// again, and the selection commands that reach the labels.
#include <QTest>

#include <QJsonDocument>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "labels/arrowlabel.h"
#include "labels/curveinfolabel.h"
#include "labels/junctiondepthlabel.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "labels/thicknesslabel.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {

// Follows labels through unit changes, saving and reopening, and compares what they show, where
// they stand and what they write to a file. Each window goes through prepareChart() first; where
// addLabels() is used, the curve B-1 must already be there, because the junction label looks it up
// by name. Saving and opening use separate windows, so what the later one shows has come from the
// file. Depths scale with the unit, while heights and the relative place of the file name stay as
// they are.
const QString angstrom = QStringLiteral("\u00c5");
// The unit stands behind both ends of the depth range here. A rewrite puts it behind the second
// number only, so even a return to nm gives "(10.00 ~ 250.00nm)" and not this exact text.
const QString doseText = QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2]\nRp: 55.20 nm\n(10.00nm ~ 250.00nm)\n");

// Pointers to labels of one window, usable only while that window lives. The tests delete nothing
// through them.
struct ChartLabels
{
    ThicknessLabel* thickness = nullptr;
    TextLabel* text = nullptr;
    TextLabel* fileName = nullptr;
    JunctionDepthLabel* junction = nullptr;
    CurveInfoLabel* range = nullptr;
    CurveInfoLabel* colonRange = nullptr;
    CurveInfoLabel* dose = nullptr;
};

// One label of each kind on a chart in nm with the curve B-1.
ChartLabels addLabels(VorlixWorkbench* wb)
{
    // The order of creation matters to the tests: the thickness label is later fetched as the
    // first in the list, and the plain text must come before the file name, as both have the same
    // label type.
    LabelManager* labels = wb->getLabelManager();
    ChartLabels made;
    made.thickness = labels->createThicknessLabel(100, 250, "nm", "thicknessLabel");
    made.thickness->setCoords(175, 50);
    made.text = labels->createTextLabel("plot text", "editableTextLabel");
    made.text->setCoords(500, 30);
    made.fileName = labels->createTextLabel("file name", "editableTextLabel");
    // The coordinates of this label are shares of the axis rectangle and not a depth, so a unit
    // change must leave the 0.9 alone although the label type is the same as that of the plain
    // text.
    made.fileName->setPositionType(2);
    made.fileName->setCoords(0.9, 0.2);
    made.fileName->setSelectable(false);
    // The depth has more decimals than the label shows, so rounding becomes visible: 0.123um,
    // 123.457nm and 1234.567 in angstrom.
    made.junction = labels->createJunctionDepthLabel(wb->findGraph(QStringLiteral("B-1")), 123.4567, 40, 1e18, "nm",
                                                     "junctionDepthLabel");
    made.junction->setCoords(123.4567, 40);
    made.range = labels->createCurveInfoLabel("B-1 (10.00nm ~ 250.00nm)| Mean 1.5e+18", "rangeAnalysisLabel");
    made.range->setCoords(130, 20);
    // The second spelling of a range, with a colon and "to" instead of brackets and a tilde. A
    // unit change has to recognise both and keep each in its own form.
    made.colonRange = labels->createCurveInfoLabel("B-1: 10.0 to 250.0nm| Mean 1.5e+18", "rangeAnalysisLabel");
    made.colonRange->setCoords(130, 10);
    made.dose = labels->createCurveInfoLabel(doseText, "doseAnalysisLabel");
    made.dose->setCoords(130, 60);
    return made;
}

// Reads the label in the form in which it would be saved, so checks on it cover the file content
// and not just the screen. nth counts from 0 among labels of the given type; it is decremented
// only on a matching type, because && stops before it otherwise. Without a match the result is an
// empty object, whose numbers read as 0.
QJsonObject labelObjectOfType(VorlixWorkbench* wb, const QString& type, int nth = 0)
{
    for (const QJsonValue& value : wb->getLabelManager()->toJsonArray())
        if (value["labelType"].toString() == type && nth-- == 0)
            return value.toObject();
    return QJsonObject();
}

void prepareChart(VorlixWorkbench* wb)
{
    wb->ui->customPlot->setViewport(QRect(0, 0, 900, 600));
    // Switched off before the ranges are set, because a range starting at 0 is not valid on a
    // logarithmic axis.
    wb->ui->actionY_axis_log_mode->setChecked(false);
    wb->ui->customPlot->xAxis->setRange(0, 1000);
    wb->ui->customPlot->yAxis->setRange(0, 100);
    wb->ui->customPlot->replot();
}

} // namespace

class TestLabelFiles : public QObject
{
    Q_OBJECT
private slots:
    void unitChangeRewritesEveryLabel_data();
    void unitChangeRewritesEveryLabel();
    void labelsSurviveSaveAndReopenOnEveryAxis();
    void unitChangeThenSaveAndReopen_data();
    void unitChangeThenSaveAndReopen();
    void deselectAllReachesTheLabels();
};

void TestLabelFiles::unitChangeRewritesEveryLabel_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("texts"); // thickness, junction, range, colon range, dose
    // What one nm becomes in the last unit of the row. The expected depths below are the nm values
    // times this factor.
    QTest::addColumn<double>("factor");
    // The thickness is 250 - 100 = 150 nm, hence 0.15um. Rp 55.20 nm is 0.0552 um and shows as
    // 0.06, so the shown text alone no longer holds the exact number.
    QTest::newRow("nm to um") << QStringList{"um"}
                              << QStringList{"0.15um", "Xj B-1: 0.123um\n", "B-1 (0.01 ~ 0.25um)| Mean 1.5e+18",
                                             "B-1: 0.01 to 0.25um| Mean 1.5e+18",
                                             "B-1 Dose: 1.23e+15 [atoms/cm2]\nRp: 0.06 um\n(0.01 ~ 0.25um)\n"}
                              << 0.001;
    QTest::newRow("nm to Å")
        << QStringList{angstrom}
        << QStringList{"1500" + angstrom, "Xj B-1: 1234.567" + angstrom + "\n",
                       "B-1 (100.00 ~ 2500.00" + angstrom + ")| Mean 1.5e+18",
                       "B-1: 100.00 to 2500.00" + angstrom + "| Mean 1.5e+18",
                       "B-1 Dose: 1.23e+15 [atoms/cm2]\nRp: 552.00 " + angstrom + "\n(100.00 ~ 2500.00" + angstrom
                           + ")\n"}
        << 10.0;
    // Every rewrite starts from the record, so the way back restores the numbers.
    QTest::newRow("to um, to Å, back to nm")
        << QStringList{"um", angstrom, "nm"}
        << QStringList{"150nm", "Xj B-1: 123.457nm\n", "B-1 (10.00 ~ 250.00nm)| Mean 1.5e+18",
                       "B-1: 10.00 to 250.00nm| Mean 1.5e+18",
                       "B-1 Dose: 1.23e+15 [atoms/cm2]\nRp: 55.20 nm\n(10.00 ~ 250.00nm)\n"}
        << 1.0;
}

void TestLabelFiles::unitChangeRewritesEveryLabel()
{
    QFETCH(QStringList, units);
    QFETCH(QStringList, texts);
    QFETCH(double, factor);
    TestEnvironment env;
    TestWorkbench wb;
    prepareChart(wb.window);
    addCurve(wb.window, "B-1", {10, 100, 200}, {1, 2, 3});
    const ChartLabels labels = addLabels(wb.window);
    // A copy taken before the first change. It must still be equal at the end, since the
    // conversions rewrite the text and not the record behind it.
    const QJsonObject doseRecord = labels.dose->getLabelData();
    // The units are applied one after the other on the same labels, so errors from repeated
    // conversion would add up and show in the last row.
    for (const QString& unit : units) {
        if (unit == QLatin1String("um"))
            wb->on_actionX_Unit_Micron_triggered();
        else if (unit == QLatin1String("nm"))
            wb->on_actionX_Unit_Nanometer_triggered();
        else
            wb->on_actionX_Unit_Angstrom_triggered();
    }
    QCOMPARE(labels.thickness->getTextItem()->text(), texts.at(0));
    QCOMPARE(labels.junction->getTextItem()->text(), texts.at(1));
    QCOMPARE(labels.range->getLabelInfo(), texts.at(2));
    QCOMPARE(labels.colonRange->getLabelInfo(), texts.at(3));
    QCOMPARE(labels.dose->getLabelInfo(), texts.at(4));
    QCOMPARE(labels.dose->getLabelData(), doseRecord);

    QCOMPARE(labels.thickness->getLeftBoundary(), 100 * factor);
    QCOMPARE(labels.thickness->getRightBoundary(), 250 * factor);
    QCOMPARE(labels.text->getTextItem()->position->key(), 500 * factor);
    // Heights do not depend on the depth unit, so the value stays at 30.
    QCOMPARE(labels.text->getTextItem()->position->value(), 30.0);
    QCOMPARE(labels.fileName->getTextItem()->position->key(), 0.9);
    QCOMPARE(labels.junction->getJunctionDepth(), 123.4567 * factor);
    QCOMPARE(labels.range->getTextItem()->position->key(), 130 * factor);
    // The saved form must follow as well: the plain text comes out at the scaled depth, the file
    // name, second of the same type, at its unscaled 0.9.
    QCOMPARE(labelObjectOfType(wb.window, "editableTextLabel").value("xPos").toDouble(), 500 * factor);
    QCOMPARE(labelObjectOfType(wb.window, "editableTextLabel", 1).value("xPos").toDouble(), 0.9);
}

void TestLabelFiles::labelsSurviveSaveAndReopenOnEveryAxis()
{
    TestEnvironment env;
    const QString path = env.filePath("labels.tsl");
    // Declared outside the block, because it must outlive the first window and be compared with
    // what the second one reads.
    QJsonArray saved;
    {
        TestWorkbench wb;
        prepareChart(wb.window);
        QCustomPlot* plot = wb->ui->customPlot;
        addCurve(wb.window, "B-1", {10, 100, 200}, {1, 2, 3});
        QCPGraph* si = addCurve(wb.window, "Si-1", {10, 100, 200}, {4, 5, 6});
        QCPGraph* r = addCurve(wb.window, "R-1", {10, 100, 200}, {7, 8, 9});
        si->setValueAxis(plot->yAxis2);
        // R-1 is put on Y3 before any label is made, since one label below is placed on
        // thirdAxis() and the junction label belongs to this curve.
        wb->setGraph_to_yAxis3(r);
        LabelManager* labels = wb->getLabelManager();
        CurveInfoLabel* range = labels->createCurveInfoLabel("B-1 (10.00nm ~ 250.00nm)| Mean 1", "rangeAnalysisLabel");
        range->setAxes(plot->xAxis, plot->yAxis);
        range->setCoords(130, 20);
        TextLabel* onY2 = labels->createTextLabel("on Y2", "editableTextLabel");
        // The axes are set before the coordinates, so that 4.5 is meant as a height on Y2.
        onY2->setAxes(plot->xAxis, plot->yAxis2);
        onY2->setCoords(300, 4.5);
        onY2->setColor(QColor("#336699"));
        TextLabel* onY3 = labels->createTextLabel("on Y3", "editableTextLabel");
        onY3->setAxes(plot->xAxis, wb->chartAxes().thirdAxis());
        onY3->setCoords(400, 1000);
        ArrowLabel* arrow = labels->createArrowLabel(300, 4.5, 310, 0.45, "arrowLabel");
        // The arrow gets its coordinates on creation and its axes afterwards. The same four
        // numbers are expected after reopening, so changing the axes must not convert them.
        arrow->setAxes(plot->xAxis, plot->yAxis2);
        arrow->setColor(QColor("#00aa00"), Qt::yellow, true);
        JunctionDepthLabel* junction =
            labels->createJunctionDepthLabel(r, 150, 2000, 500, "nm", "junctionDepthLabel");
        // No axis is named here: the label is expected on Y3 after reopening, which is the axis of
        // its curve R-1.
        junction->renewAxes();
        junction->setCoords(150, 2000);
        saved = labels->toJsonArray();
        wb->dataSave_toTsl_v2(path, wb->getAllCurves());
        // Saving must not have raised a message, or the file could not be relied on below.
        QCOMPARE(wb.prompter->messageCount(), 0);
    }
    TestWorkbench wb;
    prepareChart(wb.window);
    QVERIFY(wb->openTslFile(path));
    QCustomPlot* plot = wb->ui->customPlot;
    const QList<Label*> labels = wb->getLabelManager()->getLabels();
    // The file must keep the order of creation too, as the checks below go by index: range, text
    // on Y2, text on Y3, arrow, junction.
    QCOMPARE(labels.size(), 5);
    QCOMPARE(labelTexts(wb.window).mid(0, 3), (QStringList{"B-1 (10.00nm ~ 250.00nm)| Mean 1", "on Y2", "on Y3"}));
    QCOMPARE(labels.at(0)->getValueAxis(), plot->yAxis);
    QCOMPARE(labels.at(1)->getValueAxis(), plot->yAxis2);
    QCOMPARE(labels.at(2)->getValueAxis(), wb->chartAxes().thirdAxis());
    QCOMPARE(labels.at(3)->getValueAxis(), plot->yAxis2);
    QCOMPARE(labels.at(4)->getValueAxis(), wb->chartAxes().thirdAxis());
    QCOMPARE(qobject_cast<TextLabel*>(labels.at(1))->getTextItem()->position->coords(), QPointF(300, 4.5));
    QCOMPARE(qobject_cast<TextLabel*>(labels.at(2))->getTextItem()->position->coords(), QPointF(400, 1000));
    QCOMPARE(labels.at(3)->getPosList(), (QList<double>{300, 4.5, 310, 0.45}));
    // The label must be tied to the curve of the new window, found again as R-1, because the old
    // graph went with the first window.
    QCOMPARE(labels.at(4)->getCurve(), wb->findGraph(QStringLiteral("R-1")));
    // What is read is what was saved: same texts, colours, places and axes.
    const QJsonArray reread = wb->getLabelManager()->toJsonArray();
    for (int i = 0; i < saved.size(); ++i) {
        // Both objects are printed in full before the comparison, because a failing QCOMPARE
        // leaves the test function at once.
        if (reread.at(i) != saved.at(i))
            qDebug().noquote() << QJsonDocument(reread.at(i).toObject()).toJson(QJsonDocument::Compact) << "\n"
                               << QJsonDocument(saved.at(i).toObject()).toJson(QJsonDocument::Compact);
        QCOMPARE(reread.at(i), saved.at(i));
    }
}

void TestLabelFiles::unitChangeThenSaveAndReopen_data()
{
    QTest::addColumn<bool>("chartHasCurves");
    // Converts the file's um into the unit of the chart: 1 if the chart takes over um, 1000 if it
    // stays in nm.
    QTest::addColumn<double>("factor");
    // An empty chart takes the file's unit; a chart with curves keeps its own.
    QTest::newRow("into an empty chart") << false << 1.0;
    QTest::newRow("into a chart in nm") << true << 1000.0;
}

void TestLabelFiles::unitChangeThenSaveAndReopen()
{
    QFETCH(bool, chartHasCurves);
    QFETCH(double, factor);
    TestEnvironment env;
    const QString nmPath = env.filePath("nm.tsl");
    const QString umPath = env.filePath("um.tsl");
    {
        TestWorkbench wb;
        prepareChart(wb.window);
        addCurve(wb.window, "B-1", {10, 100, 200}, {1, 2, 3});
        addLabels(wb.window);
        wb->dataSave_toTsl_v2(nmPath, wb->getAllCurves());
    }
    {
        // The second window opens the nm file, changes the unit and saves again, so the um file
        // holds labels that were read and converted, not freshly made ones.
        TestWorkbench wb;
        prepareChart(wb.window);
        QVERIFY(wb->openTslFile(nmPath));
        QCOMPARE(wb->getLabelManager()->getLabelCount(), 7);
        wb->on_actionX_Unit_Micron_triggered();
        wb->dataSave_toTsl_v2(umPath, wb->getAllCurves());
    }
    TestWorkbench wb;
    prepareChart(wb.window);
    // A curve of its own fixes the chart to nm before the um file is opened.
    if (chartHasCurves)
        addCurve(wb.window, "P-1", {1, 2}, {1, 2});
    QVERIFY(wb->openTslFile(umPath));
    QCOMPARE(wb->currentXAxisUnit(), chartHasCurves ? QStringLiteral("nm") : QStringLiteral("um"));
    // Every label stands at its depth in the chart's unit.
    const double um = 0.001 * factor;
    // At this point um is the size of one nm in the chart's unit: 0.001 in a um chart, 0.001 *
    // 1000 = 1 in an nm chart. The left boundary is thus 0.1 or 100.
    auto* thickness = qobject_cast<ThicknessLabel*>(wb->getLabelManager()->getLabels().at(0));
    QCOMPARE(thickness->getLeftBoundary(), 100 * um);
    QCOMPARE(thickness->getRightBoundary(), 250 * um);
    QCOMPARE(thickness->getTextItem()->position->key(), 175 * um);
    QCOMPARE(labelObjectOfType(wb.window, "editableTextLabel").value("xPos").toDouble(), 500 * um);
    QCOMPARE(labelObjectOfType(wb.window, "editableTextLabel", 1).value("xPos").toDouble(), 0.9);
    QCOMPARE(labelObjectOfType(wb.window, "junctionDepthLabel").value("junctionDepthXPos").toDouble(), 123.4567 * um);
    QCOMPARE(labelObjectOfType(wb.window, "rangeAnalysisLabel").value("xPos").toDouble(), 130 * um);
    const QString unit = chartHasCurves ? QStringLiteral("nm") : QStringLiteral("um");
    QCOMPARE(thickness->getTextItem()->text(), chartHasCurves ? QStringLiteral("150nm") : QStringLiteral("0.15um"));
    // In the nm chart Rp must read 55.20 again. Converting the 0.06 shown in the um file would
    // give 60.00, so the exact number has to travel in the file next to the text.
    QCOMPARE(labelObjectOfType(wb.window, "doseAnalysisLabel").value("curveInfo").toString(),
             chartHasCurves ? QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2]\nRp: 55.20 nm\n(10.00 ~ 250.00nm)\n")
                            : QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2]\nRp: 0.06 um\n(0.01 ~ 0.25um)\n"));
    Q_UNUSED(unit);
}

void TestLabelFiles::deselectAllReachesTheLabels()
{
    TestEnvironment env;
    TestWorkbench wb;
    prepareChart(wb.window);
    addCurve(wb.window, "B-1", {10, 100, 200}, {1, 2, 3});
    ArrowLabel* arrow = wb->getLabelManager()->createArrowLabel(1, 2, 3, 4, "arrowLabel");
    // Selected first, because fine tuning is switched on for the selected label.
    arrow->setSelected(true);
    wb->getLabelManager()->setSelectedLabel_toFineTuningMode(QPoint());
    QVERIFY(arrow->isInFineTuningMode());
    wb->deSelectAll();
    QVERIFY(!arrow->isSelected());
    QVERIFY(!arrow->isInFineTuningMode());

    // A selection change that leaves no curve selected deselects the labels.
    arrow->setSelected(true);
    // Called directly, as no click happens here. B-1 is on the chart but not selected, which is
    // the case that must clear the labels.
    wb->selectionChanged();
    QVERIFY(!arrow->isSelected());
}

QTEST_MAIN(TestLabelFiles)
#include "tst_labelfiles.moc"
