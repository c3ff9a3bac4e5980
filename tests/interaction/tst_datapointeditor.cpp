// The data-point editor: entry by double click and by "Get", the nudges and
// steps of the red point, its drag, and the cases with no point to edit.
#include <QTest>

#include <QLineEdit>
#include <cmath>
#include <memory>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/testenvironment.h"

namespace {
const QVector<double> bEditorKeys{10, 20, 30, 40, 50};
const QVector<double> bEditorValues{1e18, 2e18, 3e18, 4e18, 5e18};
constexpr int mPoint = InteractionState::mPoint;

// What the VCSEL correction window was handed, kept past the window's end.
QStringList g_handed;

// The VCSEL correction window as the editor sees it: it takes the values
// into its focused input.
class RecordingEditorCorrection : public PcorVcselAnalysisWindow
{
    Q_OBJECT
public:
    using PcorVcselAnalysisWindow::PcorVcselAnalysisWindow;
public slots:
    void setFocusedLineEditText(QString text) { g_handed << text; }
};
} // namespace

class TestDataPointEditor : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_env.reset(new TestEnvironment); }
    void cleanup()
    {
        m_wb.reset();
        m_env.reset();
    }

    void doubleClickBetweenTwoPoints_data();
    void doubleClickBetweenTwoPoints();
    void getTakesThePositionField_data();
    void getTakesThePositionField();
    void noPointToEditKeepsTheMode();
    void upAndDownOnALogAxis();
    void upAndDownOnALinearAxis();
    void refusedNudges();
    void leftAndRightStepAlongTheCurve();
    void dragMovesTheRedPoint();
    void arrowKeysMoveTheRedPoint();
    void aRemovedCurveLeavesTheEditorSafe();
    void valuesGoToTheVcselCorrectionWindow_data();
    void valuesGoToTheVcselCorrectionWindow();

private:
    void makeChart(UserCharacter edition);
    // B-1 selected and legend-clicked, the red point on it at the key.
    void editPointAt(double key);
    double redKey() const { return wb()->mPointTracer->graphKey(); }
    QString description() const { return wb()->ui->lineEdit_curveDescription->text(); }
    TessalinePlot* plot() const { return m_wb->window->ui->customPlot; }
    VorlixWorkbench* wb() const { return m_wb->window; }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
    QCPGraph* m_b = nullptr;
};

void TestDataPointEditor::makeChart(UserCharacter edition)
{
    m_wb.reset(new TestWorkbench(edition));
    wb()->resize(1200, 800);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    m_b = addCurve(wb(), QStringLiteral("B-1"), bEditorKeys, bEditorValues, QColor(0, 0, 255));
    wb()->setXRange(0, 1000);
    wb()->setY1Range(1e15, 1e21);
    plot()->replot();
}

void TestDataPointEditor::editPointAt(double key)
{
    wb()->setAdvancedLockerChecked(false);
    wb()->legendClickedGraph = m_b;
    wb()->setCurveSelected(m_b, true);
    wb()->selectionChanged();
    wb()->mPointEntry(m_b, key);
    QCOMPARE(wb()->interaction()->currentMode, mPoint);
}

void TestDataPointEditor::doubleClickBetweenTwoPoints_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("selectedBefore");
    QTest::newRow("delivered, not selected") << int(cCustomer) << false;
    // The first click takes the selected curve out of the selection; the
    // double click still means that curve.
    QTest::newRow("delivered, selected") << int(cCustomer) << true;
    QTest::newRow("engineer, not selected") << int(cEngineer) << false;
    QTest::newRow("engineer, selected") << int(cEngineer) << true;
}

void TestDataPointEditor::doubleClickBetweenTwoPoints()
{
    QFETCH(int, edition);
    QFETCH(bool, selectedBefore);
    makeChart(UserCharacter(edition));
    if (selectedBefore) {
        // Selected as the user does it, through its legend entry.
        clickAt(plot(), plot()->legend->itemWithPlottable(m_b)->rect().center());
        QVERIFY(m_b->selected());
    }
    // A point on the drawn line between the points at 20 and 30.
    const QPointF a(plot()->xAxis->coordToPixel(20), plot()->yAxis->coordToPixel(2e18));
    const QPointF b(plot()->xAxis->coordToPixel(30), plot()->yAxis->coordToPixel(3e18));
    const double px = plot()->xAxis->coordToPixel(24);
    const QPoint at(qRound(px), qRound(a.y() + (b.y() - a.y()) * (px - a.x()) / (b.x() - a.x())));
    doubleClickAt(plot(), at);

    // The double click selected the curve and put the red point on the first
    // point at or right of the click.
    QVERIFY(m_b->selected());
    QCOMPARE(wb()->interaction()->currentMode, mPoint);
    QVERIFY(wb()->mPointTracer->visible());
    QCOMPARE(wb()->mPointTracer->graph(), m_b);
    QCOMPARE(redKey(), 30.0);
    QCOMPARE(description(), QStringLiteral("(30.00, 3.0000e+18)"));
    // The point mode holds the red point: the lock is vertical, the view stays.
    QCOMPARE(wb()->interaction()->lockState, int(InteractionState::lockVertical));
}

void TestDataPointEditor::getTakesThePositionField_data()
{
    QTest::addColumn<bool>("logX");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("key");
    // C-1 has keys 0.5, 10, 20, 30, 40, 50: a position of 0 and one of 1 land
    // on different points.
    QTest::newRow("linear") << false << "25" << 30.0;
    // On a logarithmic x axis the field holds log10 x: 10^1.5 = 31.6.
    QTest::newRow("log, exponent") << true << "1.5" << 40.0;
    // Text that is no number reads 0: x = 0 on a linear axis, 10^0 = 1 on a log one.
    QTest::newRow("linear, no number") << false << "abc" << 0.5;
    QTest::newRow("log, no number") << true << "abc" << 10.0;
}

void TestDataPointEditor::getTakesThePositionField()
{
    QFETCH(bool, logX);
    QFETCH(QString, field);
    QFETCH(double, key);
    makeChart(cCustomer);
    QCPGraph* c = addCurve(wb(), QStringLiteral("C-1"), {0.5, 10, 20, 30, 40, 50},
                           {1e17, 1e18, 2e18, 3e18, 4e18, 5e18});
    if (logX)
        wb()->ui->actionX_axis_log_mode->setChecked(true);
    wb()->setAdvancedLockerChecked(false);
    wb()->legendClickedGraph = c;
    wb()->on_pushButton_Get_point_clicked();
    QVERIFY(!wb()->mPointTracer->visible()); // the curve is not selected yet
    wb()->setCurveSelected(c, true);
    wb()->selectionChanged();
    wb()->ui->lineEdit_Xaxis_Pos->setText(field);
    wb()->on_pushButton_Get_point_clicked();
    QCOMPARE(wb()->interaction()->currentMode, mPoint);
    QCOMPARE(wb()->mPointTracer->graph(), c);
    QCOMPARE(redKey(), key);
}

void TestDataPointEditor::noPointToEditKeepsTheMode()
{
    makeChart(cCustomer);
    wb()->legendClickedGraph = m_b;
    wb()->setCurveSelected(m_b, true);
    wb()->selectionChanged();
    const int mode = wb()->interaction()->currentMode;
    // Beyond the last key.
    wb()->mPointEntry(m_b, 60);
    QCOMPARE(wb()->interaction()->currentMode, mode);
    QVERIFY(!wb()->mPointTracer->visible());
    // A curve without points.
    QCPGraph* empty = addCurve(wb(), QStringLiteral("Empty-1"), {}, {});
    wb()->setCurveSelected(empty, true);
    wb()->mPointEntry(empty, 0);
    QCOMPARE(wb()->interaction()->currentMode, mode);
    QVERIFY(!wb()->mPointTracer->visible());
    // A reference line is never edited point by point.
    QCPGraph* line = wb()->createReferenceLine(30);
    wb()->setCurveSelected(line, true);
    wb()->mPointEntry(line, 0);
    QVERIFY(!wb()->mPointTracer->visible());
}

void TestDataPointEditor::upAndDownOnALogAxis()
{
    makeChart(cEngineer);
    editPointAt(30);
    const int notesBefore = stackNotes(wb()).size();
    wb()->shift_LegendClickedPoint_Up();
    // Six decades over 200 steps: one step multiplies by 10^0.03.
    const double up = 3e18 * std::pow(10.0, 0.03);
    QCOMPARE(valuesOf(m_b)[2], up);
    QCOMPARE(description(), QStringLiteral("(30.00, ") + QString::number(up, 'e', 4) + ")");
    wb()->shift_LegendClickedPoint_Down();
    QCOMPARE(valuesOf(m_b)[2], 3e18);
    QCOMPARE(keysOf(m_b), bEditorKeys);
    QCOMPARE(stackNotes(wb()).mid(notesBefore),
             (QStringList{QStringLiteral("B-1 | before [Modify Red Point]: Key_Up"),
                          QStringLiteral("B-1 | before [Modify Red Point]: Key_Down")}));
}

void TestDataPointEditor::upAndDownOnALinearAxis()
{
    makeChart(cCustomer);
    wb()->ui->actionY_axis_log_mode->setChecked(false);
    wb()->setY1Range(0, 1e19);
    editPointAt(20);
    wb()->shift_LegendClickedPoint_Up();
    QCOMPARE(valuesOf(m_b)[1], 2e18 + 5e16);
    wb()->shift_LegendClickedPoint_Down();
    QCOMPARE(valuesOf(m_b)[1], 2e18);
}

void TestDataPointEditor::refusedNudges()
{
    makeChart(cEngineer);
    // A Y2 point steps by a factor of the Y2 range; from a lower bound of 0
    // there is none, and the point stays.
    wb()->setCurveSelected(m_b, true);
    wb()->setCurveUseY2();
    QCOMPARE(m_b->valueAxis(), plot()->yAxis2);
    wb()->ui->actionY2_axis_log_mode->setChecked(false);
    wb()->setY2Range(0, 100);
    editPointAt(40);
    wb()->shift_LegendClickedPoint_Up();
    QCOMPARE(valuesOf(m_b), bEditorValues);
    QCOMPARE(description(), QStringLiteral("(40.00, 4.0000e+18)"));
    // A protected curve keeps its point; the note is still taken.
    wb()->setY2Range(1, 100);
    wb()->setCurveProtected(m_b);
    const int notesBefore = stackNotes(wb()).size();
    wb()->shift_LegendClickedPoint_Up();
    QCOMPARE(valuesOf(m_b), bEditorValues);
    QCOMPARE(stackNotes(wb()).size(), notesBefore + 1);
    // Locked: nothing at all.
    wb()->setCurveUnProtected(m_b);
    wb()->setAdvancedLockerChecked(true);
    wb()->shift_LegendClickedPoint_Down();
    QCOMPARE(valuesOf(m_b), bEditorValues);
    QCOMPARE(stackNotes(wb()).size(), notesBefore + 1);
}

void TestDataPointEditor::leftAndRightStepAlongTheCurve()
{
    makeChart(cCustomer);
    editPointAt(10);
    wb()->ui->lineEdit_curveDescription->clear();
    // At the first point Left stays and still renews the text.
    wb()->shift_LegendClickedPoint_Left();
    QCOMPARE(redKey(), 10.0);
    QCOMPARE(description(), QStringLiteral("(10.00, 1.0000e+18)"));
    wb()->shift_LegendClickedPoint_Right();
    wb()->shift_LegendClickedPoint_Right();
    QCOMPARE(redKey(), 30.0);
    wb()->shift_LegendClickedPoint_Left();
    QCOMPARE(redKey(), 20.0);
    wb()->mPointEntry(m_b, 45);
    wb()->shift_LegendClickedPoint_Right();
    QCOMPARE(redKey(), 50.0);
    QCOMPARE(description(), QStringLiteral("(50.00, 5.0000e+18)"));
    QCOMPARE(keysOf(m_b), bEditorKeys);
    QCOMPARE(valuesOf(m_b), bEditorValues);
}

void TestDataPointEditor::dragMovesTheRedPoint()
{
    makeChart(cEngineer);
    editPointAt(30);
    wb()->plottableClickedGraph = m_b;
    const int notesBefore = stackNotes(wb()).size();
    const QPoint from(qRound(plot()->xAxis->coordToPixel(30)), qRound(plot()->yAxis->coordToPixel(3e18)));
    const QPoint to = from + QPoint(25, -40);
    drag(plot(), from, to, 4);
    // The point mode locks x: the value follows the mouse by its ratio.
    const double ratio = plot()->yAxis->pixelToCoord(to.y()) / plot()->yAxis->pixelToCoord(from.y());
    QCOMPARE(keysOf(m_b), bEditorKeys);
    QVERIFY(std::abs(valuesOf(m_b)[2] / (3e18 * ratio) - 1) < 1e-9);
    QCOMPARE(redKey(), 30.0);
    QCOMPARE(description(), QStringLiteral("(30.00, ") + QString::number(valuesOf(m_b)[2], 'e', 4) + ")");
    QCOMPARE(stackNotes(wb()).mid(notesBefore),
             QStringList{QStringLiteral("B-1 | before [Modify Red Point] from 3e+18")});
}

void TestDataPointEditor::arrowKeysMoveTheRedPoint()
{
    makeChart(cEngineer);
    wb()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wb()));
    editPointAt(30);
    // In point mode the arrow keys work on the red point, not on the curves.
    QTest::keyClick(plot(), Qt::Key_Up);
    QCOMPARE(valuesOf(m_b)[2], 3e18 * std::pow(10.0, 0.03));
    QCOMPARE(keysOf(m_b), bEditorKeys);
    QTest::keyClick(plot(), Qt::Key_Down);
    QCOMPARE(valuesOf(m_b), bEditorValues);
    QTest::keyClick(plot(), Qt::Key_Right);
    QCOMPARE(redKey(), 40.0);
    QTest::keyClick(plot(), Qt::Key_Left);
    QTest::keyClick(plot(), Qt::Key_Left);
    QCOMPARE(redKey(), 20.0);
    QCOMPARE(keysOf(m_b), bEditorKeys);
    QCOMPARE(valuesOf(m_b), bEditorValues);
    QCOMPARE(wb()->interaction()->currentMode, mPoint);
    wb()->setCloseWindowWarningEnabled(false);
}

void TestDataPointEditor::aRemovedCurveLeavesTheEditorSafe()
{
    makeChart(cCustomer);
    editPointAt(30);
    wb()->plottableClickedGraph = m_b;
    wb()->removeGraphFromCustomPlot(m_b);
    // The red point's curve, the clicked curve and the legend-clicked curve
    // are gone: keys, drags and double clicks find nothing to work on.
    wb()->shift_LegendClickedPoint_Left();
    wb()->shift_LegendClickedPoint_Right();
    wb()->shiftPoint(1, 1);
    wb()->interaction()->currentMode = mPoint;
    drag(plot(), QPoint(400, 300), QPoint(420, 280), 2);
    wb()->plottableDoubleClick(nullptr, 0, nullptr);
    QCOMPARE(wb()->getLegendCurveCount(), 0);
}

void TestDataPointEditor::valuesGoToTheVcselCorrectionWindow_data()
{
    QTest::addColumn<bool>("windowOpen");
    QTest::addColumn<QStringList>("handed");
    QTest::newRow("window open") << true << QStringList{"3.0000e+18", "4.0000e+18"};
    // A closed window's slot is empty and skipped.
    QTest::newRow("window closed") << false << QStringList();
}

void TestDataPointEditor::valuesGoToTheVcselCorrectionWindow()
{
    QFETCH(bool, windowOpen);
    QFETCH(QStringList, handed);
    makeChart(cCustomer);
    g_handed.clear();
    wb()->windows()->add<PcorVcselAnalysisWindow>(new RecordingEditorCorrection(wb()->analysisHost()));
    if (!windowOpen)
        delete wb()->windows()->open<PcorVcselAnalysisWindow>();
    editPointAt(25);
    wb()->shift_LegendClickedPoint_Right();
    QCOMPARE(g_handed, handed);
    // The panel shows the point either way.
    QCOMPARE(description(), QStringLiteral("(40.00, 4.0000e+18)"));
    delete wb()->windows()->open<PcorVcselAnalysisWindow>();
}

QTEST_MAIN(TestDataPointEditor)
#include "tst_datapointeditor.moc"
