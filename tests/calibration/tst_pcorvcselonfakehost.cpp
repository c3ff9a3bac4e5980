// The VCSEL correction window on a bare chart: its frame, the "Pcor_" curves
// of Calculate with their checks and warnings, the shared MAX1 depth window
// and percentage, the MAX1 lines and what they take from the chart, the
// refusals of Save and the engineer's edition.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>
#include <qcustomplot.h>

#include "analysis/windowregistry.h"
#include "calibration/engineerinputwidget.h"
#include "calibration/inputwidget.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "chart/xaxisunit.h"
#include "interaction/referencelineset.h"
#include "quantification/slineedit.h"
#include "support/calibrationrows.h"
#include "support/chartfixtures.h"
#include "support/fakeanalysishost.h"
#include "support/inputrows.h"
#include "support/saverefusals.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
const QString warningTitle = QStringLiteral("Warning");

// Reads the place of a boundary line from the key of its first data point. The line must exist and
// hold at least one point, because the iterator is dereferenced without a check.
double linePosition(const QCPGraph* line)
{
    return line->data()->constBegin()->key;
}
} // namespace

// Every test gets its own environment and its own host in the manager edition, so curves, windows
// and recorded messages do not carry over. Tests of the engineer edition build a second host of
// their own.
class TestPcorVcselOnFakeHost : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each row of its table, and
    // cleanup() after it.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_host = std::make_unique<FakeAnalysisHost>(cManager);
    }
    void cleanup()
    {
        // The host goes before the environment, the reverse of the order in init(), so the
        // environment is still there while the host and what it owns are torn down.
        m_host.reset();
        m_env.reset();
    }

    void opensInItsScrollArea();
    void recalculationRefillsTheSameCurve();
    void laterRowReadsAnEarlierRowsResult();
    void rowWarnings_data();
    void rowWarnings();
    void shortReferenceIsRefused();
    void blockWithoutCalibrationStopsEveryBlock_data();
    void blockWithoutCalibrationStopsEveryBlock();
    void boundariesAreSharedAndMax1FollowsOwnReference();
    void max1FromTheWholeReference();
    void focusPlacesTheLines_data();
    void focusPlacesTheLines();
    void typedBoundaryMovesOnlyOwnLine();
    void percentageIsSharedByUncheckedRows();
    void newRowTakesTheSharedInputs();
    void draggedLineUpdatesEveryRow();
    void deletingRowsAndBlocksTakesTheirLines();
    void saveRefusals_data();
    void saveRefusals();
    void engineerEdition();

private:
    // The raw pointers from these helpers belong to m_host and are valid until cleanup() runs, so
    // none may be kept beyond the test.
    FakeAnalysisHost* host() const { return m_host.get(); }
    ScriptedPrompter* prompter() const { return &m_host->prompter; }
    PcorVcselAnalysisWindow* openWindow() { return m_host->openWindow<PcorVcselAnalysisWindow>(); }
    // Ga-3 (20, 40, 60, 80) and its reference Al-3 (8, 8, 16, 4) at 10 ... 40,
    // and Al-4 of another measurement.
    void addCurves();

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeAnalysisHost> m_host;
};

// The tests rely on these numbers: Al-3 has its highest value 16 at depth 30, Al-4 its highest 4
// at depth 40. The ids 3 and 4 behind the dash decide which pairs pass the group test.
void TestPcorVcselOnFakeHost::addCurves()
{
    host()->addCurve(QStringLiteral("Ga-3"), {10, 20, 30, 40}, {20, 40, 60, 80}, QColor(0, 0, 255));
    host()->addCurve(QStringLiteral("Al-3"), {10, 20, 30, 40}, {8, 8, 16, 4}, QColor(255, 0, 0));
    host()->addCurve(QStringLiteral("Al-4"), {10, 20, 30, 40}, {1, 2, 3, 4}, QColor(0, 128, 0));
}

void TestPcorVcselOnFakeHost::opensInItsScrollArea()
{
    PcorVcselAnalysisWindow* window = openWindow();
    // The frame is what is shown on screen, and the window is the widget inside it. Title, size
    // and window flags are therefore checked on the frame.
    auto* frame = qobject_cast<QScrollArea*>(window->frame());
    QVERIFY(frame);
    QCOMPARE(window->scrollArea, frame);
    QCOMPARE(frame->widget(), window);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Pcor Vcsel Analysis Window"));
    QCOMPARE(frame->size(), QSize(800, 400));
    QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(frame->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(frame->widgetResizable());
    QVERIFY(window->blocks().isEmpty());
    // A window without blocks calculates nothing and says nothing.
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
}

// A second Calculate must refill the existing result curve. Replacing it would lose the pen that
// was set on it and leave pointers to the old curve dangling.
void TestPcorVcselOnFakeHost::recalculationRefillsTheSameCurve()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* row = addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al-3");
    window->calculateButtonClicked();
    QCPGraph* result = host()->find(QStringLiteral("Pcor_Ga-3"));
    QVERIFY(result);
    // An unusual colour marks this curve object, so a result that was recreated or restyled would
    // be recognised.
    result->setPen(QPen(QColor(1, 2, 3)));
    // Counted after the first Calculate, so the number already includes the result curve and must
    // not rise again.
    const int curves = host()->curveNames().size();
    row->max2LineEdit->setText(QStringLiteral("5"));
    window->calculateButtonClicked();
    QCOMPARE(host()->curveNames().size(), curves);
    QCOMPARE(host()->find(QStringLiteral("Pcor_Ga-3")), result);
    // The factors are 0.125 * REF1 * 2 + 0.5 = 2.5, 2.5, 4.5 and 1.5. With MAX2 at 5 the element
    // gives 4, 8, 12 and 16, hence 10, 20, 54 and 24.
    QCOMPARE(valuesOf(result), (QVector<double>{10, 20, 54, 24}));
    QCOMPARE(result->pen().color(), QColor(1, 2, 3));
}

// A row whose element is an earlier row's result reads it as that row has
// just made it.
void TestPcorVcselOnFakeHost::laterRowReadsAnEarlierRowsResult()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    InputWidget* block = addBlock(window, "2", "0.5");
    EngineerInputWidget* first = addRow(block, "Ga-3", "Al-3");
    // This first run leaves an older Pcor_Ga-3 on the chart, made with another MAX2. The second
    // run can then show whether the later row reads the old points or the new ones.
    window->calculateButtonClicked();
    QVERIFY(host()->find(QStringLiteral("Pcor_Ga-3")));
    addRow(block, "Pcor_Ga-3", "Al-3");
    first->max2LineEdit->setText(QStringLiteral("4"));
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    // Factors 0.125 x r x 2 + 0.5 = 2.5, 2.5, 4.5, 1.5 for both rows.
    QCOMPARE(valuesOf(host()->find(QStringLiteral("Pcor_Ga-3"))),
             (QVector<double>{12.5, 25, 67.5, 30}));
    // The second row divides the fresh values by 10: 12.5 / 10 * 2.5 = 3.125. From the older
    // result, which starts with 5, it would have got 1.25, so the rows must be worked off in
    // order, each storing its curve before the next one reads.
    QCOMPARE(valuesOf(host()->find(QStringLiteral("Pcor_Pcor_Ga-3"))),
             (QVector<double>{3.125, 6.25, 30.375, 4.5}));
}

// Each row breaks one condition of a calculation row and names the one message expected for it.
void TestPcorVcselOnFakeHost::rowWarnings_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("ref1");
    QTest::addColumn<QString>("message");
    QTest::newRow("element missing") << "Ga-9"
                                     << "Al-3"
                                     << "Ga-9,  doesn't exist";
    QTest::newRow("REF1 missing") << "Ga-3"
                                  << "Al-9"
                                  << "Al-9,  doesn't exist";
    // An empty REF1 counts as a missing curve. Its empty name still gets its comma, which explains
    // the two commas in the message.
    QTest::newRow("both missing") << "Ga-9"
                                  << ""
                                  << "Ga-9, ,  doesn't exist";
    // Both curves exist here, so the check for missing curves passes and the group test is the one
    // that stops the row.
    QTest::newRow("different measurements")
        << "Ga-3"
        << "Al-4"
        << "Element, REF1 should be in the same group\nelement_Id: 3 REF1_Id: 4\n";
}

// A row that cannot be calculated gives one warning and is skipped, while the rows after it are
// still worked off.
void TestPcorVcselOnFakeHost::rowWarnings()
{
    QFETCH(QString, element);
    QFETCH(QString, ref1);
    QFETCH(QString, message);
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    InputWidget* block = addBlock(window, "2", "0.5");
    addRow(block, element, ref1);
    // The next row still goes.
    addRow(block, "Al-4", "Al-4");
    // Al-4 paired with itself passes both checks, so exactly one new curve is expected, that of
    // the second row.
    const int curves = host()->curveNames().size();
    window->calculateButtonClicked();
    // One message in all also shows that the good row stays silent.
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, warningTitle);
    QCOMPARE(prompter()->lastMessage().text, message);
    QCOMPARE(host()->curveNames().size(), curves + 1);
    // The refused row must not leave an empty result curve behind under its name.
    QVERIFY(!host()->find(QStringLiteral("Pcor_") + element));
    QVERIFY(host()->find(QStringLiteral("Pcor_Al-4")));
}

// A REF1 with fewer points than the element would leave the element's last
// points without a partner: the row is refused and its result left alone.
void TestPcorVcselOnFakeHost::shortReferenceIsRefused()
{
    addCurves();
    // The name ends in -3 like the element's, so this curve passes the group test and its two
    // points are the sole reason for the refusal.
    host()->addCurve(QStringLiteral("Al2-3"), {10, 20}, {8, 8}, QColor(0, 0, 0));
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* row = addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al2-3");
    const int curves = host()->curveNames().size();
    const QString refusal = QStringLiteral(
        "REF1 Al2-3 has fewer points than Ga-3 (2 < 4): the points are paired one by one");
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, warningTitle);
    QCOMPARE(prompter()->lastMessage().text, refusal);
    // On the first refusal there is no earlier result, and none may be created.
    QCOMPARE(host()->curveNames().size(), curves);

    row->ref1ComboBox->setCurrentText(QStringLiteral("Al-3"));
    // Choosing another REF1 writes that curve's highest value into MAX1, so 4 is typed again after
    // the change.
    row->max1LineEdit->setText(QStringLiteral("4"));
    window->calculateButtonClicked();
    QCPGraph* result = host()->find(QStringLiteral("Pcor_Ga-3"));
    QVERIFY(result);
    // The points are kept as text, because the curve object itself stays the same and could be
    // refilled without the pointer showing it.
    const QString points = pointsOf(result);
    // There is one colon for each point, so the result covers all four points of the element.
    QCOMPARE(points.count(QLatin1Char(':')), 4);

    row->ref1ComboBox->setCurrentText(QStringLiteral("Al2-3"));
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 2);
    QCOMPARE(prompter()->lastMessage().text, refusal);
    // Now an earlier result exists, and the refused run must leave every point of it as it was.
    QCOMPARE(pointsOf(result), points);
}

// The two editions meet the same gap in the calibration, but the advice differs, since an engineer
// cannot type a and b.
void TestPcorVcselOnFakeHost::blockWithoutCalibrationStopsEveryBlock_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("message");
    QTest::newRow("manager") << int(cManager)
                             << "row: 1 has no input parameters: a, b,\nPlease set it correctly "
                                "before pressing [Calculate].";
    QTest::newRow("engineer") << int(cEngineer)
                              << "row: 1 has no manager input parameters: a, b,\nPlease get the "
                                 "PcorSetting.json from your manager.";
}

void TestPcorVcselOnFakeHost::blockWithoutCalibrationStopsEveryBlock()
{
    QFETCH(int, edition);
    QFETCH(QString, message);
    // The edition is fixed when a host is built, so this test cannot use the shared one from
    // init().
    FakeAnalysisHost other(static_cast<UserCharacter>(edition));
    other.addCurve(QStringLiteral("Ga-3"), {1, 2}, {20, 40});
    other.addCurve(QStringLiteral("Al-3"), {1, 2}, {8, 8});
    PcorVcselAnalysisWindow* window = other.openWindow<PcorVcselAnalysisWindow>();
    // This block is complete and comes first. It would be calculated if the check were made block
    // by block, just before each calculation.
    addRow(addBlock(window, "2", "0.5"), "Ga-3", "Al-3");
    // The second block has no b and is reported as row 1, because the blocks are numbered from 0.
    addRow(addBlock(window, "2", ""), "Ga-3", "Al-3");
    // RSF is not checked.
    addRow(addBlock(window, "2", "0.5", ""), "Ga-3", "Al-3");
    window->calculateButtonClicked();
    // The single message names the incomplete block, and the empty RSF in the third adds no
    // message of its own.
    QCOMPARE(other.prompter.messageCount(), 1);
    QCOMPARE(other.prompter.lastMessage().title, warningTitle);
    QCOMPARE(other.prompter.lastMessage().text, message);
    // Nothing was calculated, not even the complete first block, so a and b are checked for all
    // blocks before any curve is made.
    QVERIFY(!other.find(QStringLiteral("Pcor_Ga-3")));
}

// A boundary typed in one row is copied to the rows of all blocks, and each row then looks up MAX1
// in its own REF1 curve within that common window.
void TestPcorVcselOnFakeHost::boundariesAreSharedAndMax1FollowsOwnReference()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* second = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-4");
    // The third row shares a block with the second and a reference with the first, so the expected
    // texts tell sharing by window from sharing by block or by curve.
    EngineerInputWidget* third = addRow(second->parentInputWidget(), "Ga-3", "Al-3");
    first->max1LBLineEdit->setText(QStringLiteral("15"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LBLineEdit),
             QStringList({"15", "15", "15"}));
    // No right boundary yet: MAX1 stays as typed.
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"4", "4", "4"}));
    // This time the change comes from another row, in another block. Any row can set the common
    // window.
    third->max1RBLineEdit->setText(QStringLiteral("25"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1RBLineEdit),
             QStringList({"25", "25", "25"}));
    // Al-3 at 20 is 8, Al-4 at 20 is 2.
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"8", "2", "8"}));
    // From 15 to 40, Al-3 offers 8, 16 and 4, and Al-4 offers 2, 3 and 4. The highest are 16 and
    // 4.
    second->max1RBLineEdit->setText(QStringLiteral("40"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"16", "4", "16"}));
    // A REF1 that names no curve leaves MAX1 alone.
    first->ref1ComboBox->setCurrentText(QStringLiteral("Al-9"));
    // Changing the boundary starts a new lookup in every row. For this row it finds no curve, and
    // the 16 from before must remain.
    first->max1LBLineEdit->setText(QStringLiteral("10"));
    QCOMPARE(first->max1LineEdit->text(), QStringLiteral("16"));
}

// While no depth window is typed, choosing a REF1 takes MAX1 from the whole curve at depths from 0
// on.
void TestPcorVcselOnFakeHost::max1FromTheWholeReference()
{
    addCurves();
    // The value 1e9 at depth -5 would win if negative depths counted. The next one, 123456.7, has
    // more digits than the text keeps.
    host()->addCurve(QStringLiteral("Big-3"), {-5, 10, 20}, {1e9, 123456.7, 3});
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* row = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    row->ref1ComboBox->setCurrentText(QStringLiteral("Big-3"));
    // Depths below 0 are left out; 'g' with 6 digits.
    QCOMPARE(row->max1LineEdit->text(), QStringLiteral("123457"));
    row->ref1ComboBox->setCurrentText(QStringLiteral("Al-3"));
    // The value is looked up again at each change of REF1, so the old 123457 does not stay behind.
    QCOMPARE(row->max1LineEdit->text(), QStringLiteral("16"));
}

// The axis runs from 0 to 1000, so its middle is 500. The lines are expected 200 to each side in
// nm and 2000 to each side in Å, which is the same distance and may lie outside the visible range.
void TestPcorVcselOnFakeHost::focusPlacesTheLines_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("nm") << "nm"
                        << "300"
                        << "700";
    QTest::newRow("Å") << QStringLiteral("\u00c5") << "-1500"
                       << "2500";
}

void TestPcorVcselOnFakeHost::focusPlacesTheLines()
{
    QFETCH(QString, unit);
    QFETCH(QString, left);
    QFETCH(QString, right);
    addCurves();
    // The unit is set before a row gets the focus, because the default places of the lines depend
    // on it.
    host()->depthUnit()->setUnit(unit);
    host()->plot()->xAxis->setRange(0, 1000);
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* second = addRow(first->parentInputWidget(), "Ga-3", "Al-3");
    // Both boundary texts are still empty here, so the focus fills in the default places as well
    // as creating the lines.
    focusInput(first->max1LBLineEdit);
    QCOMPARE(first->max1LBLineEdit->text(), left);
    QCOMPARE(first->max1RBLineEdit->text(), right);
    QVERIFY(first->max1LeftBoundaryLine && first->max1RightBoundaryLine);
    QCOMPARE(linePosition(first->max1LeftBoundaryLine), left.toDouble());
    QCOMPARE(linePosition(first->max1RightBoundaryLine), right.toDouble());
    // The chart's own way of removing reference lines must not take these, since the row still
    // points to them.
    QVERIFY(host()->lineSet()->isUnRemovable(first->max1LeftBoundaryLine));
    QVERIFY(first->max1LeftBoundaryLine->visible());
    // The texts reached the other row, its lines did not come.
    QCOMPARE(second->max1LBLineEdit->text(), left);
    // Rows create their lines when they first get the focus, so a chart with many rows is not
    // crowded with lines at the same places.
    QVERIFY(!second->max1LeftBoundaryLine);

    // The other row's turn: its lines come at the shared texts, the first row's hide.
    focusInput(second->max2LineEdit);
    // Any input of a row brings its lines, here the one for MAX2. They are placed at the texts
    // that were shared earlier and not at new defaults.
    QVERIFY(second->max1LeftBoundaryLine && second->max1RightBoundaryLine);
    QCOMPARE(linePosition(second->max1RightBoundaryLine), right.toDouble());
    QVERIFY(second->max1LeftBoundaryLine->visible());
    // The first row's lines are hidden and not deleted: the pointers stay valid, and the same
    // lines can be shown again.
    QVERIFY(!first->max1LeftBoundaryLine->visible());
    QVERIFY(!first->max1RightBoundaryLine->visible());
    focusInput(first->percentageLineEdit);
    // Going back to the first row swaps the visible pair again.
    QVERIFY(first->max1LeftBoundaryLine->visible());
    QVERIFY(!second->max1RightBoundaryLine->visible());
}

// Texts are shared at once, but a typed boundary moves just the line of the row it was typed in.
void TestPcorVcselOnFakeHost::typedBoundaryMovesOnlyOwnLine()
{
    addCurves();
    host()->plot()->xAxis->setRange(0, 1000);
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* second = addRow(first->parentInputWidget(), "Ga-3", "Al-3");
    // Both rows get the focus once, so both have lines, at 300 and 700, before anything is typed.
    focusInput(second->max1LBLineEdit);
    focusInput(first->max1LBLineEdit);
    first->max1LBLineEdit->setText(QStringLiteral("120"));
    // setText() does not emit editingFinished, which a user's Enter or leaving the field would
    // cause, so the test sends it by hand.
    emit first->max1LBLineEdit->editingFinished();
    QCOMPARE(linePosition(first->max1LeftBoundaryLine), 120.0);
    QCOMPARE(second->max1LBLineEdit->text(), QStringLiteral("120"));
    // The other row has the new text 120 while its hidden line is still at 300. A line's place may
    // therefore not be read as the current boundary of a hidden row.
    QCOMPARE(linePosition(second->max1LeftBoundaryLine), 300.0);
    // The right line was not touched.
    QCOMPARE(linePosition(first->max1RightBoundaryLine), 700.0);
}

// The check box marks a row that keeps a percentage of its own. Such a row neither takes the
// common percentage nor passes its own on.
void TestPcorVcselOnFakeHost::percentageIsSharedByUncheckedRows()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* own = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3", "50");
    EngineerInputWidget* shared = addRow(own->parentInputWidget(), "Ga-3", "Al-3", "50");
    EngineerInputWidget* otherBlock = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3", "50");
    own->percentageCheckBox->setChecked(true);
    // The 30 typed in an unchecked row reaches the unchecked row of the other block but not the
    // checked row in its own.
    shared->percentageLineEdit->setText(QStringLiteral("30"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::percentageLineEdit),
             QStringList({"50", "30", "30"}));
    // The other direction: a change in the checked row stays there, and the others keep 30.
    own->percentageLineEdit->setText(QStringLiteral("80"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::percentageLineEdit),
             QStringList({"80", "30", "30"}));
    // Sharing also works from the second block back to the first.
    otherBlock->percentageLineEdit->setText(QStringLiteral("12.5"));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::percentageLineEdit),
             QStringList({"80", "12.5", "12.5"}));
}

void TestPcorVcselOnFakeHost::newRowTakesTheSharedInputs()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    // The checked row comes first and has 70, the unchecked one 20. A new row that simply copied
    // the first row would show 70.
    EngineerInputWidget* own = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3", "70");
    own->percentageCheckBox->setChecked(true);
    EngineerInputWidget* shared = addRow(own->parentInputWidget(), "Ga-3", "Al-3", "20");
    shared->max1LBLineEdit->setText(QStringLiteral("15"));
    shared->max1RBLineEdit->setText(QStringLiteral("35"));
    // Rows added later, in this block and in a new one, join the common
    // depth window and the common percentage.
    EngineerInputWidget* late = own->parentInputWidget()->addEnginnerInputLayoutButtonClicked();
    EngineerInputWidget* inNewBlock =
        addBlock(window, "1", "0")->addEnginnerInputLayoutButtonClicked();
    // Both new rows got their texts without anything being typed into them.
    for (EngineerInputWidget* row : {late, inNewBlock}) {
        QCOMPARE(row->max1LBLineEdit->text(), QStringLiteral("15"));
        QCOMPARE(row->max1RBLineEdit->text(), QStringLiteral("35"));
        QCOMPARE(row->percentageLineEdit->text(), QStringLiteral("20"));
        // A new row starts unchecked, so later changes to the common percentage will reach it.
        QVERIFY(!row->percentageCheckBox->isChecked());
    }
    // So a saved window keeps the common inputs of all its rows.
    const QJsonObject settings = window->getAnalysisWindowJsonObject();
    PcorVcselAnalysisWindow* restored = openWindow();
    // The second window starts without blocks and builds all of them from the saved settings, so
    // its four rows show what was stored.
    restored->loadJsonObject(settings);
    QCOMPARE(texts(restored->engineerRows(), &EngineerInputWidget::max1LBLineEdit),
             QStringList({"15", "15", "15", "15"}));
    // The two rows with Al-3 have 16, its highest value from 15 to 35. The two added later have no
    // REF1, so their MAX1 stays empty even though they hold the boundaries.
    QCOMPARE(texts(restored->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"16", "16", "", ""}));
}

// Dragging runs the other way round from typing: the place of the visible lines is written into
// the boundary texts, which are shared and lead to a new MAX1 in each row.
void TestPcorVcselOnFakeHost::draggedLineUpdatesEveryRow()
{
    addCurves();
    host()->plot()->xAxis->setRange(0, 60);
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-4");
    EngineerInputWidget* second = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    focusInput(first->max1LBLineEdit);
    // The middle of 0 to 60 is 30, and the default distance of 200 puts the lines at -170 and 230.
    QCOMPARE(first->max1LBLineEdit->text(), QStringLiteral("-170"));
    QCOMPARE(first->max1RBLineEdit->text(), QStringLiteral("230"));
    // Moving a line on the chart does not by itself change the texts here. They follow when the
    // window is told to read the lines.
    host()->lineSet()->moveVertical(first->max1LeftBoundaryLine, 25);
    host()->lineSet()->moveVertical(first->max1RightBoundaryLine, 35.5);
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LBLineEdit),
             QStringList({"25", "25"}));
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1RBLineEdit),
             QStringList({"35.5", "35.5"}));
    // Between 25 and 35.5 lies the point at 30, with 3 in Al-4 and 16 in Al-3.
    QCOMPARE(texts(window->engineerRows(), &EngineerInputWidget::max1LineEdit),
             QStringList({"3", "16"}));
    // Hidden lines are not read.
    focusInput(second->max1LBLineEdit);
    // The second row has the focus now, so this line of the first row is hidden. If it were read,
    // its place 5 would overwrite the common boundary 25.
    host()->lineSet()->moveVertical(first->max1LeftBoundaryLine, 5);
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(first->max1LBLineEdit->text(), QStringLiteral("25"));
}

// Rows own their lines on the chart, so deleting a row, or a block with its rows, has to remove
// the lines as well.
void TestPcorVcselOnFakeHost::deletingRowsAndBlocksTakesTheirLines()
{
    addCurves();
    PcorVcselAnalysisWindow* window = openWindow();
    EngineerInputWidget* first = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* second = addRow(addBlock(window, "1", "0"), "Ga-3", "Al-3");
    EngineerInputWidget* third = addRow(second->parentInputWidget(), "Ga-3", "Al-3");
    // Each row needs the focus once, as it has no lines before that.
    for (EngineerInputWidget* row : {first, second, third})
        focusInput(row->max1LineEdit);
    // Guarded pointers are kept because the lines are about to be deleted. They turn null then,
    // where a plain pointer would dangle.
    const QList<QPointer<QCPGraph>> firstLines{first->max1LeftBoundaryLine,
                                               first->max1RightBoundaryLine};
    const QList<QPointer<QCPGraph>> blockLines{
        second->max1LeftBoundaryLine, second->max1RightBoundaryLine, third->max1LeftBoundaryLine,
        third->max1RightBoundaryLine};
    for (const QPointer<QCPGraph>& line : firstLines + blockLines)
        QVERIFY(host()->find(line.data()));

    // Deleting the first row leaves its block in place without rows, which is why one block still
    // remains at the end.
    first->deleteEngineerInputButtonClicked();
    QCOMPARE(window->engineerRows().size(), 2);
    for (const QPointer<QCPGraph>& line : firstLines)
        QVERIFY(!host()->find(line.data()));
    // The button of the block takes both of its rows at once, and with them four lines.
    second->parentInputWidget()->deleteInputButtonClicked();
    QCOMPARE(window->blocks().size(), 1);
    QVERIFY(window->engineerRows().isEmpty());
    for (const QPointer<QCPGraph>& line : blockLines)
        QVERIFY(!host()->find(line.data()));
    // Deferred deletions are carried out when their events are handled. No event loop runs inside
    // the test, so they are sent by hand before the remaining children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window->findChildren<EngineerInputWidget*>().size(), 0);
    // The one block left is the first, now empty. The deleted block and the three rows are really
    // gone and not just missing from the lists.
    QCOMPARE(window->findChildren<InputWidget*>().size(), 1);
}

void TestPcorVcselOnFakeHost::saveRefusals_data()
{
    addSaveRefusalRows();
}

void TestPcorVcselOnFakeHost::saveRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    PcorVcselAnalysisWindow* window = openWindow();
    addBlock(window, "1", "2");
    // A plain file stands where a path of the table may expect a folder, so saving below that name
    // has to fail.
    m_env->writeFile(QStringLiteral("blocker"), "not a folder");
    // An empty name in the table means that no file is chosen. No answer is then scripted, and the
    // expected path stays empty.
    const QString path = name.isEmpty() ? QString() : m_env->filePath(name);
    if (!path.isEmpty())
        prompter()->answerFile(path);
    window->saveButtonClicked();
    // The file question is asked exactly once, so a failed save does not ask again.
    QCOMPARE(prompter()->callsOf("save").size(), 1);
    verifySaveRefused(*prompter(), path, message);
}

// An engineer works with calibration values from a manager: a and b are not shown, the element
// base cannot be changed, and RSF is still on view.
void TestPcorVcselOnFakeHost::engineerEdition()
{
    FakeAnalysisHost engineer(cEngineer);
    PcorVcselAnalysisWindow* window = engineer.openWindow<PcorVcselAnalysisWindow>();
    InputWidget* block = window->addInputButtonClicked();
    QVERIFY(block->aLineEdit->isHidden());
    QVERIFY(block->bLineEdit->isHidden());
    QVERIFY(!block->elementBaseComboBox->isEnabled());
    QVERIFY(!block->RSFLineEdit->isHidden());
    // a and b come from a manager's settings.
    block->loadJsonObject(QJsonObject{{"a", 2}, {"b", 0.5}, {"RSF", 1}});
    // The block counts as calibrated although its two fields are hidden, so Calculate will not
    // stop at it.
    QVERIFY(block->hasManagerParameters());

    // The flag marks the window as opened for a step of an automatic process. Save is then
    // expected to write no file, even though a path is ready as an answer.
    window->openedForAutoProcess = true;
    const QString path = m_env->filePath(QStringLiteral("step.json"));
    engineer.prompter.answerFile(path);
    window->saveButtonClicked();
    verifyStepWindowSavedNothing(engineer.prompter, path);
}

// Windows and a chart need an application object, which this main creates before the tests run.
QTEST_MAIN(TestPcorVcselOnFakeHost)
#include "tst_pcorvcselonfakehost.moc"
