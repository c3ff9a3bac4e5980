/*
 * Drives a real workbench window and checks its chart: start values, range edits, axis locks,
 * dragging, wheel zoom, tick and label switches, legend placement and window layout. The window is
 * built anew for each data row, so a test may change it freely without affecting the next.
 * Table-driven tests name an axis as text, and column() turns that name into the axis with its
 * edits, lock button and label. Expected log-axis edit texts are exponents, while expected ranges
 * are the axis values themselves. Tests that need pixel positions show the window and wait for it
 * before reading geometry.
 */
#include <QMimeData>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "chart/chartlook.h"
#include "chart/curvevisibility.h"
#include "interaction/interactionstate.h"
#include "chart/windowlayout.h"
#include "plot/graphdata.h"
#include "plot/tessalineaxisticker.h"
#include "plot/tessalineplot.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
// Filled by position in column(), so the order of the fields matters. Swapping max and min would
// still compile, because both are QLineEdit pointers, and would turn the range checks round.
struct AxisColumn
{
    QCPAxis* axis;
    QLineEdit* max;
    QLineEdit* min;
    QPushButton* lock;
    QLabel* label;
};

// A name other than X, Y1 or Y2 falls through to the third axis, so a misspelt name in a data row
// tests Y3 instead of failing. The third axis comes from chartAxes(), as it is not one of the
// plot's built-in axis members.
AxisColumn column(VorlixWorkbench* wb, const QString& name)
{
    Ui::VorlixWorkbench* ui = wb->ui;
    if (name == QLatin1String("X"))
        return {ui->customPlot->xAxis, ui->lineEdit_Xaxis_max, ui->lineEdit_Xaxis_min,
                ui->pushButton_Xaxis_lock, ui->label_axisRange_X};
    if (name == QLatin1String("Y1"))
        return {ui->customPlot->yAxis, ui->lineEdit_Yaxis_max, ui->lineEdit_Yaxis_min,
                ui->pushButton_Yaxis_lock, ui->label_axisRange_Y1};
    if (name == QLatin1String("Y2"))
        return {ui->customPlot->yAxis2, ui->lineEdit_Y2axis_max, ui->lineEdit_Y2axis_min,
                ui->pushButton_Y2axis_lock, ui->label_axisRange_Y2};
    return {wb->chartAxes().thirdAxis(), ui->lineEdit_Y3axis_max, ui->lineEdit_Y3axis_min,
            ui->pushButton_Y3axis_lock, ui->label_axisRange_Y3};
}

// Typing into an edit and leaving it
void finishEdit(QLineEdit* edit, const QString& text)
{
    // setText() does not emit editingFinished(), so the signal is emitted by hand to run the
    // handler that reads the text. The text has to be in place first.
    edit->setText(text);
    emit edit->editingFinished();
}

// The keys always go on the X axis; the caller chooses the value axis. Nothing is redrawn here, so
// a test that depends on drawn state must call replot() itself.
QCPGraph* addCurve(VorlixWorkbench* wb, const QString& name, QCPAxis* valueAxis,
                   const QVector<double>& keys, const QVector<double>& values)
{
    QCPGraph* graph = wb->ui->customPlot->addGraph(wb->ui->customPlot->xAxis, valueAxis);
    graph->setName(name);
    setGraphData(graph, keys, values);
    return graph;
}

// The tolerance is relative because the axes run from 1 to 1e23: at 1e23 a difference of 1e14
// still passes. When one side is 0 the other must be exactly 0, since the tolerance then shrinks
// with the value itself. NaN compares as not near.
bool near(double a, double b)
{
    return qAbs(a - b) <= 1e-9 * std::max(qAbs(a), qAbs(b));
}

} // namespace

// Qt Test finds the private slots by name. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row, so renaming one of the pair without the other
// breaks the link.
class TestChartView : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after every test function, and again for every row
    // of a table-driven one.
    void init();
    void cleanup();

    void axesAfterConstruction_data();
    void axesAfterConstruction();
    void layersTracersAndLegend();
    void formStartState_data();
    void formStartState();
    void formRanges_data();
    void formRanges();
    void rangeEdits_data();
    void rangeEdits();
    void untouchedEditKeepsExactRange();
    void autoRangeCountsHiddenCurvesNotReferenceLines();
    void locksByMode_data();
    void locksByMode();
    void lockClickKeepsSelection();
    void dragOnChartMovesUnlockedAxes();
    void wheelStepZoomsThreeValueAxes();
    void logSwitch();
    void axisLabelSwitchRestoresLabelAndPaddings();
    void subTicksFollowLogMode();
    void gridAndFonts();
    void legendPlacementRules();
    void layoutFollowsWindowSize();
    void embeddingInterface();

private:
    // Declared before the window so that it is also destroyed after it: members are destroyed in
    // reverse order of declaration.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
    // Valid between init() and cleanup(), because it dereferences m_wb without a check.
    VorlixWorkbench* wb() const { return m_wb->window; }
    TessalinePlot* plot() const { return m_wb->window->ui->customPlot; }
};

void TestChartView::init()
{
    // The environment has to exist before the window, whose constructor runs inside it.
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(cCustomer));
}

void TestChartView::cleanup()
{
    // The reverse order of init(): the window goes while its environment still exists.
    m_wb.reset();
    m_env.reset();
}

// On the log axes the edit texts are the exponents of the bounds: an upper bound of 1e23 shows as
// 23, and a lower bound of 1.0 shows as 0 because log10(1) is 0. The linear X axis shows its
// bounds directly.
void TestChartView::axesAfterConstruction_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<bool>("logScale");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<bool>("visible");
    QTest::newRow("X") << "X" << false << 0.0 << 1500.0 << "Horizontal Axis (nm)" << "1500" << "0"
                       << true;
    QTest::newRow("Y1") << "Y1" << true << 1e15 << 1e23 << "Y1 Axis in LOG mode" << "23" << "15"
                        << true;
    QTest::newRow("Y2") << "Y2" << true << 1.0 << 1e8 << "Y2 Axis in LOG mode" << "8" << "0"
                        << true;
    QTest::newRow("Y3") << "Y3" << true << 1.0 << 1e6 << "Y3 Axis Resistivity(Ohm-cm)" << "6"
                        << "0" << false;
}

void TestChartView::axesAfterConstruction()
{
    QFETCH(QString, axis);
    QFETCH(bool, logScale);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, label);
    QFETCH(QString, maxText);
    QFETCH(QString, minText);
    QFETCH(bool, visible);
    const AxisColumn c = column(wb(), axis);
    QVERIFY(c.axis);
    // The comparison with the expected flag checks both cases: a log row needs a logarithmic axis,
    // and the X row needs one that is not.
    QCOMPARE(c.axis->scaleType() == QCPAxis::stLogarithmic, logScale);
    QVERIFY(near(c.axis->range().lower, lower));
    QVERIFY(near(c.axis->range().upper, upper));
    QCOMPARE(c.axis->label(), label);
    QCOMPARE(c.max->text(), maxText);
    QCOMPARE(c.min->text(), minText);
    QCOMPARE(c.axis->visible(), visible);
    // The first letter selects exponent or general notation as in QString::number(), and the b
    // asks for powers of ten drawn as a raised exponent.
    QCOMPARE(c.axis->numberFormat(), logScale ? QStringLiteral("eb") : QStringLiteral("gb"));
    QCOMPARE(c.lock->text(), QStringLiteral("Lock"));
    QCOMPARE(c.label->text(), axis);
    // The Y3 column is hidden with its axis.
    QCOMPARE(!c.max->isHidden(), visible);
    QCOMPARE(!c.lock->isHidden(), visible);
    QCOMPARE(!c.label->isHidden(), visible);
    // Holds for Y3 too: its edit is hidden but not disabled, so it works as soon as the column is
    // shown.
    QVERIFY(c.max->isEnabled());
}

void TestChartView::layersTracersAndLegend()
{
    TessalinePlot* p = plot();
    QCPLayer* main = p->layer(QStringLiteral("main"));
    QCPLayer* top = p->layer(QStringLiteral("TopLayer"));
    QVERIFY(top);
    // A layer with a higher index is drawn later. The index directly after main puts the tracers
    // on this layer above what is drawn on main.
    QCOMPARE(top->index(), main->index() + 1);
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false for a
    // shown widget inside a window that is not on screen, so it could not tell the two apart.
    QVERIFY(wb()->ui->checkBox_ShowY3Axis->isHidden());
    QVERIFY(wb()->ui->label_11->isHidden());

    // Both tracers exist from the start but stay invisible, and the plot counts them as its own
    // items.
    for (QCPItemTracer* tracer : {wb()->mPointTracer, wb()->infoPointTracer}) {
        QVERIFY(tracer);
        QVERIFY(!tracer->visible());
        QCOMPARE(tracer->layer(), top);
        QVERIFY(p->isOwnItem(tracer));
    }
    QVERIFY(!wb()->mPointTracer->selectable());
    QCOMPARE(wb()->mPointTracer->size(), 7.0);
    QCOMPARE(wb()->infoPointTracer->size(), 9.0);
    // Empty although two tracers exist: the plot's own items are kept out of this list.
    QVERIFY(p->chartItems().isEmpty());

    QCPLayoutInset* inset = p->axisRect()->insetLayout();
    // With free placement the inset rectangle is given in fractions of the axis rect, so (0.9,
    // 0.1) is nine tenths across and one tenth down.
    QCOMPARE(inset->insetPlacement(0), QCPLayoutInset::ipFree);
    QCOMPARE(inset->insetRect(0).topLeft(), QPointF(0.9, 0.1));
    QCOMPARE(wb()->curveVisibility().legendDefaultTopLeft, QPointF(0.9, 0.1));
    // The default bottom edge is derived from the legend's actual height at start, so it is
    // compared with that height and not with a fixed number.
    QCOMPARE(wb()->curveVisibility().legendDefaultBottomLeft,
             QPointF(0.9, 0.1 + inset->insetRect(0).height()));
    QVERIFY(p->legend->visible());
    QCOMPARE(wb()->curveVisibility().hiddenCurveColor, QColor(208, 208, 225));
    // The whole mask is compared, so adding or dropping a single interaction flag at construction
    // fails here.
    QCOMPARE(p->interactions(), QCP::Interactions(0x2f));
    QCOMPARE(p->userCharacter(), int(cCustomer));
    QVERIFY(!wb()->ui->actionAnti_Negtive_mode->isChecked());
    QCOMPARE(wb()->chartLook().state().highLight.color(), QColor(255, 20, 147));
    // The bare form leaves this box enabled, as the math box row of formStartState_data() shows,
    // so the disabled state is the work of the window's constructor. The label text below and the
    // grid check box differ from the form in the same way.
    QVERIFY(!wb()->ui->groupBox_math_operation->isEnabled());
    QCOMPARE(wb()->ui->label_math_active->text(), QStringLiteral("Operation Off"));
    QVERIFY(wb()->ui->checkBox_GridLine->isChecked());
    QVERIFY(p->xAxis->grid()->visible());
    QVERIFY(!p->yAxis->grid()->subGridVisible());
    QVERIFY(wb()->ui->magnifyXScaleNumber->isHidden());
    QVERIFY(wb()->ui->pushButton_Get_point->isHidden());
}

// The name column is the widget's object name, which is how the test finds it. For a group box the
// text column holds the title.
void TestChartView::formStartState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("curve info box") << "groupBox_curve_info" << "QGroupBox" << "Curve Information"
                                    << true;
    QTest::newRow("axis box") << "groupBox_Axis_range" << "QGroupBox" << "Axis Range" << true;
    QTest::newRow("advanced box") << "groupBox_curve_section" << "QGroupBox" << "Advanced" << true;
    QTest::newRow("math box") << "groupBox_math_operation" << "QGroupBox"
                              << "Mathematical Operation" << true;
    QTest::newRow("split") << "pushButton_curve_split" << "QPushButton" << "Split curve" << false;
    QTest::newRow("merge curve") << "pushButton_Merge_curve" << "QPushButton" << "Merge curve"
                                 << true;
    QTest::newRow("merge sections") << "pushButton_curve_merge" << "QPushButton"
                                    << "Merge sections" << false;
    QTest::newRow("math") << "pushButton_Math_enable" << "QPushButton" << "Enable Math" << true;
    // The label's text is compared as raw rich-text source, so the spaces and quotes inside the
    // markup count.
    QTest::newRow("math label greyed") << "label_math_active" << "QLabel"
                                       << "<html><head/><body><p><span style=\" "
                                          "color:#ff0000;\">ENABLED!</span></p></body></html>"
                                       << false;
    QTest::newRow("point pitch") << "lineEdit_pointpitch" << "QLineEdit" << "10.00" << true;
    QTest::newRow("grid") << "checkBox_GridLine" << "QCheckBox" << "Grid Line" << true;
    QTest::newRow("sub grid") << "checkBox_SubGridLine" << "QCheckBox" << "SubGrid Line" << true;
    QTest::newRow("show Y3") << "checkBox_ShowY3Axis" << "QCheckBox" << "Show Y3" << true;
    QTest::newRow("locker") << "checkBox_AdvancedLocker" << "QCheckBox" << "Locked" << true;
    QTest::newRow("split line") << "checkBox_LinePos" << "QCheckBox" << "Split Line" << true;
    QTest::newRow("average") << "checkBox_avgBoundaryLines" << "QCheckBox" << "Average" << true;
    QTest::newRow("get") << "pushButton_Get_point" << "QPushButton" << "Get" << true;
    QTest::newRow("adjust BG") << "adjustBG_pushbutton" << "QPushButton" << "Adjust BG" << true;
    QTest::newRow("point label") << "label_4" << "QLabel" << " Point (number)" << true;
    QTest::newRow("noise label") << "label_5" << "QLabel" << " Noise figure (dB)" << true;
    QTest::newRow("smooth label") << "label_6" << "QLabel" << " Smooth (iterations)" << true;
    QTest::newRow("pitch label") << "label_10" << "QLabel" << " Point Pitch" << true;
    QTest::newRow("element") << "label" << "QLabel" << "Element" << true;
    QTest::newRow("data point") << "label_2" << "QLabel" << "Data Point" << true;
    QTest::newRow("annotation") << "label_7" << "QLabel" << "Annotation" << true;
    QTest::newRow("X lock") << "pushButton_Xaxis_lock" << "QPushButton" << "Lock" << true;
    QTest::newRow("Y3 range label") << "label_axisRange_Y3" << "QLabel" << "Y3" << true;
    QTest::newRow("range max") << "label_18" << "QLabel" << "Max" << true;
    QTest::newRow("X max edit") << "lineEdit_Xaxis_max" << "QLineEdit" << "" << true;
}

void TestChartView::formStartState()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    // The form as its set-up leaves it, before the constructor changes it
    QMainWindow window;
    // A bare form on a plain main window keeps the workbench constructor out of the test. The
    // window from init() is not used here, since its constructor has already changed these states.
    Ui::VorlixWorkbench form;
    form.setupUi(&window);
    // setupUi() parents the widgets to the local window, so the lookup stays inside this form and
    // the widgets are destroyed with the window.
    QWidget* widget = window.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    // The class name must match exactly; a promoted or derived widget would report its own name
    // and fail.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->isEnabled(), enabled);
    // QGroupBox has no text property, so this is an invalid variant for the boxes until the title
    // replaces it below.
    QVariant shown = widget->property("text");
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        shown = box->title();
    QCOMPARE(shown.toString(), text);
    // Of the edits in the table the point pitch must be read-only, and the X maximum must accept
    // typing.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(edit->isReadOnly(), name == QLatin1String("lineEdit_pointpitch"));
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        QVERIFY(!check->isChecked());
    QCOMPARE(form.customPlot->parentWidget(), form.centralWidget);
    QCOMPARE(window.centralWidget(), form.centralWidget);
}

// Sliders and spin boxes share one table, so integer ranges are written as doubles too. The pitch
// slider works in hundredths of its box: 1 to 10000 at 1000 against 0.01 to 100 at 10.
void TestChartView::formRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::newRow("point slider") << "horizontalSlider_Param_1" << 200.0 << 1200.0 << 500.0;
    QTest::newRow("pitch slider") << "horizontalSlider_Param_4" << 1.0 << 10000.0 << 1000.0;
    QTest::newRow("noise slider") << "horizontalSlider_Param_2" << 0.0 << 120.0 << 120.0;
    QTest::newRow("smooth slider") << "horizontalSlider_Param_3" << 0.0 << 30.0 << 1.0;
    QTest::newRow("point box") << "doubleSpinBox_Param_1" << 5.0 << 50000.0 << 500.0;
    QTest::newRow("pitch box") << "doubleSpinBox_Param_4" << 0.01 << 100.0 << 10.0;
    QTest::newRow("noise box") << "doubleSpinBox_Param_2" << 0.0 << 120.0 << 120.0;
    QTest::newRow("smooth box") << "doubleSpinBox_Param_3" << 0.0 << 100.0 << 0.0;
    QTest::newRow("BG layers") << "spinBox_BGlayer" << 1.0 << 15.0 << 5.0;
}

void TestChartView::formRanges()
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    // Unlike formStartState(), this looks in the constructed window, so the values include
    // whatever the constructor set.
    QWidget* widget = wb()->findChild<QWidget*>(name);
    QVERIFY(widget);
    // Reading through properties lets one test body serve QSlider, QSpinBox and QDoubleSpinBox,
    // which have no common base class with these getters.
    QCOMPARE(widget->property("minimum").toDouble(), minimum);
    QCOMPARE(widget->property("maximum").toDouble(), maximum);
    QCOMPARE(widget->property("value").toDouble(), value);
}

// Each row types into one edit and gives the complete range expected afterwards, so it also proves
// that the other bound stayed put. The first six rows are accepted; the rest are refused and must
// leave both the range and the edit's text as they were at the start.
void TestChartView::rangeEdits_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<bool>("isMax");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("textAfter");

    QTest::newRow("log Y1 maximum") << "Y1" << true << "20" << 1e15 << 1e20 << "20";
    // A fractional exponent is allowed: 12.5 sets the lower bound to 10 to the power 12.5, about
    // 3.16e12.
    QTest::newRow("log Y1 minimum") << "Y1" << false << "12.5" << std::pow(10.0, 12.5) << 1e23
                                    << "12.5";
    QTest::newRow("log Y2 maximum") << "Y2" << true << "3" << 1.0 << 1e3 << "3";
    // The Y3 edit is hidden at this point, but its handler still sets the range.
    QTest::newRow("log Y3 maximum") << "Y3" << true << "4" << 1.0 << 1e4 << "4";
    QTest::newRow("linear X maximum") << "X" << true << "1200" << 0.0 << 1200.0 << "1200";
    QTest::newRow("linear X minimum") << "X" << false << "-50" << -50.0 << 1500.0 << "-50";

    // After a refused entry the edit shows the exponent of the unchanged bound again, here 23 for
    // 1e23.
    QTest::newRow("text") << "Y1" << true << "abc" << 1e15 << 1e23 << "23";
    QTest::newRow("inf") << "Y1" << true << "inf" << 1e15 << 1e23 << "23";
    QTest::newRow("nan") << "X" << false << "nan" << 0.0 << 1500.0 << "0";
    // The text is a valid number, but 10 to the power 400 exceeds the largest double, about
    // 1.8e308. The check therefore has to cover the computed bound as well as the typed number.
    QTest::newRow("power beyond doubles") << "Y1" << true << "400" << 1e15 << 1e23 << "23";
    // On a linear axis the typed number is itself out of range for a double.
    QTest::newRow("linear overflow") << "X" << true << "1e400" << 0.0 << 1500.0 << "1500";
    // The comparison is between axis values: 10 means 1e10, which lies below the lower bound of
    // 1e15.
    QTest::newRow("maximum below minimum") << "Y1" << true << "10" << 1e15 << 1e23 << "23";
    QTest::newRow("minimum above maximum") << "X" << false << "2000" << 0.0 << 1500.0 << "0";
    // 15 gives 1e15, the same as the lower bound. An empty range is refused just like a reversed
    // one.
    QTest::newRow("equal bounds") << "Y1" << true << "15" << 1e15 << 1e23 << "23";
    QTest::newRow("equal linear bounds") << "X" << false << "1500" << 0.0 << 1500.0 << "0";
}

void TestChartView::rangeEdits()
{
    QFETCH(QString, axis);
    QFETCH(bool, isMax);
    QFETCH(QString, typed);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, textAfter);
    const AxisColumn c = column(wb(), axis);
    finishEdit(isMax ? c.max : c.min, typed);
    // For rows with a lower bound of 0 this demands exactly 0, as near() has no absolute
    // tolerance.
    QVERIFY(near(c.axis->range().lower, lower));
    QVERIFY(near(c.axis->range().upper, upper));
    QCOMPARE((isMax ? c.max : c.min)->text(), textAfter);
}

void TestChartView::untouchedEditKeepsExactRange()
{
    // The edits show rounded text, so reading it back would move the bounds: 1234.5678 would
    // become 1234.57. Leaving an edit without typing must not cause that loss.
    wb()->setXRange(0.00123, 1234.5678);
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(), QStringLiteral("1234.57"));
    QCOMPARE(wb()->ui->lineEdit_Xaxis_min->text(), QStringLiteral("0.0012"));
    // The signal is emitted without setText(), as when the focus passes through the edit
    // unchanged.
    emit wb()->ui->lineEdit_Xaxis_max->editingFinished();
    emit wb()->ui->lineEdit_Xaxis_min->editingFinished();
    QCOMPARE(plot()->xAxis->range().upper, 1234.5678);
    QCOMPARE(plot()->xAxis->range().lower, 0.00123);

    // Typing the shown value on purpose does set it.
    finishEdit(wb()->ui->lineEdit_Xaxis_max, QStringLiteral("1234.570"));
    // The trailing zero makes the typed text differ from the shown 1234.57 although the number is
    // the same. It therefore counts as an entry, and the bound moves from 1234.5678 to 1234.57.
    QCOMPARE(plot()->xAxis->range().upper, 1234.57);
}

void TestChartView::autoRangeCountsHiddenCurvesNotReferenceLines()
{
    addCurve(wb(), QStringLiteral("B-1"), plot()->yAxis, {10, 400, 900}, {2e15, 5e20, 1e18});
    QCPGraph* hidden = addCurve(wb(), QStringLiteral("P-1"), plot()->yAxis, {50, 2000},
                                {3e16, 4e20});
    // This curve's key of 2000 is the largest among the counted curves. Were hidden curves
    // skipped, the X maximum would come out as 900.
    hidden->setVisible(false);
    addCurve(wb(), QStringLiteral("As-1"), plot()->yAxis2, {20, 30}, {40, 2500});
    // The leading backtick in the name sets this line apart from the curves. Its keys of -100 and
    // 9000 and its value of 1e30 lie far outside the rest, so counting it would show in both the X
    // and the Y1 range.
    addCurve(wb(), QStringLiteral("`Horizon"), plot()->yAxis, {-100, 9000}, {1e30, 1e30});

    wb()->on_actionAuto_Range_triggered();

    // The X range spans the curves of both value axes: the smallest key is 10 from B-1, the
    // largest 2000 from the hidden P-1.
    QCOMPARE(plot()->xAxis->range(), QCPRange(10, 2000));
    QVERIFY(near(plot()->yAxis->range().lower, 2e15));
    QVERIFY(near(plot()->yAxis->range().upper, 5e20));
    QVERIFY(near(plot()->yAxis2->range().lower, 40));
    QVERIFY(near(plot()->yAxis2->range().upper, 2500));
    // log10(5e20) is about 20.699 and log10(2e15) about 15.301, shown rounded as 20.7 and 15.3.
    QCOMPARE(wb()->ui->lineEdit_Yaxis_max->text(), QStringLiteral("20.7"));
    QCOMPARE(wb()->ui->lineEdit_Yaxis_min->text(), QStringLiteral("15.3"));
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(), QStringLiteral("2000"));
    // Y3 is left as it was.
    QVERIFY(near(wb()->chartAxes().thirdAxis()->range().upper, 1e6));
}

// In modes 0 to 2 a click on a lock button must take effect; in mode 3 it must change nothing.
void TestChartView::locksByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("window") << 0 << true;
    QTest::newRow("curve shift") << 1 << true;
    QTest::newRow("curve magnify") << 2 << true;
    QTest::newRow("point") << 3 << false;
}

void TestChartView::locksByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, toggles);
    // The mode is set directly, without the steps of a real mode change, so the drag flag those
    // modes switch off has to be cleared by hand below.
    wb()->interaction()->currentMode = mode;
    // Curve modes switch range dragging off; a lock click turns it on again.
    plot()->setInteraction(QCP::iRangeDrag, false);
    for (const QString& name : {QStringLiteral("X"), QStringLiteral("Y1"), QStringLiteral("Y2"),
                                QStringLiteral("Y3")}) {
        const AxisColumn c = column(wb(), name);
        c.lock->click();
        QCOMPARE(c.lock->text(), toggles ? QStringLiteral("Unlock") : QStringLiteral("Lock"));
        QCOMPARE(c.label->text(), toggles ? name + QStringLiteral(" locked") : name);
        QCOMPARE(c.max->isEnabled(), !toggles);
        QCOMPARE(c.min->isEnabled(), !toggles);
        // The X axis sits in the horizontal list and the value axes in the vertical one, so both
        // are searched to let one check serve every axis.
        QCOMPARE(plot()->axisRect()->rangeDragAxes(Qt::Vertical).contains(c.axis)
                     || plot()->axisRect()->rangeDragAxes(Qt::Horizontal).contains(c.axis),
                 !toggles);
        QCOMPARE(plot()->axisRect()->rangeZoomAxes(Qt::Vertical).contains(c.axis)
                     || plot()->axisRect()->rangeZoomAxes(Qt::Horizontal).contains(c.axis),
                 !toggles);
    }
    // The clicks turn dragging back on in modes 0 to 2. In mode 3 the flag must still be off as
    // set above, which shows that the refused click did not touch it.
    QCOMPARE(plot()->interactions().testFlag(QCP::iRangeDrag), toggles);
    if (!toggles)
        return;
    // A second click unlocks again.
    const AxisColumn y1 = column(wb(), QStringLiteral("Y1"));
    y1.lock->click();
    QCOMPARE(y1.lock->text(), QStringLiteral("Lock"));
    QCOMPARE(y1.label->text(), QStringLiteral("Y1"));
    // Y1 alone was unlocked, so the vertical list must hold exactly that axis. Y2 and Y3 are still
    // locked and must not come back with it.
    QCOMPARE(plot()->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis*>{plot()->yAxis});
}

// Three curves with the middle one left unselected: a click that selected everything, or kept just
// one curve, would fail one of the three checks.
void TestChartView::lockClickKeepsSelection()
{
    QCPGraph* first = addCurve(wb(), QStringLiteral("B-1"), plot()->yAxis, {1, 2}, {1e16, 1e17});
    QCPGraph* second = addCurve(wb(), QStringLiteral("P-1"), plot()->yAxis, {1, 2}, {1e16, 1e17});
    QCPGraph* third = addCurve(wb(), QStringLiteral("As-1"), plot()->yAxis, {1, 2}, {1e16, 1e17});
    wb()->setCurveSelected(first, true);
    wb()->setCurveSelected(third, true);

    // The selection handler aligns the ranges, which comes back to the lock
    // rule; the click must end with the same curves selected.
    wb()->ui->pushButton_Yaxis_lock->click();

    QVERIFY(first->selected());
    QVERIFY(!second->selected());
    QVERIFY(third->selected());
    QCOMPARE(wb()->ui->pushButton_Yaxis_lock->text(), QStringLiteral("Unlock"));
    QVERIFY(!plot()->axisRect()->rangeDragAxes(Qt::Vertical).contains(plot()->yAxis));
}

void TestChartView::dragOnChartMovesUnlockedAxes()
{
    // A fixed size and an exposed window give the axis rect a real extent, which the pixel
    // positions below depend on.
    wb()->resize(1500, 900);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    // Y3 is shown so that it takes part in the drag, while Y2 is locked next as the axis that must
    // stay still.
    wb()->on_checkBox_ShowY3Axis_clicked(true);
    wb()->ui->pushButton_Y2axis_lock->click();
    // Redraws so that the axis rect has its final place, now that Y3 takes up room, before its
    // centre is read.
    plot()->replot();
    const QCPRange x = plot()->xAxis->range();
    const QCPRange y1 = plot()->yAxis->range();
    const QCPRange y2 = plot()->yAxis2->range();
    const QCPRange y3 = wb()->chartAxes().thirdAxis()->range();
    const QPoint from = plot()->axisRect()->center();
    const QPoint to = from + QPoint(-150, 60);
    // Computed before the drag, because pixelToCoord() depends on the current range. Moving 150
    // pixels left gives a positive dx, so both X bounds rise by the width of 150 pixels. One dx
    // serves both bounds because X is linear.
    const double dx = plot()->xAxis->pixelToCoord(from.x()) - plot()->xAxis->pixelToCoord(to.x());

    drag(plot(), from, to, 5);
    QCoreApplication::processEvents();

    QVERIFY(near(plot()->xAxis->range().lower, x.lower + dx));
    QVERIFY(near(plot()->xAxis->range().upper, x.upper + dx));
    // Dragging down raises both logarithmic axes by the same exponent span.
    QVERIFY(plot()->yAxis->range().upper > y1.upper);
    QVERIFY(wb()->chartAxes().thirdAxis()->range().upper > y3.upper);
    // The locked axis must be exactly unchanged, so the ranges are compared directly and not
    // through near().
    QCOMPARE(plot()->yAxis2->range(), y2);
    // The edits follow the drag.
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(),
             QString::number(plot()->xAxis->range().upper, 'g', 6));
}

void TestChartView::wheelStepZoomsThreeValueAxes()
{
    wb()->resize(1500, 900);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    wb()->on_checkBox_ShowY3Axis_clicked(true);
    plot()->replot();
    // Zooming a log axis scales its width in decades, not the difference of its bounds. Y1 starts
    // at 23 - 15 = 8 decades, so a factor of 0.85, for example, would leave 6.8.
    auto logSpan = [](const QCPRange& r) { return std::log10(r.upper) - std::log10(r.lower); };
    const double y1 = logSpan(plot()->yAxis->range());
    const double y2 = logSpan(plot()->yAxis2->range());
    const double y3 = logSpan(wb()->chartAxes().thirdAxis()->range());
    // Read from the chart, so the test holds for whatever factor is configured.
    const double factor = plot()->axisRect()->rangeZoomFactor(Qt::Vertical);
    const QPoint at = plot()->axisRect()->center();
    // An angle delta of 120 is one notch of a standard wheel, so the zoom factor applies exactly
    // once.
    QWheelEvent event(QPointF(at), QPointF(plot()->mapToGlobal(at)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot(), &event);
    QCoreApplication::processEvents();

    QVERIFY(near(logSpan(plot()->yAxis->range()), y1 * factor));
    QVERIFY(near(logSpan(plot()->yAxis2->range()), y2 * factor));
    QVERIFY(near(logSpan(wb()->chartAxes().thirdAxis()->range()), y3 * factor));
    // Log edits show the exponent with four significant digits, while the X edit in the drag test
    // uses six.
    QCOMPARE(wb()->ui->lineEdit_Yaxis_max->text(),
             QString::number(std::log10(plot()->yAxis->range().upper), 'g', 4));
}

void TestChartView::logSwitch()
{
    QCPAxis* y1 = plot()->yAxis;
    // setChecked() emits toggled() when the state changes, so this runs the same handler as a menu
    // click.
    wb()->ui->actionY_axis_log_mode->setChecked(false);
    QCOMPARE(y1->scaleType(), QCPAxis::stLinear);
    QCOMPARE(y1->numberFormat(), QStringLiteral("gb"));
    QCOMPARE(y1->numberPrecision(), 7);
    QCOMPARE(y1->label(), QStringLiteral("Y1 Axis"));
    // The edits keep what they showed.
    QCOMPARE(wb()->ui->lineEdit_Yaxis_max->text(), QStringLiteral("23"));
    wb()->ui->actionY_axis_log_mode->setChecked(true);
    QCOMPARE(y1->scaleType(), QCPAxis::stLogarithmic);
    QCOMPARE(y1->label(), QStringLiteral("Y1 Axis in LOG mode"));
    QVERIFY(near(y1->range().upper, 1e23));

    wb()->ui->actionX_axis_log_mode->setChecked(true);
    QCOMPARE(plot()->xAxis->label(), QStringLiteral("Horizontal Axis in LOG mode"));
    QVERIFY(wb()->isXlogMode());
    // X started at 0, which has no logarithm, so the switch itself must have moved the lower bound
    // above zero.
    QVERIFY(plot()->xAxis->range().lower > 0);
}

void TestChartView::axisLabelSwitchRestoresLabelAndPaddings()
{
    QCPAxis* y1 = plot()->yAxis;
    // Two different non-zero values, so that a default put back, or the two paddings exchanged,
    // would be noticed.
    y1->setPadding(7);
    y1->setLabelPadding(4);
    wb()->ui->actionY_Axis_Label->setChecked(false);
    QCOMPARE(y1->label(), QString());
    QCOMPARE(y1->padding(), 0);
    QCOMPARE(y1->labelPadding(), 0);
    wb()->ui->actionY_Axis_Label->setChecked(true);
    QCOMPARE(y1->label(), QStringLiteral("Y1 Axis in LOG mode"));
    QCOMPARE(y1->padding(), 7);
    QCOMPARE(y1->labelPadding(), 4);

    wb()->ui->actionAll_Axis_Label->setChecked(false);
    QCOMPARE(plot()->xAxis->label(), QString());
    QCOMPARE(plot()->yAxis2->label(), QString());
    // setChecked() signals nothing when the state stays the same. The label can return here
    // because switching all labels off had also unchecked this action.
    wb()->ui->actionX_Axis_Label->setChecked(true);
    QCOMPARE(plot()->xAxis->label(), QStringLiteral("Horizontal Axis (nm)"));
    // Switching X back on must not bring back the other labels.
    QCOMPARE(y1->label(), QString());
}

void TestChartView::subTicksFollowLogMode()
{
    plot()->replot();
    auto subTicks = [](QCPAxis* axis) {
        // Sub-ticks between the first two ticks of the axis
        QVector<double> ticks;
        QVector<double> subs;
        // Asks the axis's ticker directly instead of reading drawn output, using the axis's
        // present range. The labels are not needed, hence the null pointer.
        TessalineAxisTicker::of(axis)->generate(axis->range(), QLocale::c(), QLatin1Char('g'), 6,
                                                ticks, &subs, nullptr);
        int n = 0;
        // The bounds are strict, so a sub-tick that falls on a main tick is not counted. With
        // fewer than two ticks the result is 0.
        for (double s : subs)
            if (ticks.size() > 1 && s > ticks[0] && s < ticks[1])
                ++n;
        return n;
    };
    wb()->ui->actionY_Axis_SubTicks->setChecked(false);
    plot()->replot();
    QCOMPARE(subTicks(plot()->yAxis), 0);
    wb()->ui->actionY_Axis_SubTicks->setChecked(true);
    plot()->replot();
    // Eight sub-ticks are the multiples 2 to 9 between neighbouring powers of ten, for example
    // 2e15 to 9e15 between 1e15 and 1e16.
    QCOMPARE(subTicks(plot()->yAxis), 8);

    wb()->ui->actionY2_axis_log_mode->setChecked(false);
    wb()->setY2Range(0, 10);
    // Switched off and on again because the handler runs on a change of state; this makes the
    // sub-ticks be set up for the axis as it is now, linear.
    wb()->ui->actionY2_Axis_SubTicks->setChecked(false);
    wb()->ui->actionY2_Axis_SubTicks->setChecked(true);
    plot()->replot();
    // Linear: the chart's automatic sub-ticks (4 between steps of 2)
    QCOMPARE(subTicks(plot()->yAxis2), 3);

    // Y1 is still logarithmic here, yet shows 4 sub-ticks afterwards instead of the 8 counted
    // above, matching the last argument. The tuned count takes precedence over the log-mode one.
    wb()->setYAxisFineTuneParameter(true, 6, false, 4);
    plot()->replot();
    QCOMPARE(subTicks(plot()->yAxis), 4);
}

void TestChartView::gridAndFonts()
{
    // The grid handler also takes the sub-grid check box into account, so the box is put in a
    // known state before the handler is called.
    wb()->ui->checkBox_SubGridLine->setChecked(false);
    wb()->on_checkBox_GridLine_clicked(false);
    QVERIFY(!plot()->xAxis->grid()->visible());
    QVERIFY(!plot()->yAxis->grid()->visible());
    wb()->on_checkBox_GridLine_clicked(true);
    QVERIFY(plot()->yAxis->grid()->visible());
    QVERIFY(!plot()->yAxis->grid()->subGridVisible());
    wb()->ui->checkBox_SubGridLine->setChecked(true);
    // The handler is called again so that it picks up the sub-grid box just checked.
    wb()->on_checkBox_GridLine_clicked(true);
    QVERIFY(plot()->yAxis->grid()->subGridVisible());
    // The sub-grid belongs to Y1 alone, and Y2 draws no grid of its own.
    QVERIFY(!plot()->xAxis->grid()->subGridVisible());
    QVERIFY(!plot()->yAxis2->grid()->visible());

    wb()->ui->actionAxisSize_Big->trigger();
    // The third axis is included although it is hidden, so that its fonts already match when it is
    // shown.
    for (QCPAxis* axis : {plot()->xAxis, plot()->yAxis, plot()->yAxis2, wb()->chartAxes().thirdAxis()}) {
        QCOMPARE(axis->labelFont().pointSize(), 20);
        QCOMPARE(axis->tickLabelFont().pointSize(), 20);
    }
    QCOMPARE(wb()->getAxisFontSizeSetting(), QStringLiteral("big"));
    wb()->ui->actionAxisSize_Small->trigger();
    QCOMPARE(wb()->chartAxes().thirdAxis()->labelFont().pointSize(), 10);
    QCOMPARE(wb()->getAxisFontSizeSetting(), QStringLiteral("small"));
}

void TestChartView::legendPlacementRules()
{
    QCPLayoutInset* inset = plot()->axisRect()->insetLayout();
    // The legend's width is read from the chart, and positions are expressed through it, so the
    // test does not depend on one fixed width.
    const double w = inset->insetRect(0).width();

    // Puts the right edge of the legend at 0.2, which counts as out of view and brings it back to
    // its default place. With the right edge at 0.3, below, it stays. The limit therefore lies
    // between the two.
    wb()->setLegendTopLeft(QPointF(0.2 - w, 0.4));
    wb()->resetLegendLocation_ifItDisappear();
    QCOMPARE(inset->insetRect(0).topLeft(), QPointF(0.9, 0.1));
    wb()->setLegendTopLeft(QPointF(0.3 - w, 0.4));
    wb()->resetLegendLocation_ifItDisappear();
    QCOMPARE(inset->insetRect(0).topLeft(), QPointF(0.3 - w, 0.4));

    wb()->setLegendTopRight(QPointF(0.95, 0.1));
    // The given point is the right corner, so the left edge ends up at 0.95 minus the width, and
    // the width itself must not change.
    QCOMPARE(inset->insetRect(0).topLeft(), QPointF(0.95 - w, 0.1));
    QCOMPARE(inset->insetRect(0).width(), w);

    for (int i = 0; i < 10; ++i)
        addCurve(wb(), QStringLiteral("B%1-1").arg(i), plot()->yAxis, {1, 2}, {1e16, 1e17});
    // With ten curves in the legend a top edge at -0.55 is left alone, while -0.7 is pulled down
    // to 0.1. The horizontal position of 0.5 is kept in both cases.
    wb()->setLegendTopLeft(QPointF(0.5, -0.55));
    wb()->grabLegend_backToCustomplot();
    QCOMPARE(inset->insetRect(0).topLeft(), QPointF(0.5, -0.55));
    wb()->setLegendTopLeft(QPointF(0.5, -0.7));
    wb()->grabLegend_backToCustomplot();
    QCOMPARE(inset->insetRect(0).topLeft(), QPointF(0.5, 0.1));

    wb()->resetLegendLocation_toShowLegendBottom();
    // Ten curves still get the default top-left corner; the placement from the bottom edge applies
    // to the twenty curves added up to below.
    QCOMPARE(inset->insetRect(0).topLeft(), QPointF(0.9, 0.1));
    for (int i = 10; i < 20; ++i)
        addCurve(wb(), QStringLiteral("B%1-1").arg(i), plot()->yAxis, {1, 2}, {1e16, 1e17});
    wb()->resetLegendLocation_toShowLegendBottom();
    const QRectF r = inset->insetRect(0);
    // With twenty curves the legend is positioned by its bottom edge, so the sum of top and height
    // is checked, whatever the height is. The small tolerance absorbs rounding in adding doubles.
    QVERIFY(qAbs(r.y() + r.height() - (wb()->curveVisibility().legendDefaultBottomLeft.y() - 0.275)) < 1e-12);

    // Returns to the default corner although the legend still has twenty curves.
    wb()->key_F5Pressed();
    QCOMPARE(inset->insetRect(0).topLeft(), QPointF(0.9, 0.1));
}

void TestChartView::layoutFollowsWindowSize()
{
    wb()->resize(1600, 1000);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    QCoreApplication::processEvents();
    // Read after the pending events, when the layout has settled. The same size is used for the
    // expected rectangles further down.
    const QSize central = wb()->ui->centralWidget->size();
    QCOMPARE(plot()->geometry(),
             WindowLayout::chartRect(central, wb()->controlPanelHeight, wb()->chartBottomGap));
    QCOMPARE(wb()->ui->layoutWidget->geometry(),
             WindowLayout::controlPanelRect(central, wb()->controlPanelHeight));

    wb()->toggleControlPanel();
    QVERIFY(wb()->ui->layoutWidget->isHidden());
    // A deliberately wrong geometry: showing the panel again must compute the chart's place anew,
    // not merely unhide the panel.
    plot()->setGeometry(0, 0, 50, 50);
    wb()->toggleControlPanel();
    QVERIFY(!wb()->ui->layoutWidget->isHidden());
    QCOMPARE(plot()->geometry(),
             WindowLayout::chartRect(central, wb()->controlPanelHeight, wb()->chartBottomGap));

    wb()->toggleFullScreen();
    // Tested as a flag, because the window state may carry other bits at the same time.
    QVERIFY(wb()->windowState() & Qt::WindowFullScreen);
    wb()->toggleFullScreen();
    QVERIFY(!(wb()->windowState() & Qt::WindowFullScreen));
}

void TestChartView::embeddingInterface()
{
    wb()->setMenuBarVisible(false);
    wb()->setMainToolBarVisible(false);
    wb()->setStatusBarVisible(false);
    wb()->setToolBarVisible(false);
    wb()->setControlPanelVisible(false);
    wb()->setLogoVisible(false);
    wb()->setFixedWindowSize(800, 600);
    wb()->setCustomPlotGeometry(5, 6, 700, 500);
    QVERIFY(wb()->ui->menuBar->isHidden());
    QVERIFY(wb()->ui->mainToolBar->isHidden());
    QVERIFY(wb()->ui->statusBar->isHidden());
    QVERIFY(wb()->ui->toolBar->isHidden());
    QVERIFY(wb()->ui->layoutWidget->isHidden());
    // The theme's redraw keeps the logo hidden.
    wb()->on_actionDarkTheme_toggled(true);
    // The drawing element's own flag is checked, since the theme switch has just redrawn the
    // logo's state.
    QVERIFY(!wb()->chartLook().state().logo->visible());
    wb()->setLogoVisible(true);
    QVERIFY(wb()->chartLook().state().logo->visible());
    // A fixed size means that minimum and maximum are equal.
    QCOMPARE(wb()->minimumSize(), QSize(800, 600));
    QCOMPARE(wb()->maximumSize(), QSize(800, 600));
    // Checked after the theme and logo calls, so it also shows that these do not move a chart
    // placed by its host.
    QCOMPARE(plot()->geometry(), QRect(5, 6, 700, 500));

    // An embedded chart no longer changes its drag and zoom axes.
    wb()->setDisable_update_range_interaction_setting();
    wb()->ui->pushButton_Yaxis_lock->click();
    QCOMPARE(wb()->ui->pushButton_Yaxis_lock->text(), QStringLiteral("Unlock"));
    QVERIFY(plot()->axisRect()->rangeDragAxes(Qt::Vertical).contains(plot()->yAxis));

    // The event keeps a pointer to the mime data, so the object must outlive the event. It is left
    // empty: the window accepts the drag on entry without any content.
    QMimeData mime;
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    // sendEvent() delivers synchronously, so the accepted flag can be read straight after it.
    QApplication::sendEvent(wb(), &enter);
    QVERIFY(enter.isAccepted());
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestChartView)
#include "tst_chartview.moc"
