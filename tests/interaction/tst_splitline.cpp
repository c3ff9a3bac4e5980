/*
 * Drives the window's reference lines through its slots and methods and reads the result back from
 * the plotted data, the position field and the lists of referenceLines(). The WorkbenchTest base
 * supplies the window, which w() shortens. Most tests set the axis scale and range first and then
 * create the line, because its start position and the meaning of the field's text depend on both.
 * Several keep the line's pointer across later calls, which also proves that the line is moved and
 * not replaced.
 */
#include <QTest>

#include <QCheckBox>
#include <QLineEdit>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/workbenchtest.h"

// The split line with its position field and copy, the lines of the rework
// panels and the anti-negative band over changing ranges.
class TestSplitLine : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void fieldOnLogAndLinearAxes_data();
    void fieldOnLogAndLinearAxes();
    void secondCheckReusesTheLine();
    void spaceCopiesTheLine();
    void stretchShowsTheDraggedPlace();
    void panelLines_data();
    void panelLines();
    void bandFollowsTheRanges();

private:
    VorlixWorkbench* w() const { return m_wb->window; }
    // setChecked() does not emit clicked(), so the slot is called by hand. Both steps are needed
    // for the box and its handler to agree.
    void checkSplitLine(bool checked)
    {
        w()->ui->checkBox_LinePos->setChecked(checked);
        w()->on_checkBox_LinePos_clicked(checked);
    }
};

void TestSplitLine::fieldOnLogAndLinearAxes_data()
{
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("typedX");
    // On a logarithmic axis the field holds the exponent. The line starts in the middle of the
    // range, sqrt(10 * 1000) = 100, shown as "2", and typing "3" moves it to 1000. On the linear
    // axis the middle is (0 + 200) / 2 = 100 and the text is the position itself.
    QTest::newRow("log 10..1000") << true << 10.0 << 1000.0 << "2" << 100.0 << "3" << 1000.0;
    QTest::newRow("linear 0..200") << false << 0.0 << 200.0 << "100" << 100.0 << "42" << 42.0;
    // Text that is no number counts as exponent 0, which puts the line at 10^0 = 1.
    QTest::newRow("not a number on log") << true << 10.0 << 1000.0 << "2" << 100.0 << "x" << 1.0;
}

void TestSplitLine::fieldOnLogAndLinearAxes()
{
    QFETCH(bool, log);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, field);
    QFETCH(double, x);
    QFETCH(QString, typed);
    QFETCH(double, typedX);
    w()->on_actionX_axis_log_mode_toggled(log);
    w()->ui->customPlot->xAxis->setRange(lower, upper);
    checkSplitLine(true);
    QCOMPARE(w()->ui->lineEdit_Xaxis_Pos->text(), field);
    QCPGraph* line = w()->referenceLines()->splitLine();
    QVERIFY(line);
    QCOMPARE(line->name(), QStringLiteral("`Vertical"));
    QCOMPARE(line->data()->constBegin()->key, x);
    QCOMPARE(line->selectionDecorator()->pen(), QPen(QColor(255, 0, 0), 1, Qt::SolidLine));
    QVERIFY(!w()->ui->pushButton_Get_point->isHidden());
    QCOMPARE(w()->getLegendCurveCount(), 0);
    w()->ui->lineEdit_Xaxis_Pos->setText(typed);
    w()->on_lineEdit_Xaxis_Pos_editingFinished();
    QCOMPARE(line->data()->constBegin()->key, typedX);
    // constEnd() points past the last point, hence the step back. Both ends must have the same key
    // for the line to stay vertical.
    QCOMPARE((line->data()->constEnd() - 1)->key, typedX);
    checkSplitLine(false);
    // Unchecking takes the line out of the chart, so the pointer kept above is not used from here
    // on.
    QVERIFY(!w()->referenceLines()->splitLine());
    QVERIFY(w()->plotGraphs().isEmpty());
    QVERIFY(w()->ui->lineEdit_Xaxis_Pos->isHidden());
}

void TestSplitLine::secondCheckReusesTheLine()
{
    checkSplitLine(true);
    QCPGraph* line = w()->referenceLines()->splitLine();
    // The slot runs a second time while the line exists: the pointer and the single name show that
    // none was added.
    w()->on_checkBox_LinePos_clicked(true);
    QCOMPARE(w()->referenceLines()->splitLine(), line);
    QCOMPARE(graphNames(w()), QStringList{"`Vertical"});
    checkSplitLine(false);
    QVERIFY(w()->plotGraphs().isEmpty());
}

void TestSplitLine::spaceCopiesTheLine()
{
    w()->on_actionX_axis_log_mode_toggled(false);
    checkSplitLine(true);
    w()->ui->lineEdit_Xaxis_Pos->setText(QStringLiteral("42"));
    w()->on_lineEdit_Xaxis_Pos_editingFinished();
    w()->duplicateSplitLine();
    // The copy is listed before the split line and takes the suffix _0.
    QCOMPARE(graphNames(w()), (QStringList{"`Vertical_0", "`Vertical"}));
    QCPGraph* copy = w()->findGraph(QStringLiteral("`Vertical_0"));
    QCOMPARE(copy->data()->constBegin()->key, 42.0);
    // The expected colour passes through the same theme switch as the window's, so the comparison
    // does not depend on the theme.
    QCOMPARE(copy->pen().color(), w()->switch_colorBy_uiTheme(QColor(0, 204, 255)));
    // The copy counts among the vertical lines, while the split line itself is kept apart from
    // them.
    QCOMPARE(w()->referenceLines()->verticalLines(), QList<QCPGraph*>{copy});
    QCOMPARE(w()->referenceLines()->splitLine()->data()->constBegin()->key, 42.0);
    QCOMPARE(w()->ui->lineEdit_Xaxis_Pos->text(), QStringLiteral("42"));
    // Without the split line the key does nothing.
    checkSplitLine(false);
    w()->duplicateSplitLine();
    QCOMPARE(graphNames(w()), QStringList{"`Vertical_0"});
}

void TestSplitLine::stretchShowsTheDraggedPlace()
{
    w()->on_actionX_axis_log_mode_toggled(true);
    w()->ui->customPlot->xAxis->setRange(10, 1000);
    checkSplitLine(true);
    QCPGraph* line = w()->referenceLines()->splitLine();
    // The shift is start minus end: the line begins at 100, the middle of 10..1000 on a log axis,
    // and 100 - (-900) = 1000.
    w()->shiftCurve_in_xAxis(line, -900); // a drag to 1000
    w()->ui->customPlot->yAxis->setRange(1e10, 1e20);
    // Here the field catches up with the moved line, log10(1000) = 3, and the line's ends are
    // stretched to the new Y range.
    w()->alignAxisRanges();
    QCOMPARE(w()->ui->lineEdit_Xaxis_Pos->text(), QStringLiteral("3"));
    QCOMPARE(line->data()->constBegin()->value, 1e10);
    QCOMPARE((line->data()->constEnd() - 1)->value, 1e20);
}

void TestSplitLine::panelLines_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("pos");
    QTest::addColumn<bool>("made");
    QTest::newRow("horizon on log Y1") << "horizon" << 2.0 << true;
    QTest::newRow("vertical") << "vertical" << 2.0 << true;
    QTest::newRow("negative") << "vertical" << -1.0 << false;
    QTest::newRow("other type") << "slanted" << 2.0 << false;
}

void TestSplitLine::panelLines()
{
    QFETCH(QString, type);
    QFETCH(double, pos);
    QFETCH(bool, made);
    w()->on_actionY_axis_log_mode_toggled(true);
    w()->on_actionX_axis_log_mode_toggled(true);
    QCPGraph* line = w()->createSplitLine(nullptr, pos, type, QColor(1, 2, 3));
    // Two rows expect no line: a negative position and an unknown type both give null, and the
    // test ends there.
    QCOMPARE(line != nullptr, made);
    if (!line)
        return;
    // With both axes logarithmic, a horizon position is an exponent, so 2 gives the value 100,
    // while a vertical position is the key itself and stays 2.
    if (type == QLatin1String("horizon"))
        QCOMPARE(line->data()->constBegin()->value, 100.0);
    else
        QCOMPARE(line->data()->constBegin()->key, 2.0);
    QCOMPARE(line->pen(), QPen(QColor(1, 2, 3), 1, Qt::DashLine));
    // Drawn, but none of the chart's curves: not listed, found or saved.
    QVERIFY(w()->plotGraphs().isEmpty());
    QVERIFY(w()->ui->customPlot->hasPlottable(line));
    // Given an existing line, the call moves it and returns the same pointer. In the horizon row
    // this also turns it into a vertical line.
    QCOMPARE(w()->createSplitLine(line, 3, QStringLiteral("vertical"), Qt::red), line);
    QCOMPARE(line->data()->constBegin()->key, 3.0);
}

void TestSplitLine::bandFollowsTheRanges()
{
    // The X axis must be linear, since the range below reaches under zero.
    w()->on_actionX_axis_log_mode_toggled(false);
    w()->ui->actionAnti_Negtive_mode->setChecked(true);
    w()->setXRange(-300, 500);
    w()->setY1Range(1e12, 1e21);
    QCPGraph* up = w()->referenceLines()->antiNegtiveLineUp();
    QCPGraph* down = w()->referenceLines()->antiNegtiveLineDown();
    // The band covers the negative part of the X range, from -300 to 0, with one line at the top
    // and one at the bottom of the Y1 range. The positive part up to 500 is left out.
    QCOMPARE(pointsOf(up), QStringLiteral("-300:1e+21 0:1e+21"));
    QCOMPARE(pointsOf(down), QStringLiteral("-300:1e+12 0:1e+12"));
    // Remove all leaves the band.
    w()->on_actionRemoveAllReferenceLine_triggered();
    QCOMPARE(graphNames(w()), (QStringList{"`Anti-Negtive Line: Up", "`Anti-Negtive Line: Down"}));
}

QTEST_MAIN(TestSplitLine)
#include "tst_splitline.moc"
