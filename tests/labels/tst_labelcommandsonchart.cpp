// The label commands on a bare chart with the real curve store and label
// manager: a host that hands out the manager, the legend curve and the typed
// text, and counts redraws. Labels at twice a curve's average, peak labels
// on the newest curve and their re-placement after the y range changes, the
// enabling of the selected labels, and a window without a label manager.
#include <QTest>

#include <cmath>

#include "labels/avgrectanglelabel.h"
#include "labels/labelcommands.h"
#include "labels/labelcommandshost.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "support/barechart.h"

namespace {

// Runs the label commands against a chart without a main window. init() builds the chart, a label
// manager on its plot and then the commands, which take ownership of this host. Tests steer the
// commands by setting the host's fields, then look at the labels made or at what the host has
// recorded. The average is a fixed number whatever the curve holds, so expected heights follow
// from that number and the axis ranges. The commands get the manager through the host, so one null
// pointer is enough to take it away from them.
class LabelCommandsTestHost : public LabelCommandsHost
{
public:
    LabelManager* chartLabels() override { return manager; }
    QCPGraph* clickedLegendCurve() override { return legendCurve; }
    double averageBetween(QCPGraph* curve, double from, double to) override
    {
        // Logged as name and interval, such as "B-1 0..80", so a test can check both the interval
        // asked for and the number of calls.
        averages << QStringLiteral("%1 %2..%3").arg(curve->name()).arg(from).arg(to);
        return average;
    }
    void redraw() override { ++redraws; }
    QString askText(const QString&, const QString&, bool* ok) override
    {
        *ok = true;
        // The question always counts as accepted, so a cancelled one cannot be played through this
        // host.
        return typed;
    }

    // Not owned: the fixture keeps the manager alive, and a test may set this to null while the
    // manager still exists.
    LabelManager* manager = nullptr;
    QCPGraph* legendCurve = nullptr;
    double average = 0;
    QString typed;
    QStringList averages;
    int redraws = 0;
};

} // namespace

class TestLabelCommandsOnChart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void averageHeightIsCarriedToY1_data();
    void averageHeightIsCarriedToY1();
    void peakLabelGoesOnTheNewestCurve();
    void peakOutsideTheRangeIsSkipped();
    void peakLabelFollowsTheY1Range();
    void selectedLabelsAreEnabledAndDisabled();
    void theFileNameLabelOutlivesTheSelectableLabels();
    void withoutALabelManagerNothingHappens();

private:
    // Needs at least one label, since last() must not be called on an empty list. The result is
    // null if the newest label is of another kind.
    TextLabel* lastText() const { return qobject_cast<TextLabel*>(m_manager->getLabels().last()); }

    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<LabelManager> m_manager;
    // Points at the host that m_commands owns, so it may be used only between init() and
    // cleanup().
    LabelCommandsTestHost* m_host = nullptr;
    std::unique_ptr<LabelCommands> m_commands;
};

void TestLabelCommandsOnChart::init()
{
    m_chart = std::make_unique<BareChart>();
    m_manager = std::make_unique<LabelManager>(m_chart->plot.get());
    auto host = std::make_unique<LabelCommandsTestHost>();
    host->manager = m_manager.get();
    // Taken before the move below, which leaves the unique_ptr empty.
    m_host = host.get();
    m_commands =
        std::make_unique<LabelCommands>(m_chart->plot.get(), *m_chart->curves, std::move(host));
}

void TestLabelCommandsOnChart::cleanup()
{
    // Reverse order of construction: the commands refer to the plot, the curves and, through the
    // host, the manager, and the manager was built on the plot. The chart therefore goes last.
    m_commands.reset();
    m_manager.reset();
    m_chart.reset();
}

void TestLabelCommandsOnChart::averageHeightIsCarriedToY1_data()
{
    QTest::addColumn<bool>("onY2");
    QTest::addColumn<bool>("logY2");
    QTest::addColumn<double>("y");
    // Y1 is 0..100; Y2 is 0..1000 linear or 1..1e4 logarithmic; the average is 50.
    QTest::newRow("on Y1") << false << false << 100.0;
    // Twice the average is 100, a tenth of the way up 0..1000, and a tenth of Y1 is 10.
    QTest::newRow("on linear Y2") << true << false << 10.0;
    // On 1..1e4 the height 100 lies two of four decades up, so the label belongs at half of Y1,
    // which is 50.
    QTest::newRow("on logarithmic Y2") << true << true << 100.0 * std::log10(100.0) / 4;
}

void TestLabelCommandsOnChart::averageHeightIsCarriedToY1()
{
    QFETCH(bool, onY2);
    QFETCH(bool, logY2);
    QFETCH(double, y);
    QCPGraph* curve = m_chart->addCurve(QStringLiteral("B-1"), {5, 40, 80}, {1, 2, 3});
    TessalinePlot* plot = m_chart->plot.get();
    if (onY2) {
        curve->setValueAxis(plot->yAxis2);
        plot->yAxis2->setScaleType(logY2 ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        // The logarithmic range starts at 1, because such an axis has no place for 0.
        plot->yAxis2->setRange(logY2 ? 1 : 0, logY2 ? 1e4 : 1000);
    }
    m_host->average = 50;
    m_commands->addCurvesTextLabel({curve}, -1);
    // One call, over an interval that starts at 0, below the curve's first key 5, and ends at its
    // last key 80.
    QCOMPARE(m_host->averages, QStringList{QStringLiteral("B-1 0..80")});
    TextLabel* label = lastText();
    QCOMPARE(label->getEditableText(), onY2 ? QStringLiteral("B-1 ->") : QStringLiteral("B-1"));
    QVERIFY2(qFuzzyCompare(label->getYPos(), y), qPrintable(QString::number(label->getYPos())));
    QVERIFY(qFuzzyCompare(label->getXPos(), 10.0));
}

void TestLabelCommandsOnChart::peakLabelGoesOnTheNewestCurve()
{
    // This curve has a point exactly at the key 50, so choosing it by mistake would show as key 50
    // and value 1 instead of 48 and 60.
    m_chart->addCurve(QStringLiteral("older-1"), {10, 50, 90}, {1, 1, 1});
    QCPGraph* spectrum = m_chart->addCurve(QStringLiteral("spectrum-1"), {10, 48, 90}, {5, 60, 5});
    // A reference line added later is no curve of the spectrum.
    QVERIFY(m_chart->lines->createAt(30, QStringLiteral("vertical"), Qt::black));
    QCOMPARE(m_commands->locatePeakAssignment(QStringLiteral("Si+"), 50, true),
             QStringLiteral("done"));
    TextLabel* label = lastText();
    QCOMPARE(label->getEditableText(), QStringLiteral("Si+"));
    QVERIFY(label->getIndicatorArrow());
    QCOMPARE(label->getIndicatorTargetTracer()->graph(), spectrum);
    // On the point nearest to the key, halfway between it and the top of Y1.
    QCOMPARE(label->peakKey, 48.0);
    QCOMPARE(label->peakValue, 60.0);
    // Y1 ends at 100, so the height is (60 + 100) / 2 = 80.
    QCOMPARE(label->getYPos(), 80.0);
    QCOMPARE(label->moveMode, 1);
}

void TestLabelCommandsOnChart::peakOutsideTheRangeIsSkipped()
{
    m_chart->addCurve(QStringLiteral("spectrum-1"), {10, 150}, {5, 60});
    // Counted after the curve is added. An equal count later shows that a skipped peak leaves no
    // text, arrow or tracer on the plot, which the manager's own count could not tell.
    const int items = m_chart->plot->itemCount();
    QCOMPARE(m_commands->locatePeakAssignment(QStringLiteral("Si+"), 140, true),
             QStringLiteral("skip"));
    QCOMPARE(m_manager->getLabelCount(), 0);
    QCOMPARE(m_chart->plot->itemCount(), items);
}

void TestLabelCommandsOnChart::peakLabelFollowsTheY1Range()
{
    QCPAxis* y1 = m_chart->plot->yAxis;
    y1->setScaleType(QCPAxis::stLogarithmic);
    y1->setRange(1e1, 1e6);
    TextLabel* label =
        m_manager->createTextLabel(QStringLiteral("As+"), QStringLiteral("editableTextLabel"));
    label->setCoords(20, 1e4);
    // Has to run before the range changes: it stores the current Y1 bounds in the label, and
    // relocatePeakAssignment() needs them to know where the label stood.
    m_commands->recordPeakAssignmentY1Range();
    QCOMPARE(label->peakY1RangeLower, 1e1);
    QCOMPARE(label->peakY1RangeUpper, 1e6);
    y1->setRange(1e2, 1e7);
    m_commands->relocatePeakAssignment();
    // 1e4 was three of five decades above 1e1, a share of 0.6. In 1e2..1e7 the same share is 10^(2
    // + 0.6 * 5) = 1e5.
    QVERIFY2(qFuzzyCompare(label->getYPos(), 1e5), qPrintable(QString::number(label->getYPos())));
    QCOMPARE(label->getXPos(), 20.0);
    QVERIFY(m_host->redraws > 0);
}

void TestLabelCommandsOnChart::selectedLabelsAreEnabledAndDisabled()
{
    AvgRectangleLabel* picked = m_manager->createAvgRectangleLabel(
        QCPGraphData(20, 80), QCPGraphData(60, 20), QStringLiteral("nm"),
        QStringLiteral("avgRectangleLabel"));
    AvgRectangleLabel* other = m_manager->createAvgRectangleLabel(
        QCPGraphData(70, 80), QCPGraphData(90, 20), QStringLiteral("nm"),
        QStringLiteral("avgRectangleLabel"));
    picked->setSelected(true);
    QVERIFY(m_commands->isAllSelectedLabel());
    // A selected curve makes the selection more than labels.
    QCPGraph* curve = m_chart->addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2});
    // The end of a QCPDataRange is exclusive, so 0 to 2 covers both points.
    curve->setSelection(QCPDataSelection(QCPDataRange(0, 2)));
    QVERIFY(!m_commands->isAllSelectedLabel());
    curve->setSelection(QCPDataSelection());

    m_commands->setSelectedLabelsEnabled(false);
    QVERIFY(!picked->isLabelEnabled());
    QVERIFY(other->isLabelEnabled());
    QVERIFY(m_manager->getSelectedLabels().isEmpty());
    // Disabling has cleared the selection, so the label must be selected again before the command
    // can enable it.
    picked->setSelected(true);
    m_commands->setSelectedLabelsEnabled(true);
    QVERIFY(picked->isLabelEnabled());
    QVERIFY(m_manager->getSelectedLabels().isEmpty());
}

// The file name of a spectrum stands in the axis rectangle, unselectable:
// clearing the labels keeps it, and the arrows move it.
void TestLabelCommandsOnChart::theFileNameLabelOutlivesTheSelectableLabels()
{
    m_chart->addCurve(QStringLiteral("A"), {10, 50, 90}, {5, 60, 5});
    TextLabel* name = m_commands->addFileNameLabel(QStringLiteral("A"));
    QVERIFY(name);
    QCOMPARE(name->getEditableText(), QStringLiteral("A"));
    QCOMPARE(QPointF(name->getXPos(), name->getYPos()), QPointF(0.9, 0.2));
    QVERIFY(!name->isSelectable());
    QCOMPARE(m_commands->locatePeakAssignment(QStringLiteral("Si+"), 50, true),
             QStringLiteral("done"));
    QCOMPARE(m_manager->getLabelCount(), 2);
    m_commands->removeAllSelectable();
    // Compares pointers, so the very same label must have survived and not a new one with the same
    // text.
    QCOMPARE(m_manager->getLabels(), QList<Label*>{name});
    QVERIFY(m_commands->isUnSelectableLabelExist());
    m_commands->moveUnSelectable(false);
    // Passing false moves the label towards smaller x. The size of the step is left open here.
    QVERIFY(name->getXPos() < 0.9);
}

void TestLabelCommandsOnChart::withoutALabelManagerNothingHappens()
{
    QCPGraph* curve = m_chart->addCurve(QStringLiteral("spectrum-1"), {10, 50, 90}, {5, 60, 5});
    // The manager itself lives on; only the host stops handing it out. A clicked curve and a valid
    // number are set as well, so that the commands needing them have no other reason to do
    // nothing.
    m_host->manager = nullptr;
    m_host->legendCurve = curve;
    m_host->typed = QStringLiteral("10");
    QVERIFY(!m_commands->isLabelExist());
    QVERIFY(!m_commands->addCurveTextLabel(curve, 10, 10));
    QVERIFY(!m_commands->addFileNameLabel(QStringLiteral("spectrum-1")));
    m_commands->addEditableText_forlegendClickedCurve();
    QCOMPARE(m_commands->locatePeakAssignment(QStringLiteral("Si+"), 50, true),
             QStringLiteral("skip"));
    m_commands->alignSelectedToTypedY();
    QVERIFY(!m_commands->isUnSelectableLabelExist());
    QVERIFY(!m_commands->isAllSelectedLabel());
    // Curves are not plot items, so 0 means that none of the calls above put a text or an arrow on
    // the chart.
    QCOMPARE(m_chart->plot->itemCount(), 0);
}

QTEST_MAIN(TestLabelCommandsOnChart)
#include "tst_labelcommandsonchart.moc"
