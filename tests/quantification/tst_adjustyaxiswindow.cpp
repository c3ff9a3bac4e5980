// The element-concentration adjustment along y: its blocks and their
// numbers, the Controller preview ("-TEMP") beside its reference, the Sample
// correction ("-adjustYAxis") and its threshold test, the two readings of a
// zero boundary, the locking of the two lists, the settings object in the
// encrypted file written on close and the hand-over of the Sample rows to the
// x-axis window, on a bare chart.
#include <QTest>

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <qcustomplot.h>
#include <memory>

#include "analysis/windowregistry.h"
#include "files/jsonfilereader.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"
#include "quantification/sboundarylineedit.h"
#include "quantification/scombobox.h"
#include "quantification/sinputlistwidget.h"
#include "quantification/sinputwidget.h"
#include "quantification/slineedit.h"
#include "support/chartfixtures.h"
#include "support/fakeanalysishost.h"
#include "support/inputrows.h"
#include "support/saverefusals.h"
#include "support/testenvironment.h"
#include "support/scriptedprompter.h"

using Block = AdjustElementConcentration_yAxis_InputWidget;
using YWindow = AdjustElementConcentration_yAxis_AnalysisWindow;

// Qt Test calls init() before and cleanup() after every test function and every data row, so each
// one starts with its own environment, host and chart and cannot see curves, windows or messages
// left behind by another.
class TestAdjustYAxisWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The environment has to stand before the host is built, and cleanup() takes the two down
        // in the opposite order.
        m_env = std::make_unique<TestEnvironment>();
        m_host = std::make_unique<FakeAnalysisHost>(cManager);
    }
    void cleanup()
    {
        // The host goes first, so that whatever its windows do while closing still finds the
        // environment in place.
        m_host.reset();
        m_env.reset();
    }

    void opensEmptyWithItsLayout();
    void managerLabelByEdition_data();
    void managerLabelByEdition();
    void previewShowsTheTestCurveBesideTheReference();
    void previewWithoutReferenceIsNotShownAlone();
    void missingCurvesChangeNothing();
    void sampleCorrection();
    void zeroBoundsReadDifferently();
    void threshold_data();
    void threshold();
    void calculateRunsEveryBlock();
    void lockingCopiesTaggedNumbers();
    void deletedBlocksKeepTheNumbers();
    void addCanCopyTheLastBlock();
    void closeWritesTheAutoSavedSettings();
    void transferToTheXWindow();
    void engineerStepWindowSavesOnlyTheController();

private:
    FakeAnalysisHost* host() const { return m_host.get(); }
    ScriptedPrompter* prompter() const { return &m_host->prompter; }
    // C-3 (test, group 5), C-1 (reference), Al-3 (element, group 0) and
    // Si-1, at keys 10 ... 40; a window with one block.
    Block* chartAndBlock();
    // Looks the window up by its type among the open ones, so the result is null once it has been
    // closed; the close test relies on this.
    YWindow* window() const { return m_host->openWindows().open<YWindow>(); }

    // Declared before m_host: members are destroyed in reverse order, so the host would go first
    // even if cleanup() did not run.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeAnalysisHost> m_host;
};

namespace {


// Names of the shown curves in the order of curveNames(), so a result can be compared directly
// with the full list to prove that nothing is hidden.
QStringList visibleCurves(FakeAnalysisHost* host)
{
    QStringList names;
    for (const QString& name : host->curveNames())
        if (host->find(name)->visible())
            names << name;
    return names;
}
} // namespace

Block* TestAdjustYAxisWindow::chartAndBlock()
{
    const QVector<double> keys{10, 20, 30, 40};
    // Group 5 is set by hand so that a result's group can be traced to its source: the preview of
    // this curve is expected in 105, while the correction of Al-3 in group 0 is expected in 100.
    host()->assignGroup(host()->addCurve("C-3", keys, {1e17, 2e17, 3e17, 4e17}, Qt::blue), 5);
    host()->addCurve("C-1", keys, {2e17, 3e17, 5e17, 7e17}, Qt::red);
    host()->addCurve("Al-3", keys, {3e16, 1e16, 5e16, 4e16}, Qt::green);
    host()->addCurve("Si-1", keys, {1, 1, 1, 1}, Qt::black);
    YWindow* y = host()->openWindow<YWindow>();
    // The window opens without blocks, so this click makes the first one. Tests that need more
    // blocks add them after this call.
    y->addButton->click();
    return y->inputWidgets().first();
}

void TestAdjustYAxisWindow::opensEmptyWithItsLayout()
{
    // Opens the window on the bare chart instead of through chartAndBlock(), because the layout
    // needs no curves and the block list must first be seen empty.
    YWindow* y = host()->openWindow<YWindow>();
    QCOMPARE(window(), y);
    QCOMPARE(y->frame(), static_cast<QWidget*>(y->scrollArea));
    QCOMPARE(y->scrollArea->windowTitle(),
             QStringLiteral("Adjust Element Concentration yAxis Analysis Window"));
    QVERIFY(y->scrollArea->isVisible());
    // windowFlags() is a set of bits, so the one flag is masked out rather than the whole set
    // compared.
    QVERIFY(y->scrollArea->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(y->transferButton->text(),
             QStringLiteral("Transfer setting to Adjust Element Concentration xAxis"));
    QCOMPARE(y->saveControllerButton->text(), QStringLiteral("Save Controller Only"));
    QCOMPARE(y->saveFileButton->text(), QStringLiteral("Save File"));
    QVERIFY(y->inputWidgets().isEmpty());

    y->addButton->click();
    QCOMPARE(y->inputWidgets().size(), 1);
    Block* block = y->inputWidgets().first();
    QCOMPARE(block->numberLabel->text(), QStringLiteral("1"));
    // A new block starts unlocked with its arrow hidden; the arrow text is already set and just
    // waits to be shown.
    QVERIFY(!block->bothLocked);
    QVERIFY(block->lockedArrowLabel->isHidden());
    QCOMPARE(block->lockedArrowLabel->text(), QStringLiteral("_↓_↓_↓_↓_↓_"));
    QCOMPARE(block->controllerListWidget->titleLabel->text(), QStringLiteral("Controller"));
    QCOMPARE(block->controllerListWidget->element1Label->text(), QStringLiteral("*-TEST"));
    QCOMPARE(block->controllerListWidget->element2Label->text(), QStringLiteral("*-OLD"));
    // The two lists are of the same widget type but differ here: the Controller list shows a
    // second curve choice for the reference, the Sample list hides it.
    QVERIFY(!block->controllerListWidget->element2ComboBox->isHidden());
    QCOMPARE(block->inputListWidget->titleLabel->text(), QStringLiteral("Sample"));
    QCOMPARE(block->inputListWidget->element1Label->text(), QStringLiteral("Element"));
    QVERIFY(block->inputListWidget->element2ComboBox->isHidden());
    QCOMPARE(block->thresholdLBLineEdit->boundaryType, QStringLiteral("LB"));
    QCOMPARE(block->thresholdRBLineEdit->boundaryType, QStringLiteral("RB"));
    // The threshold boundaries must know each other in both directions, since focusing one of them
    // is expected to show the lines of both.
    QVERIFY(block->thresholdLBLineEdit->pairedLineEdits.contains(block->thresholdRBLineEdit));
    QVERIFY(block->thresholdRBLineEdit->pairedLineEdits.contains(block->thresholdLBLineEdit));
    QCOMPARE(block->thresholdLineEdit->maximumWidth(), 50);
    // New rows of both lists start with the factor 1.
    for (SInputListWidget* list : {block->controllerListWidget, block->inputListWidget}) {
        // The slot is called directly because it returns the new row, which a click on the button
        // would not.
        SInputWidget* row = list->addInputButtonClicked();
        QCOMPARE(row->label1->text(), QStringLiteral("Factor"));
        QCOMPARE(row->label2->text(), QStringLiteral("Constant"));
        QCOMPARE(row->lineEdit1->text(), QStringLiteral("1"));
        QVERIFY(!row->lineEdit2->isHidden());
    }
}

void TestAdjustYAxisWindow::managerLabelByEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("shown");
    QTest::newRow("manager") << int(cManager) << true;
    QTest::newRow("engineer") << int(cEngineer) << false;
    QTest::newRow("customer") << int(cCustomer) << false;
}

void TestAdjustYAxisWindow::managerLabelByEdition()
{
    QFETCH(int, edition);
    QFETCH(bool, shown);
    // A host of its own is needed because the edition is given on construction, and the one made
    // in init() is fixed to the manager edition.
    FakeAnalysisHost other(static_cast<UserCharacter>(edition));
    Block* block = other.openWindow<YWindow>()->addInputButtonClicked();
    QCOMPARE(!block->managerLabel->isHidden(), shown);
    QCOMPARE(block->numberLabel->text(), QStringLiteral("1"));
}

void TestAdjustYAxisWindow::previewShowsTheTestCurveBesideTheReference()
{
    Block* block = chartAndBlock();
    // The order of the two choices matters: the first is the curve that gets changed and lends its
    // name to the preview, the second is the reference left on show beside it.
    block->controllerListWidget->element1ComboBox->setCurrentText("C-3");
    block->controllerListWidget->element2ComboBox->setCurrentText("C-1");
    // The arguments are left boundary, right boundary, factor, constant and an optional tag. With
    // both boundaries 0 the row covers the whole curve, and the constant is subtracted after the
    // multiplication.
    addInputRow(block->controllerListWidget, "0", "0", "2", "1e17");
    // LB above RB: the piece [20, 30].
    SInputWidget* second = addInputRow(block->controllerListWidget, "30", "20", "0.5", "0", "Cap");
    // Rows act one after the other on the running result. At key 20, 2e17 becomes 2 * 2e17 - 1e17
    // = 3e17 and then half of it, 1.5e17; in the opposite order it would end at 1e17. Keys 10 and
    // 40 lie outside [20, 30] and keep 1e17 and 7e17.
    block->calculateButton1Clicked();
    QCPGraph* preview = host()->find(QStringLiteral("C-TEMP"));
    QVERIFY(preview);
    // Every value doubled less 1e17, then those at 20 and 30 halved.
    QCOMPARE(valuesOf(preview), (QVector<double>{1e17, 1.5e17, 2.5e17, 7e17}));
    QCOMPARE(keysOf(preview), (QVector<double>{10, 20, 30, 40}));
    // The measured curve must keep its values, because later recalculations start from it and not
    // from the preview.
    QCOMPARE(valuesOf(host()->find(QStringLiteral("C-3"))),
             (QVector<double>{1e17, 2e17, 3e17, 4e17}));
    // The preview's group is that of its source plus 100, here 5 + 100.
    QCOMPARE(host()->group(preview), 105);
    const QColor blue(Qt::blue);
    // The colour comes from the source curve and is moved away from the background: lighter on a
    // dark theme, darker on a light one.
    QCOMPARE(preview->pen().color(), host()->isDarkTheme() ? blue.lighter(150) : blue.darker(200));
    // C-3, Al-3 and Si-1 are hidden by the preview, leaving the reference and the new curve to be
    // compared alone.
    QCOMPARE(visibleCurves(host()), (QStringList{"C-1", "C-TEMP"}));
    QVERIFY(!block->controllerListWidget->createdElementLabel->isHidden());
    QCOMPARE(block->controllerListWidget->createdElementLabel->text(),
             QStringLiteral("Created: C-TEMP"));
    QVERIFY(!host()->tooltipOf(preview).isEmpty());
    // The tooltip carries the list's own description of its rows, so a curve can be traced back to
    // the settings that made it.
    QCOMPARE(host()->tooltipOf(preview), block->controllerListWidget->getSegmentTagString());

    // Finishing an edit of a Controller row recomputes the preview in place.
    second->lineEdit1->setText("1");
    // setText() does not emit editingFinished, so the test sends the signal a user would cause by
    // leaving the field.
    emit second->lineEdit1->editingFinished();
    // The recalculation may leave neither a second curve of the same name nor one under a suffixed
    // name.
    QCOMPARE(host()->curveNames().count(QStringLiteral("C-TEMP")), 1);
    QVERIFY(!host()->curveNames().contains(QStringLiteral("C-TEMP~")));
    // With the second factor at 1 the values at 20 and 30 return to 3e17 and 5e17. Had the row
    // worked on the old preview instead of C-3, the result would differ.
    QCOMPARE(valuesOf(host()->find(QStringLiteral("C-TEMP"))),
             (QVector<double>{1e17, 3e17, 5e17, 7e17}));
}

void TestAdjustYAxisWindow::previewWithoutReferenceIsNotShownAlone()
{
    Block* block = chartAndBlock();
    block->controllerListWidget->element1ComboBox->setCurrentText("C-3");
    // Factor 3 over the whole curve, with no reference chosen for the block.
    addInputRow(block->controllerListWidget, "0", "0", "3", "0");
    block->calculateButton1Clicked();
    QCPGraph* preview = host()->find(QStringLiteral("C-TEMP"));
    QVERIFY(preview);
    QCOMPARE(valuesOf(preview), (QVector<double>{3e17, 6e17, 9e17, 12e17}));
    // The preview is calculated, but without a reference there is nothing to compare it with: no
    // curve gets hidden and the "Created" label stays hidden too.
    QCOMPARE(visibleCurves(host()), host()->curveNames());
    QVERIFY(block->controllerListWidget->createdElementLabel->isHidden());
}

void TestAdjustYAxisWindow::missingCurvesChangeNothing()
{
    Block* block = chartAndBlock();
    // Both lists name curves the chart does not hold, while their rows are complete, so the
    // missing curve alone has to stop the calculation.
    block->controllerListWidget->element1ComboBox->setCurrentText("Gone-1");
    block->inputListWidget->element1ComboBox->setCurrentText("Gone-2");
    addInputRow(block->controllerListWidget, "0", "0", "3", "0");
    addInputRow(block->inputListWidget, "0", "0", "3", "0");
    block->thresholdLBLineEdit->setText("10");
    block->thresholdRBLineEdit->setText("40");
    // Any real value would lie below 1e30, so a threshold test that still ran would bring up a
    // warning. The message count of 0 therefore shows that it was skipped.
    block->thresholdLineEdit->setText("1e30");
    const QStringList names = host()->curveNames();
    window()->calculateButtonClicked();
    QCOMPARE(host()->curveNames(), names);
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestAdjustYAxisWindow::sampleCorrection()
{
    Block* block = chartAndBlock();
    block->inputListWidget->element1ComboBox->setCurrentText("Al-3");
    // Key 10 gives 2 * 3e16 - 1e16 = 5e16. Key 20 is in the piece as well, but 2 * 1e16 - 1e16 is
    // 1e16 again; keys 30 and 40 lie outside.
    addInputRow(block->inputListWidget, "0", "25", "2", "1e16");
    block->calculateButton2Clicked();
    QCPGraph* result = host()->find(QStringLiteral("Al-3-adjustYAxis"));
    QVERIFY(result);
    // A left boundary of 0 opens the piece to the left: [-1e20, 25].
    QCOMPARE(valuesOf(result), (QVector<double>{5e16, 1e16, 5e16, 4e16}));
    QCOMPARE(host()->group(result), 100);
    QCOMPARE(block->inputListWidget->createdElementLabel->text(),
             QStringLiteral("Created: Al-3-adjustYAxis"));
    QCOMPARE(host()->tooltipOf(result), block->inputListWidget->getSegmentTagString());
    // Every curve stays shown.
    QCOMPARE(visibleCurves(host()), host()->curveNames());
    // This button calculates the correction a second time. The earlier result has to be replaced:
    // the four measured curves and one correction make five.
    block->thresholdCalculateButton->click();
    QCOMPARE(host()->curveNames().count(QStringLiteral("Al-3-adjustYAxis")), 1);
    QCOMPARE(host()->curveNames().size(), 5);
}

void TestAdjustYAxisWindow::zeroBoundsReadDifferently()
{
    Block* block = chartAndBlock();
    // Both lists get the same curve and the same row, so a difference between the results can come
    // from the reading of the zero alone.
    block->controllerListWidget->element1ComboBox->setCurrentText("Al-3");
    block->inputListWidget->element1ComboBox->setCurrentText("Al-3");
    // An LB of 0 with an RB below the first key: the Controller's piece
    // reaches from RB to the first key, the Sample's from -1e20 to RB.
    for (SInputListWidget* list : {block->controllerListWidget, block->inputListWidget})
        addInputRow(list, "0", "5", "2", "0");
    // The Controller's piece becomes [5, 10] and takes in the first point, doubling 3e16 to 6e16.
    // The Sample's piece ends at 5, before the first key at 10, and changes nothing.
    window()->calculateButtonClicked();
    QCOMPARE(valuesOf(host()->find(QStringLiteral("Al-TEMP"))),
             (QVector<double>{6e16, 1e16, 5e16, 4e16}));
    QCOMPARE(valuesOf(host()->find(QStringLiteral("Al-3-adjustYAxis"))),
             (QVector<double>{3e16, 1e16, 5e16, 4e16}));
}

void TestAdjustYAxisWindow::threshold_data()
{
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<QString>("lb");
    QTest::addColumn<QString>("rb");
    // An empty text in this column stands for a row that expects no warning.
    QTest::addColumn<QString>("message");
    // The corrected Al-3 holds 3e16, 1e16, 5e16, 4e16 at 10 ... 40.
    QTest::newRow("lowest under the threshold")
        << "2e16" << "10" << "30" << "Al-3-adjustYAxis lowestValue below 2e16";
    // From 30 to 10 holds no point, because the threshold boundaries are not swapped as those of a
    // Controller row are. The first row, with the same numbers in rising order, does warn.
    QTest::newRow("boundaries taken as they stand") << "2e16" << "30" << "10" << QString();
    // The lowest value from 10 to 30 is 1e16, which is above 5e15.
    QTest::newRow("lowest over the threshold") << "5e15" << "10" << "30" << QString();
    // The low 1e16 at key 20 is left out; from 25 to 40 the lowest is 4e16.
    QTest::newRow("lowest outside the range") << "2e16" << "25" << "40" << QString();
    // Without boundaries the test does not fall back to the whole curve, whose lowest value of
    // 1e16 would lie below 2e16.
    QTest::newRow("both boundaries empty") << "2e16" << "" << "" << QString();
    QTest::newRow("one boundary empty") << "2e16" << "10" << "" << QString();
    // Read as 0, the threshold lies under every value of this curve, so nothing can fall below it.
    QTest::newRow("empty threshold is 0") << "" << "10" << "30" << QString();
    // No key lies between 11 and 19. An empty range must stay silent even for a threshold above
    // every value.
    QTest::newRow("range without a point") << "1e30" << "11" << "19" << QString();
}

void TestAdjustYAxisWindow::threshold()
{
    QFETCH(QString, threshold);
    QFETCH(QString, lb);
    QFETCH(QString, rb);
    QFETCH(QString, message);
    Block* block = chartAndBlock();
    block->inputListWidget->element1ComboBox->setCurrentText("Al-3");
    // Factor 1 and constant 0 leave the values as measured, so the expected lowest values can be
    // read straight off the Al-3 curve.
    addInputRow(block->inputListWidget, "0", "0", "1", "0");
    block->thresholdLineEdit->setText(threshold);
    block->thresholdLBLineEdit->setText(lb);
    block->thresholdRBLineEdit->setText(rb);
    block->thresholdCalculateButton->click();
    // The corrected curve is made in every row, whether or not the threshold test warns.
    QVERIFY(host()->find(QStringLiteral("Al-3-adjustYAxis")));
    if (message.isEmpty()) {
        QCOMPARE(prompter()->messageCount(), 0);
    } else {
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(prompter()->lastMessage().text, message);
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    }
}

void TestAdjustYAxisWindow::calculateRunsEveryBlock()
{
    Block* first = chartAndBlock();
    // A block added without an argument; its curve choices are set below, separately from the
    // first block's.
    Block* second = window()->addInputButtonClicked();
    first->controllerListWidget->element1ComboBox->setCurrentText("C-3");
    first->inputListWidget->element1ComboBox->setCurrentText("Al-3");
    // Four different elements give four different result names. The preview keeps just the part
    // before the dash ("Si-TEMP"), the correction the full name ("C-1-adjustYAxis"), so C-3 and
    // C-1 do not collide.
    second->controllerListWidget->element1ComboBox->setCurrentText("Si-1");
    second->inputListWidget->element1ComboBox->setCurrentText("C-1");
    window()->calculateButton->click();
    // No list has a row here, so a chosen curve is enough to get a result. The name is passed as
    // the failure text to tell which one is missing.
    for (const char* name : {"C-TEMP", "Al-3-adjustYAxis", "Si-TEMP", "C-1-adjustYAxis"})
        QVERIFY2(host()->find(QString::fromLatin1(name)), name);
}

void TestAdjustYAxisWindow::lockingCopiesTaggedNumbers()
{
    Block* block = chartAndBlock();
    SInputListWidget* controller = block->controllerListWidget;
    SInputListWidget* sample = block->inputListWidget;
    // The last argument is the tag, by which rows of the two lists are matched; their places in
    // the lists do not count.
    SInputWidget* cA = addInputRow(controller, "0", "10", "3", "7", "A");
    addInputRow(controller, "10", "20", "5", "", "B");
    SInputWidget* sA = addInputRow(sample, "0", "10", "1", "0", "A");
    SInputWidget* sB = addInputRow(sample, "10", "20", "1", "0", "B");
    // A row without a tag has no partner and must keep its own numbers throughout.
    SInputWidget* untagged = addInputRow(sample, "20", "30", "1", "0", "");
    const QStringList before = inputRowTexts(sample);

    // One list locked: nothing moves.
    controller->lockedCheckBox->click();
    QVERIFY(!block->bothLocked);
    QVERIFY(block->lockedArrowLabel->isHidden());
    QCOMPARE(inputRowTexts(sample), before);
    // An edit while only the Controller is locked must not reach the Sample row. It is not lost,
    // though: the 4 is copied once the second lock closes.
    cA->lineEdit1->setText("4");
    QCOMPARE(sA->lineEdit1->text(), QStringLiteral("1"));

    // Both locked: every tagged Controller row's numbers go to its tag.
    sample->lockedCheckBox->click();
    // The second lock copies the present numbers at once, without waiting for the next edit.
    QVERIFY(block->bothLocked);
    QVERIFY(!block->lockedArrowLabel->isHidden());
    QCOMPARE(sA->lineEdit1->text(), QStringLiteral("4"));
    QCOMPARE(sA->lineEdit2->text(), QStringLiteral("7"));
    QCOMPARE(sB->lineEdit1->text(), QStringLiteral("5"));
    // An empty constant is copied as well and replaces the 0 that stood there.
    QCOMPARE(sB->lineEdit2->text(), QString());
    QCOMPARE(untagged->lineEdit1->text(), QStringLiteral("1"));
    // Typing follows at once.
    cA->lineEdit2->setText("8");
    QCOMPARE(sA->lineEdit2->text(), QStringLiteral("8"));

    // Opening one of the two locks is enough to end the link. The Sample keeps the last number it
    // received, 8, and does not return to what it held before.
    sample->lockedCheckBox->click();
    QVERIFY(!block->bothLocked);
    QVERIFY(block->lockedArrowLabel->isHidden());
    cA->lineEdit2->setText("9");
    QCOMPARE(sA->lineEdit2->text(), QStringLiteral("8"));
}

void TestAdjustYAxisWindow::deletedBlocksKeepTheNumbers()
{
    YWindow* y = host()->openWindow<YWindow>();
    for (int i = 0; i < 3; ++i)
        y->addButton->click();
    // A QPointer turns null when its object is destroyed, which lets the end of the test see the
    // deletion.
    QPointer<Block> second = y->inputWidgets().at(1);
    second->deleteInputButtonClicked();
    y->addButton->click();
    QStringList numbers;
    for (const Block* block : y->inputWidgets())
        numbers << block->numberLabel->text();
    // A number is not given out again: after block 2 is deleted the new block becomes 4, although
    // only two blocks are left at that moment.
    QCOMPARE(numbers, (QStringList{"1", "3", "4"}));
    // deleteLater() takes effect when its event is delivered. No event loop runs here, so the
    // pending deletions are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.isNull());
}

void TestAdjustYAxisWindow::addCanCopyTheLastBlock()
{
    Block* block = chartAndBlock();
    block->inputListWidget->element1ComboBox->setCurrentText("Al-3");
    addInputRow(block->controllerListWidget, "1", "2", "3", "4");
    addInputRow(block->inputListWidget, "5", "6", "7", "8");
    block->thresholdLineEdit->setText("2e16");
    // With true the new block takes over the settings of the last one: curve choice, rows of both
    // lists and threshold.
    Block* copy = window()->addInputButtonClicked(true);
    QCOMPARE(copy->numberLabel->text(), QStringLiteral("2"));
    // The objects are equal although the blocks are numbered 1 and 2, so the number is no part of
    // the settings.
    QCOMPARE(copy->toJsonObject("default"), block->toJsonObject("default"));
    // With false the block starts empty, even though the blocks before it have rows.
    Block* plain = window()->addInputButtonClicked(false);
    QVERIFY(plain->inputListWidget->inputWidgets().isEmpty());
}

void TestAdjustYAxisWindow::closeWritesTheAutoSavedSettings()
{
    Block* block = chartAndBlock();
    // A second, untouched block shows that empty blocks are written as well: the list must hold
    // two entries.
    window()->addInputButtonClicked();
    block->inputListWidget->element1ComboBox->setCurrentText("Al-3");
    addInputRow(block->inputListWidget, "10", "20", "3", "4");
    block->thresholdLBLineEdit->setText("10");
    // The signal is emitted by hand, because a test window cannot count on getting the real
    // keyboard focus.
    emit block->thresholdLBLineEdit->gotFocus(block->thresholdLBLineEdit);
    // The pair shows both threshold lines.
    QPointer<QCPGraph> lb = block->thresholdLBLineEdit->boundaryLine.data();
    QPointer<QCPGraph> rb = block->thresholdRBLineEdit->boundaryLine.data();
    QVERIFY(lb && rb);
    // Taken before closing, since the window is gone afterwards, and kept to be compared with what
    // the file holds.
    const QJsonObject settings = window()->toJsonObject("default");
    QCOMPARE(settings.value("type").toString(),
             QStringLiteral("Adjust Element Concentration yAxis Analysis Window"));
    QCOMPARE(settings.value("inputWidgetList").toArray().size(), 2);
    closeAndDelete(window()->frame());
    QVERIFY(!window());
    // Either outcome will do: the line was destroyed with the window, or it still exists but is no
    // longer on the chart. The null check comes first so that a dead pointer is not looked up.
    QVERIFY(!lb || !host()->find(lb.data()));
    QVERIFY(!rb || !host()->find(rb.data()));
    const QString path = host()->workingFolder() +
                         QStringLiteral("AutoSaved_AdjustElementConcentration_yAxis_AnalysisWindow.json");
    // Read as plain text the file yields nothing, because it is encrypted; the second argument
    // makes the next call decrypt it.
    QVERIFY(readJsonObject_fromFile(path, false).isEmpty());
    // The list holds exactly this one window, with the settings it had before closing.
    QCOMPARE(readJsonObject_fromFile(path, true).value("analysisWindowList").toArray(),
             QJsonArray{settings});
}

void TestAdjustYAxisWindow::transferToTheXWindow()
{
    YWindow* y = host()->openWindow<YWindow>();
    // With no x-axis window open there is no receiver, so the user is told and nothing else
    // happens.
    y->transferButton->click();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("Please open Adjust Element Concentration xAxis First"));
    AdjustElementConcentration_xAxis_AnalysisWindow* x = host()->openWindow<AdjustElementConcentration_xAxis_AnalysisWindow>();
    // No block: nothing to hand over.
    y->transferButtonClicked();
    QVERIFY(x->inputListWidget->inputWidgets().isEmpty());
    Block* first = y->addInputButtonClicked();
    Block* second = y->addInputButtonClicked();
    first->inputListWidget->element1ComboBox->setCurrentText("Al-3");
    addInputRow(first->inputListWidget, "10", "20", "3", "4");
    addInputRow(second->inputListWidget, "30", "40", "5", "6");
    y->transferButtonClicked();
    // Still the one message from the first click: neither the transfer without blocks nor this one
    // adds another.
    QCOMPARE(prompter()->messageCount(), 1);
    // Of the two blocks the first alone is handed over. Its row from 10 with factor 3 arrives
    // together with its element, and the row from 30 does not.
    QCOMPARE(x->inputListWidget->inputWidgets().size(), 1);
    QCOMPARE(x->inputListWidget->inputWidgets().first()->LBLineEdit->text(), QStringLiteral("10"));
    QCOMPARE(x->inputListWidget->inputWidgets().first()->lineEdit1->text(), QStringLiteral("3"));
    QCOMPARE(x->inputListWidget->element1ComboBox->currentText(), QStringLiteral("Al-3"));
}

void TestAdjustYAxisWindow::engineerStepWindowSavesOnlyTheController()
{
    // The engineer edition needs its own host; the one from init() belongs to the manager.
    FakeAnalysisHost engineer(cEngineer);
    YWindow* y = engineer.openWindow<YWindow>();
    y->addInputButtonClicked();
    // Marks the window as opened for a step of an automatic process, in which the engineer may not
    // save the full settings.
    y->openedForAutoProcess = true;
    const QString path = m_env->filePath(QStringLiteral("step.json"));
    // The file answer is prepared before both saves, so a missing file after the first one is due
    // to the refusal and not to a missing path.
    engineer.prompter.answerFile(path);
    y->saveFileButtonClicked();
    verifyStepWindowSavedNothing(engineer.prompter, path);
    y->saveControllerButtonClicked();
    // The Controller part may still be saved, and it goes to the path from which the full save was
    // kept away.
    QVERIFY(QFile::exists(path));
}

QTEST_MAIN(TestAdjustYAxisWindow)
#include "tst_adjustyaxiswindow.moc"
