// Math mode on a bare chart with the real curve store, records and reference
// lines, the panel's controls loose, and a host that selects as the chart
// does and keeps the legend-clicked curve: entering and leaving with the
// range lines and the boxes, the resampling from the copy taken on
// entering, the one undo note per drag, and the legend click on a curve of
// the worked group or of another one.
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <memory>
#include <vector>

#include "rework/mathpanel.h"
#include "rework/mathpanelhost.h"
#include "support/barechart.h"
#include "support/curvekeys.h"

namespace mathpaneltest {

// Stands in for the window around the panel. Undo notes and warnings are appended to lists in the
// order they arrive, so a test can compare the whole history; selection goes on to the bare chart,
// and redraws and curve read-outs do nothing.
class PanelHost : public MathPanelHost
{
public:
    explicit PanelHost(BareChart& chart) : m_chart(chart) {}

    void redraw() override {}
    void warn(const QString& text) override { warnings << text; }
    void pushSnapshot(const QString& note) override { notes << note; }
    void deselectAll() override { m_chart.deselectAll(); }
    void markSelected(QCPGraph* curve, bool selected) override
    {
        BareChart::markSelected(curve, selected);
    }
    QCPGraph* legendClickedCurve() override { return clicked; }
    void setLegendClickedCurve(QCPGraph* curve) override { clicked = curve; }
    // Searches backwards: the legend is asked for the item of each graph in the store until one
    // matches. An item that belongs to none of them gives nullptr.
    QCPGraph* curveOfLegendItem(QCPAbstractLegendItem* item) override
    {
        for (QCPGraph* graph : m_chart.curves->graphs())
            if (m_chart.plot->legend->itemWithPlottable(graph) == item)
                return graph;
        return nullptr;
    }
    void showCurveInfo(QCPGraph*) override {}
    void showClickedCurveInfo() override {}
    // The empty check comes first because an empty curve has no first or last point to read. A
    // worked curve with keys 0 to 90 gives 90.
    double keySpan(QCPGraph* curve) override
    {
        return curve->data()->isEmpty() ? 0 : lastKey(curve) - firstKey(curve);
    }
    bool firstValueAxisLogarithmic() override { return false; }
    double middleOf(QCPAxis* axis) override { return axis->range().center(); }

    QCPGraph* clicked = nullptr;
    QStringList warnings;
    QStringList notes;

private:
    // Held by reference, so the chart must outlive this host, and with it the panel that owns the
    // host.
    BareChart& m_chart;
};

} // namespace mathpaneltest

using namespace mathpaneltest;

// QTest runs init() and cleanup() around each test function and around each row of its data, so no
// row sees curves, notes or control values left by another. A slot ending in _data fills the rows
// for the slot of the same name.
class TestMathPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void enteringAndLeaving();
    void resamplesFromTheCopyTakenOnEntering_data();
    void resamplesFromTheCopyTakenOnEntering();
    void oneUndoNotePerDrag_data();
    void oneUndoNotePerDrag();
    void legendClick_data();
    void legendClick();

private:
    // The widgets get no parent, so m_widgets is their only owner. The returned pointer is good
    // until cleanup() clears that list.
    template <typename W> W* make()
    {
        auto* widget = new W;
        m_widgets.emplace_back(widget);
        return widget;
    }
    // Ten points at 0, 10, ... 90, selected and legend-clicked.
    QCPGraph* workedCurve(const QString& name)
    {
        QVector<double> keys, values;
        for (int i = 0; i < 10; ++i) {
            keys << i * 10;
            values << 50 + i;
        }
        QCPGraph* curve = m_chart->addCurve(name, keys, values);
        m_host->markSelected(curve, true);
        m_host->clicked = curve;
        return curve;
    }

    std::unique_ptr<BareChart> m_chart;
    std::vector<std::unique_ptr<QWidget>> m_widgets;
    std::unique_ptr<QAction> m_addPointsShown;
    MathPanelControls m_controls;
    // Not owned: the panel holds the host. The pointer dangles once m_panel is reset and is set
    // again by the next init().
    PanelHost* m_host = nullptr;
    std::unique_ptr<MathPanel> m_panel;
};

void TestMathPanel::init()
{
    m_chart = std::make_unique<BareChart>();
    MathPanelControls c;
    c.enable = make<QPushButton>();
    c.enable->setText(QStringLiteral("Enable Math"));
    c.active = make<QLabel>();
    c.operations = make<QGroupBox>();
    for (int i = 0; i < 4; ++i) {
        c.values[i] = make<QDoubleSpinBox>();
        // A QDoubleSpinBox stops at 99.99 by default and would clamp the 500 that the first box
        // must show after math mode ends. The range therefore has to be widened before the panel
        // writes to it.
        c.values[i]->setRange(0, 50000);
        c.sliders[i] = make<QSlider>();
        c.sliders[i]->setRange(0, 1000);
    }
    c.pitchText = make<QLineEdit>();
    c.pitchLabel = make<QLabel>();
    c.backgroundLayer = make<QSpinBox>();
    c.addPoints = make<QCheckBox>();
    c.addPoints->setChecked(true);
    // An action is not a widget, so make() cannot keep it; it has an owner of its own that
    // cleanup() resets.
    m_addPointsShown = std::make_unique<QAction>(nullptr);
    c.addPointsShown = m_addPointsShown.get();
    c.referenceInterval = make<QCheckBox>();
    // The copy holds the same pointers as the set given to the panel, so the tests read the very
    // widgets the panel writes to.
    m_controls = c;
    auto host = std::make_unique<PanelHost>(*m_chart);
    // Taken before the move below, which leaves the local unique_ptr empty.
    m_host = host.get();
    m_panel = std::make_unique<MathPanel>(m_chart->plot.get(), c, *m_chart->curves,
                                          *m_chart->attributes, *m_chart->lines, std::move(host));
}

void TestMathPanel::cleanup()
{
    // The panel goes first, as it works on the widgets and its host refers to the chart. The chart
    // goes last, after everything that was built on it.
    m_panel.reset();
    m_widgets.clear();
    m_addPointsShown.reset();
    m_chart.reset();
}

void TestMathPanel::enteringAndLeaving()
{
    QCPGraph* curve = workedCurve(QStringLiteral("A-1"));
    ReferenceLineSet& lines = *m_chart->lines;

    m_panel->switchOn();

    QCOMPARE(m_controls.enable->text(), QStringLiteral("Disable Math"));
    QCOMPARE(m_controls.active->text(), QStringLiteral("Operation On"));
    QVERIFY(m_controls.operations->isEnabled());
    // The range lines at a quarter and three quarters of the view 0 to 100.
    QVERIFY(lines.adjustBackgroundLineLeft && lines.adjustBackgroundLineRight);
    QCOMPARE(firstKey(lines.adjustBackgroundLineLeft), 25.0);
    QCOMPARE(firstKey(lines.adjustBackgroundLineRight), 75.0);
    // The worked curve has ten points with keys 10 apart, hence a count of 10 and a pitch of
    // 10.00.
    QCOMPARE(m_controls.values[0]->value(), 10.0);
    QCOMPARE(m_controls.pitchText->text(), QStringLiteral("10.00"));
    QCOMPARE(m_panel->adjustBG_recordLegendClickedGraphName, QStringLiteral("A-1"));
    QVERIFY(m_chart->attributes->hasMathModeCopy(curve));

    // A curve still selected keeps math mode on; unselected, it ends.
    m_panel->switchOff();
    QCOMPARE(m_controls.enable->text(), QStringLiteral("Disable Math"));
    m_host->markSelected(curve, false);
    // Moved off the 25 it was given on entering, so the 30 expected below can only come from
    // reading the line's place when math mode ends.
    lines.moveVertical(lines.adjustBackgroundLineLeft, 30);
    m_panel->switchOff();

    QCOMPARE(m_controls.enable->text(), QStringLiteral("Enable Math"));
    QCOMPARE(m_controls.active->text(), QStringLiteral("Operation Off"));
    QVERIFY(!lines.adjustBackgroundLineLeft && !lines.adjustBackgroundLineRight);
    // The lines' places are kept for the next time.
    QCOMPARE(lines.adjustBackgroundLineLeftPos, 30.0);
    QCOMPARE(lines.adjustBackgroundLineRightPos, 75.0);
    // The first box goes back from the curve's own count to 500, the same figure the points undo
    // note starts from.
    QCOMPARE(m_controls.values[0]->value(), 500.0);
    QVERIFY(!m_chart->attributes->hasMathModeCopy(curve));
}

void TestMathPanel::resamplesFromTheCopyTakenOnEntering_data()
{
    QTest::addColumn<bool>("protectedCurve");
    QTest::addColumn<QString>("keys");
    // Nineteen points over 0 to 90 leave 18 gaps of 5. The fixed curve keeps its ten keys whatever
    // number is asked for.
    QTest::newRow("a free curve") << false << "0 5 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80 85 90";
    QTest::newRow("a fixed curve") << true << "0 10 20 30 40 50 60 70 80 90";
}

void TestMathPanel::resamplesFromTheCopyTakenOnEntering()
{
    QFETCH(bool, protectedCurve);
    QFETCH(QString, keys);
    QCPGraph* curve = workedCurve(QStringLiteral("A-1"));
    // Set before switchOn(), so the curve is already protected when its copy is taken.
    if (protectedCurve)
        m_chart->attributes->edit(curve).isProtected = true;
    m_panel->switchOn();

    // Four points first: a curve of four is too short to resample again, so
    // only the copy taken on entering can give the nineteen.
    m_panel->resample(4, 120, 0);
    m_panel->resample(19, 120, 0);

    QCOMPARE(keyText(curve), keys);
}

// Params count from 1. The value in a note is the one in force before the change, here the
// starting 500, 120 or 0, not the value being set.
void TestMathPanel::oneUndoNotePerDrag_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<QString>("note");
    QTest::newRow("points") << 1
                            << "selected curves | before [Math Operation] -> [Change Points "
                               "Number] from 500";
    QTest::newRow("noise") << 2
                           << "selected curves | before [Math Operation] -> [Change Noise "
                              "Figure] from 120";
    QTest::newRow("smoothing") << 3
                               << "selected curves | before [Math Operation] -> [Change Smooth "
                                  "Iterations] from 0";
}

void TestMathPanel::oneUndoNotePerDrag()
{
    QFETCH(int, param);
    QFETCH(QString, note);

    m_panel->valueChanged(param, 40);
    // No new note may come from this second change, since nothing has armed the note again. The
    // first change gave one without any arming, so a new panel starts out armed.
    m_panel->valueChanged(param, 41);
    QCOMPARE(m_host->notes, QStringList{note});
    // The param counts from 1 and the sliders from 0, so points (1) is slider 0. It follows the
    // latest value, 41.
    QCOMPARE(m_controls.sliders[param - 1]->value(), 41);

    m_panel->armUndoNote();
    m_panel->valueChanged(param, 42);
    // The second note has the same text as the first: it still names the starting value and not
    // the 41 set in between.
    QCOMPARE(m_host->notes, (QStringList{note, note}));
}

void TestMathPanel::legendClick_data()
{
    QTest::addColumn<QString>("clickedName");
    QTest::addColumn<bool>("stillOn");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("the worked curve") << "A-1" << true << "A-1";
    QTest::newRow("a curve of another group") << "B-1" << false << "";
}

void TestMathPanel::legendClick()
{
    QFETCH(QString, clickedName);
    QFETCH(bool, stillOn);
    QFETCH(QString, recorded);
    // B-1 is made first and then deselected, so A-1 alone is selected and legend-clicked when math
    // mode starts. The two are never grouped, which makes B-1 a curve of another group.
    workedCurve(QStringLiteral("B-1"));
    m_host->deselectAll();
    workedCurve(QStringLiteral("A-1"));
    m_panel->switchOn();
    // The window notes the legend-clicked curve before the click.
    m_panel->adjustBG_recordLegendClickedGraphName_BEFORE = QStringLiteral("C-1");
    // Entering has already recorded a name here. It is emptied so that "A-1" in the first row must
    // have been written by the click itself.
    m_panel->adjustBG_recordLegendClickedGraphName.clear();
    QCPAbstractLegendItem* item =
        m_chart->plot->legend->itemWithPlottable(m_chart->curves->find(clickedName));
    QVERIFY(item);
    // The legend item is passed directly, so the position (1, 1) need not lie on it.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);

    m_panel->legendClicked(item, &click);

    QCOMPARE(m_panel->adjustBG_legendClickedCurveName, clickedName);
    QCOMPARE(m_controls.enable->text(),
             stillOn ? QStringLiteral("Disable Math") : QStringLiteral("Enable Math"));
    QCOMPARE(m_panel->adjustBG_recordLegendClickedGraphName, recorded);
    if (stillOn) {
        QVERIFY(m_host->warnings.isEmpty());
    } else {
        // The list is compared whole: exactly one warning, with this exact text and line break.
        QCOMPARE(m_host->warnings,
                 QStringList{QStringLiteral("In Math Operation Mode: You Cannnot choose curve of "
                                            "another group \nQuiting Math Operation Mode...")});
    }
}

// The test class is defined in this source file, so its moc output has to be included below it.
// QTEST_MAIN supplies a main() with the application object the widgets need.
QTEST_MAIN(TestMathPanel)
#include "tst_mathpanel.moc"
