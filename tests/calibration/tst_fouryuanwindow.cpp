// The four-element depth calibration window on a real main window: its
// opening state, the arrows and inputs that follow each other, the modes,
// "Calculate" in both modes with its refusals and the "Four_" curves, and the
// settings object through Save, restore and the auto-saved file.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "calibration/fouryuananalysiswindow.h"
#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "quantification/sboundarylineedit.h"
#include "quantification/scombobox.h"
#include "quantification/sinputlistwidget.h"
#include "quantification/sinputwidget.h"
#include "support/chartfixtures.h"
#include "support/closevalues.h"
#include "support/saverefusals.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Registers the vector type with Qt's meta-type system, so that the data tables below can hold
// columns of QVector<double> and QFETCH can read them back.
Q_DECLARE_METATYPE(QVector<double>)

namespace {
// The text a depth input shows while the depth row stands for the Base group's whole profile. It
// is also the value stored under depthL and depthR in the settings object, in place of a number.
const QString fullLength = QStringLiteral("Full Length");
const QString autoSaved = QStringLiteral("AutoSaved_FourYuanDepthCalibrationAnalysisWindow.json");
const QColor gaColor(200, 100, 50);

// Look of an input in a row that the current mode does not use. The tests compare whole style
// sheet strings, so a change of spacing or order in the window's style has to be made here too.
QString greyStyle()
{
    return QStringLiteral("border: 1px solid #808080; background: #808080;");
}

// Look of an input in an active row; colour is the row's own, written as "#rrggbb": #259b24 for
// Base, #9c27b0 for SR, #5677fc for depth. These are the arrows' colours as well, for instance
// #259b24 is QColor(37, 155, 36).
QString rowStyle(const QString& colour)
{
    return QStringLiteral("border: 1px solid ") + colour + QStringLiteral("; background: #ffffff;");
}

// Dereferences the arrow without a check, so the caller has to know that it still exists; after a
// deletion the window's pointers are null.
bool arrowShown(AvgRectangleLabel* arrow)
{
    return arrow->getTwoWayArrow()->visible();
}

// Reads the range from the arrow itself and not from the inputs, so a test can tell an arrow that
// moved from a text that merely changed. The order is left key, right key.
QVector<double> ends(AvgRectangleLabel* arrow)
{
    return {arrow->getArrowLeftKey(), arrow->getArrowRightKey()};
}

// QLineEdit::setText() does not emit editingFinished(), which Qt sends on Return or loss of focus,
// so the signal is emitted by hand. This also reaches disabled inputs, which lets tests fill the
// SR row while the window is in depth mode. Where a test calls setText() alone, it means a text
// typed but not yet finished.
void finish(QLineEdit* input, const QString& text)
{
    input->setText(text);
    emit input->editingFinished();
}

// A row's range typed in, right end first: an end typed while the other
// reads the same number moves nothing.
void span(QLineEdit* left, QLineEdit* right, const QString& l, const QString& r)
{
    finish(right, r);
    finish(left, l);
}
} // namespace

// Each test, and each row of a data table, adds its curves again under the same names and counts
// arrows from zero. The tests therefore depend on the base class handing them a fresh workbench in
// m_wb, and no row may build on what an earlier one left behind.
class TestFourYuanWindow : public WorkbenchTest
{
    Q_OBJECT

private slots:
    void opensInDepthModeOnTheChosenCurve();
    void arrowsAndInputsFollowEachOther_data();
    void arrowsAndInputsFollowEachOther();
    void draggedArrowsReachTheirInputs();
    void typedBoundariesStayUntilTheArrowMoves_data();
    void typedBoundariesStayUntilTheArrowMoves();
    void fieldsKeepTheirPlace();
    void modesGreyAndHideTheOtherRows();
    void baseChoiceEnablesTheRows_data();
    void baseChoiceEnablesTheRows();
    void fullLengthFollowsANewBase();
    void calculateBySputterRate();
    void calculateByDepthSolvesTheRate();
    void inverseRangeInvertsTheRatio();
    void recalculationRefillsTheResults();
    void calculateRefusals_data();
    void calculateRefusals();
    void settingsObject();
    void saveAndRestore();
    void restoreChoosesTheMode_data();
    void restoreChoosesTheMode();
    void saveRefusals_data();
    void saveRefusals();
    void closeWritesTheAutoSavedSettings();
    void engineerStepWindowSavesNothing();
    void arrowsRemovedByTheLabelManager();
    void deletedArrowsComeBackAtTheirInputs_data();
    void deletedArrowsComeBackAtTheirInputs();

private:
    // Ga-1 (keys 10 ... 50, values 1 2 4 2 1) selected and grouped with
    // As-1 (five times 5), In-1 (keys 100 ... 300) alone; the window opened
    // on Ga-1.
    FourYuanAnalysisWindow* openOnProfile();
    // Goes through the main window's action, so the window is entered in the registry that
    // windows()->open<>() searches. The curves, their selection and their groups must be in place
    // before the call, because the window takes up its Base and the depth range while it opens.
    FourYuanAnalysisWindow* openWindow()
    {
        return m_wb->window->on_actionFour_Yuan_Analysis_triggered();
    }
    // Returns null when no curve has that name; the tests use this to check that a result was not
    // made.
    QCPGraph* curve(const QString& name) const { return m_wb->window->findGraph(name); }
    // Answers the file dialogs and records the messages. An answer has to be queued with
    // answerFile() before the button is clicked, since the dialog is asked for during the click.
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
};

FourYuanAnalysisWindow* TestFourYuanWindow::openOnProfile()
{
    VorlixWorkbench* wb = m_wb->window;
    // The numbers are chosen for easy tracing: the mean over all five points is (1 + 2 + 4 + 2 +
    // 1) / 5 = 2, so value / mean gives 0.5, 1, 2, 1, 0.5. The expected depths further down rest
    // on these values and on the key step of 10.
    QCPGraph* ga = addSelectedCurve(wb, "Ga-1", {10, 20, 30, 40, 50}, {1, 2, 4, 2, 1}, gaColor);
    // A constant curve: its values cannot show a wrong order of points, but its new keys must
    // equal those of Ga-1, because the Base's factors are applied to the whole group.
    QCPGraph* as = addCurve(wb, "As-1", {10, 20, 30, 40, 50}, {5, 5, 5, 5, 5}, QColor(0, 0, 255));
    addCurve(wb, "In-1", {100, 200, 300}, {7, 8, 9}, QColor(0, 128, 0));
    // Group 3 ties As-1 to the Base, while In-1 stays outside and must not be calculated. The
    // results are later expected in group 103, which is 3 + 100.
    wb->setGroupId(ga, 3);
    wb->setGroupId(as, 3);
    return openWindow();
}

void TestFourYuanWindow::opensInDepthModeOnTheChosenCurve()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    // The registry must return the very window that the action returned, not a second one.
    QCOMPARE(m_wb->window->windows()->open<FourYuanAnalysisWindow>(), window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Four Yuan Depth Calibration"));
    QCOMPARE(window->baseComboBox->currentText(), QStringLiteral("Ga-1"));
    QVERIFY(window->depthRadioButton->isChecked());
    QVERIFY(window->srRadioButton->isEnabled());
    // The depth arrow spans the Base's group; its inputs say so.
    QCOMPARE(ends(window->depthTwoWayArrow), (QVector<double>{10, 50}));
    QCOMPARE(window->depthLInput->text(), fullLength);
    QCOMPARE(window->depthRInput->text(), fullLength);
    QCOMPARE(window->depthAverageLabel->text(), QStringLiteral("N/A"));
    // The other arrows' first places have not reached their inputs.
    QCOMPARE(window->baseLInput->text(), QString());
    // Null or empty text is meant here, not "0": the SR and Base arrows have a position from the
    // start, but their inputs are filled only once an end is typed or dragged.
    QCOMPARE(window->srRInput->text(), QString());
    QCOMPARE(window->baseAverageLabel->text(), QStringLiteral("N/A"));
    QVERIFY(window->baseLInput->isEnabled());
    QVERIFY(window->depthInput->isEnabled());
    QVERIFY(!window->srInput->isEnabled());
    QVERIFY(!window->srLInput->isEnabled());
    QVERIFY(!window->inverseInputList->isVisibleTo(window));
    // One label for each of the three rows. They are averaging labels of which the window uses the
    // two-way arrow only, so the rectangle and both texts must be hidden.
    QCOMPARE(m_wb->window->getLabelManager()->getAvgRectangleLabels().size(), 3);
    for (AvgRectangleLabel* arrow : {window->baseTwoWayArrow.data(), window->srTwoWayArrow.data(),
                                     window->depthTwoWayArrow.data()}) {
        QVERIFY(!arrow->getAvgRectangle()->visible());
        QVERIFY(!arrow->getAreaTypeText()->visible());
        QVERIFY(!arrow->getMtxListText()->visible());
    }
    QCOMPARE(window->srTwoWayArrow->getSoloLabelColor(), QColor(156, 39, 176));
    QCOMPARE(window->baseTwoWayArrow->getTwoWayArrow()->pen().color(), QColor(37, 155, 36));
}

void TestFourYuanWindow::arrowsAndInputsFollowEachOther_data()
{
    // Both ends of the row are typed in each case; the column "finished" names the one that comes
    // last. The expected texts are left input, right input and average, in that order.
    QTest::addColumn<bool>("srMode");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<QVector<double>>("arrow");
    QTest::addColumn<QStringList>("texts");
    // The arrow keeps the full 12.3456789 while the input is rewritten as 12.3457. Between 12.3457
    // and 45 lie the keys 20, 30 and 40, so the average is (2 + 4 + 2) / 3 = 2.6667.
    QTest::newRow("SR left end, rewritten in 6 digits")
        << true << "sr" << "12.3456789" << "45" << "L" << QVector<double>{12.3456789, 45}
        << QStringList{"12.3457", "45", "2.6667e+00"};
    // Only the keys 20 and 30 lie between 15 and 35, which gives (2 + 4) / 2 = 3.
    QTest::newRow("Base right end")
        << false << "base" << "15" << "35" << "R" << QVector<double>{15, 35}
        << QStringList{"15", "35", "3.0000e+00"};
    // Equal bounds leave the Base arrow where the other end put it.
    QTest::newRow("Base, same number twice")
        << false << "base" << "30" << "30" << "L" << QVector<double>{15, 30}
        << QStringList{"30", "30", "3.0000e+00"};
    // In the depth row they stand for the whole profile of the group.
    QTest::newRow("Depth, same number twice")
        << false << "depth" << "30" << "30" << "R" << QVector<double>{10, 50}
        << QStringList{fullLength, fullLength, "N/A"};
    // A point lying exactly on a bound counts: 20 and 40 are both included, so the average is (2 +
    // 4 + 2) / 3 = 2.6667. Without them it would be 4.
    QTest::newRow("Depth left end") << false << "depth" << "20" << "40" << "L"
                                    << QVector<double>{20, 40}
                                    << QStringList{"20", "40", "2.6667e+00"};
}

void TestFourYuanWindow::arrowsAndInputsFollowEachOther()
{
    QFETCH(bool, srMode);
    QFETCH(QString, row);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, finished);
    QFETCH(QVector<double>, arrow);
    QFETCH(QStringList, texts);
    FourYuanAnalysisWindow* window = openOnProfile();
    if (srMode)
        window->srRadioButton->setChecked(true);
    // Base arrow from 15 to 35 before the row's edit.
    finish(window->baseLInput, QStringLiteral("15"));
    // This start decides the row "Base, same number twice": R = 30 moves the arrow to 15 ... 30,
    // then L = 30 equals R and moves nothing, so 15 is still there at the end. The average stays
    // (2 + 4) / 2 = 3.
    finish(window->baseRInput, QStringLiteral("35"));
    QLineEdit* l = row == "sr" ? window->srLInput : row == "base" ? window->baseLInput : window->depthLInput;
    QLineEdit* r = row == "sr" ? window->srRInput : row == "base" ? window->baseRInput : window->depthRInput;
    QLabel* average = row == "sr"     ? window->srAverageLabel
                      : row == "base" ? window->baseAverageLabel
                                      : window->depthAverageLabel;
    // The window holds its arrows in guarded pointers, hence data() to get plain ones that share a
    // type in the conditional. They are valid here because nothing has deleted a label yet.
    AvgRectangleLabel* twoWay = row == "sr"     ? window->srTwoWayArrow.data()
                                : row == "base" ? window->baseTwoWayArrow.data()
                                                : window->depthTwoWayArrow.data();
    // The other end first, so that only the finished end moves.
    if (finished == "L") {
        finish(r, right);
        finish(l, left);
    } else {
        finish(l, left);
        finish(r, right);
    }
    // The ends are doubles and are compared with a tolerance, whereas the texts in the next line
    // must match to the character.
    compareClose(ends(twoWay), arrow);
    QCOMPARE((QStringList{l->text(), r->text(), average->text()}), texts);
}

void TestFourYuanWindow::draggedArrowsReachTheirInputs()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    window->srRadioButton->setChecked(true);
    // The chart moves the arrows' ends without telling them.
    window->srTwoWayArrow->getTwoWayArrow()->start->setCoords(20, 1);
    // The extra 0.00001 vanishes in the six digits of the input, which must read "40" and not
    // "40.00001".
    window->srTwoWayArrow->getTwoWayArrow()->end->setCoords(40.00001, 1);
    window->baseTwoWayArrow->getTwoWayArrow()->start->setCoords(30, 1);
    // The Base arrow was moved to 30 just before. Its input must stay empty all the same, so this
    // shows that the disabled state, and not a lack of movement, keeps the text from being
    // written.
    window->baseTwoWayArrow->disableLabel();
    // Stands for what follows a mouse drag on the chart: the window is told only that something
    // may have moved and has to compare the arrows' ends with what it knew before.
    window->emitRenewBoundariesInputSignal_byMouseDragging();
    QCOMPARE(window->srLInput->text(), QStringLiteral("20"));
    QCOMPARE(window->srRInput->text(), QStringLiteral("40"));
    QCOMPARE(window->srAverageLabel->text(), QStringLiteral("2.6667e+00"));
    // A disabled arrow is passed over.
    QCOMPARE(window->baseLInput->text(), QString());
}

void TestFourYuanWindow::typedBoundariesStayUntilTheArrowMoves_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QVector<double>>("arrow");
    QTest::addColumn<QString>("right");
    // The Base arrow spans 15 ... 35 before, its R input is empty.
    QTest::newRow("typed, not finished") << "22" << false << QVector<double>{15, 35} << "";
    // Finishing the left end moves the arrow to 22 ... 35 and also fills the empty R input with
    // the arrow's right end. In the unfinished case above neither happens.
    QTest::newRow("finished: the arrow follows") << "22" << true << QVector<double>{22, 35} << "35";
    // An empty R input does not read as a right end at 0.
    QTest::newRow("0 while R is empty") << "0" << true << QVector<double>{0, 35} << "35";
    // A left end of 35 would meet the arrow's right end and leave it without length, so the arrow
    // keeps 15 ... 35. The comparison has to be with the arrow, as the R input is empty here and
    // could not show the clash.
    QTest::newRow("the arrow's other end: no length")
        << "35" << true << QVector<double>{15, 35} << "";
}

// A drag anywhere on the chart, and every release, rewrites only the ends
// of arrows that moved: what the user typed stays in the other inputs.
void TestFourYuanWindow::typedBoundariesStayUntilTheArrowMoves()
{
    QFETCH(QString, left);
    QFETCH(bool, finished);
    QFETCH(QVector<double>, arrow);
    QFETCH(QString, right);
    FourYuanAnalysisWindow* window = openOnProfile();
    AvgRectangleLabel* base = window->baseTwoWayArrow;
    span(window->baseLInput, window->baseRInput, "15", "35");
    // clear() does not finish the edit, so the arrow keeps its right end at 35 while the input is
    // blank. The blank acts as a marker: if a later renewal writes "35" into it without cause, the
    // test notices.
    window->baseRInput->clear();
    if (finished)
        finish(window->baseLInput, left);
    else
        window->baseLInput->setText(left);
    // No arrow has been dragged at this point, so this call must leave the typed text alone, even
    // where text and arrow disagree, as with "22" typed but not finished.
    window->emitRenewBoundariesInputSignal_byMouseDragging();
    QCOMPARE(window->baseLInput->text(), left);
    QCOMPARE(window->baseRInput->text(), right);
    QCOMPARE(ends(base), arrow);

    // The user moves the arrow's left end: that end reaches its input.
    base->getTwoWayArrow()->start->setCoords(12, base->getArrowValue());
    window->emitRenewBoundariesInputSignal_byMouseDragging();
    QCOMPARE(window->baseLInput->text(), QStringLiteral("12"));
    QCOMPARE(window->baseRInput->text(), right);
}

// The average beside a row's inputs changes its text with the arrow; the
// inputs stay where the user clicks them.
void TestFourYuanWindow::fieldsKeepTheirPlace()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    // Geometry is only settled once the window is laid out, and that needs it to be shown and
    // exposed. Measured earlier, the positions would say nothing about what the user clicks.
    window->frame()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window->frame()));
    const QList<QWidget*> fields{window->baseComboBox, window->baseLInput,  window->baseRInput,
                                 window->srInput,      window->srLInput,    window->srRInput,
                                 window->depthInput,   window->depthLInput, window->depthRInput};
    const auto places = [&] {
        // Setting a label's text only posts a request for a new layout. Delivering the posted
        // requests here makes the layout run before the fields are measured; otherwise the old
        // places would be read and the comparison would pass without testing anything.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVector<QRect> rects;
        for (QWidget* field : fields)
            rects << QRect(field->mapTo(window, QPoint(0, 0)), field->size());
        return rects;
    };
    const QVector<QRect> before = places();
    // The texts run from 3 to 12 characters, so a column that follows its content would shift the
    // inputs. The loop ends on "-inf", which means the width check after it measures a label that
    // must keep room for the longest text even while showing a short one.
    for (const QString text : {"nan", "3.5998e+05", "-3.5998e+100", "N/A", "-inf"}) {
        for (QLabel* average :
             {window->baseAverageLabel, window->srAverageLabel, window->depthAverageLabel})
            average->setText(text);
        QCOMPARE(places(), before);
    }
    // The widest text is shown whole.
    QVERIFY(
        window->baseAverageLabel->width() >=
        window->baseAverageLabel->fontMetrics().horizontalAdvance(QStringLiteral("-3.5998e+100")));
}

void TestFourYuanWindow::modesGreyAndHideTheOtherRows()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    // The opening state is checked first, so the greying after the switch is known to be a change
    // and not the style the rows had all along.
    QCOMPARE(window->depthLInput->styleSheet(), rowStyle("#5677fc"));
    QCOMPARE(window->baseRInput->styleSheet(), rowStyle("#259b24"));
    QCOMPARE(window->srLInput->styleSheet(), greyStyle());

    window->srRadioButton->setChecked(true);
    QVERIFY(!arrowShown(window->baseTwoWayArrow));
    QVERIFY(!arrowShown(window->depthTwoWayArrow));
    QVERIFY(arrowShown(window->srTwoWayArrow));
    for (QLineEdit* input : {window->baseLInput, window->baseRInput, window->depthLInput,
                             window->depthRInput}) {
        QVERIFY(!input->isEnabled());
        QCOMPARE(input->styleSheet(), greyStyle());
    }
    QVERIFY(!window->depthInput->isEnabled());
    QVERIFY(window->srInput->isEnabled());
    QCOMPARE(window->srRInput->styleSheet(), rowStyle("#9c27b0"));

    // The way back has to undo all of it: arrows shown again, colours in place of grey, and the
    // inputs of the SR row disabled. A mode switch that only ever greys would pass the first half
    // of this test.
    window->depthRadioButton->setChecked(true);
    QVERIFY(arrowShown(window->baseTwoWayArrow));
    QVERIFY(arrowShown(window->depthTwoWayArrow));
    QVERIFY(!arrowShown(window->srTwoWayArrow));
    QCOMPARE(window->baseLInput->styleSheet(), rowStyle("#259b24"));
    QCOMPARE(window->depthRInput->styleSheet(), rowStyle("#5677fc"));
    QVERIFY(!window->srInput->isEnabled());
}

void TestFourYuanWindow::baseChoiceEnablesTheRows_data()
{
    QTest::addColumn<bool>("srMode");
    QTest::addColumn<QString>("base");
    // "radios" is whether the two mode buttons can be used, "rows" whether the inputs of the
    // active mode can. A name without a curve closes the rows but leaves the mode free to choose;
    // an empty name closes both.
    QTest::addColumn<bool>("radios");
    QTest::addColumn<bool>("rows");
    QTest::newRow("no such curve") << false << "Nope-1" << true << false;
    QTest::newRow("no such curve, SR mode") << true << "Nope-1" << true << false;
    QTest::newRow("no text") << false << "" << false << false;
    QTest::newRow("another curve") << false << "In-1" << true << true;
}

void TestFourYuanWindow::baseChoiceEnablesTheRows()
{
    QFETCH(bool, srMode);
    QFETCH(QString, base);
    QFETCH(bool, radios);
    QFETCH(bool, rows);
    FourYuanAnalysisWindow* window = openOnProfile();
    // The mode is set before the Base changes, so the new Base has to respect it: with a missing
    // curve in SR mode, neither the SR row nor the depth row may open.
    if (srMode)
        window->srRadioButton->setChecked(true);
    window->baseComboBox->setCurrentText(base);
    QCOMPARE(window->srRadioButton->isEnabled(), radios);
    QCOMPARE(window->depthRadioButton->isEnabled(), radios);
    // An implication rather than an equality: the input may be enabled only when the curve exists
    // and the window is in SR mode.
    QVERIFY(!window->srInput->isEnabled() || (rows && srMode));
    QCOMPARE(window->depthInput->isEnabled(), rows && !srMode);
    QCOMPARE(window->depthLInput->isEnabled(), rows && !srMode);
    QCOMPARE(window->srLInput->isEnabled(), rows && srMode);
    // The hidden element chooser of the inverse rows follows the Base.
    QCOMPARE(window->inverseInputList->element1ComboBox->currentText(), base);
}

void TestFourYuanWindow::fullLengthFollowsANewBase()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    window->baseComboBox->setCurrentText("In-1");
    // In-1 belongs to no group with other curves, so the whole profile is its own key range, 100
    // ... 300. The texts stay "Full Length" although the arrow moved.
    QCOMPARE(ends(window->depthTwoWayArrow), (QVector<double>{100, 300}));
    QCOMPARE(window->depthLInput->text(), fullLength);
    QCOMPARE(window->depthRInput->text(), fullLength);
    // Bounds typed in stay with another Base.
    finish(window->depthLInput, "150");
    window->baseComboBox->setCurrentText("Ga-1");
    // After one end has been typed the row no longer stands for the whole profile, so the arrow is
    // not fitted to the new Base. It stays at 150 ... 300 even though Ga-1 ends at 50.
    QCOMPARE(ends(window->depthTwoWayArrow), (QVector<double>{150, 300}));
}

void TestFourYuanWindow::calculateBySputterRate()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    window->srRadioButton->setChecked(true);
    window->srInput->setText("2");
    // The range 0 ... 100 takes in all five points and so gives the mean 2.
    span(window->srLInput, window->srRInput, "0", "100");
    // Mean 2: factors 1, 2, 4, 2, 1 at rate 2 on the steps 10, 10, 10, 10, 10.
    QCOMPARE(window->getCorrectionFactors(window->getParameters()),
             (QList<double>{1, 2, 4, 2, 1}));
    // The same factors before the rate is applied: value / mean, 1 / 2 = 0.5 for the first point.
    // Multiplied by the rate 2 they give the list above.
    QCOMPARE(window->getUnitSRCorrectionFactors(window->getParameters()),
             (QList<double>{0.5, 1, 2, 1, 0.5}));
    window->calculateButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    QCPGraph* ga = curve("Four_Ga-1");
    QCPGraph* as = curve("Four_As-1");
    QVERIFY(ga && as);
    QVERIFY(!curve("Four_In-1"));
    // Each new key is the sum of step × factor so far, and the first step runs from 0 to the first
    // key: 10 × 1 = 10, + 10 × 2 = 30, + 10 × 4 = 70, + 10 × 2 = 90, + 10 × 1 = 100. The values
    // are carried over unchanged; only the keys are recalculated.
    QCOMPARE(keysOf(ga), (QVector<double>{10, 30, 70, 90, 100}));
    QCOMPARE(valuesOf(ga), (QVector<double>{1, 2, 4, 2, 1}));
    QCOMPARE(keysOf(as), (QVector<double>{10, 30, 70, 90, 100}));
    QCOMPARE(valuesOf(as), (QVector<double>{5, 5, 5, 5, 5}));
    // The sources stay as they were.
    QCOMPARE(keysOf(curve("Ga-1")), (QVector<double>{10, 20, 30, 40, 50}));
    QCOMPARE(ga->pen().color(), gaColor.darker(200));
    // A group of their own, 3 + 100, keeps the results together and out of the Base's group, which
    // the next "Calculate" goes through.
    QCOMPARE(m_wb->window->getGroupId(ga), 103);
    QCOMPARE(m_wb->window->getGroupId(as), 103);
    QCOMPARE(ga->valueAxis(), curve("Ga-1")->valueAxis());
}

void TestFourYuanWindow::calculateByDepthSolvesTheRate()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    // Mean over the whole Base 2: the whole profile is 50 deep at rate 1.
    span(window->baseLInput, window->baseRInput, "10", "50");
    window->depthInput->setText("37");
    window->calculateButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    // At rate 1 the steps add up to 10 × (0.5 + 1 + 2 + 1 + 0.5) = 50, so a depth of 37 needs the
    // rate 37 / 50 = 0.74. The solved rate is written into the SR input although that input is
    // disabled in depth mode.
    QCOMPARE(window->srInput->text(), QStringLiteral("0.74"));
    QVERIFY(curve("Four_Ga-1") && curve("Four_As-1"));
    // Steps × factors × 0.74: 3.7, then + 7.4 = 11.1, + 14.8 = 25.9, + 7.4 = 33.3, + 3.7 = 37. The
    // last key must be the depth that was asked for.
    compareClose(keysOf(curve("Four_Ga-1")), {3.7, 11.1, 25.9, 33.3, 37});
    compareClose(keysOf(curve("Four_As-1")), {3.7, 11.1, 25.9, 33.3, 37});

    // A depth range: the first point inside adds its whole depth (20 at
    // factor 1), then 10 × 2 and 10 × 1, so 50 again; 1 deep gives 0.02.
    finish(window->depthLInput, "20");
    finish(window->depthRInput, "40");
    window->depthInput->setText("1");
    window->calculateButton->click();
    QCOMPARE(window->srInput->text(), QStringLiteral("0.02"));
    // The depth range only serves to find the rate; the correction still covers all five points.
    // At rate 0.02 the whole profile is 50 × 0.02 = 1 deep.
    compareClose(keysOf(curve("Four_Ga-1")), {0.1, 0.3, 0.7, 0.9, 1});
}

void TestFourYuanWindow::inverseRangeInvertsTheRatio()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    window->srRadioButton->setChecked(true);
    window->srInput->setText("1");
    span(window->srLInput, window->srRInput, "0", "100");
    window->inverseCheckBox->click();
    QVERIFY(window->inverseInputList->isVisibleTo(window));
    SInputWidget* row = window->inverseInputList->addInputButtonClicked();
    row->LBLineEdit->setText("30");
    // An empty right bound leaves the range open, so the points at 40 and 50 are inverted along
    // with the one at 30.
    row->RBLineEdit->setText("");
    window->calculateButton->click();
    QVERIFY(curve("Four_Ga-1"));
    // From 30 on the factors are 2 / 4, 2 / 2, 2 / 1.
    QCOMPARE(keysOf(curve("Four_Ga-1")), (QVector<double>{5, 15, 20, 30, 50}));
    // Unchecked, the rows are left out.
    window->inverseCheckBox->click();
    window->calculateButton->click();
    // Plain factors again: 5, + 10 = 15, + 20 = 35, + 10 = 45, + 5 = 50. The row still exists in
    // the hidden list, so it is the check box that decides whether it is used.
    QCOMPARE(keysOf(curve("Four_Ga-1")), (QVector<double>{5, 15, 35, 45, 50}));
}

void TestFourYuanWindow::recalculationRefillsTheResults()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    window->srRadioButton->setChecked(true);
    window->srInput->setText("2");
    span(window->srLInput, window->srRInput, "0", "100");
    window->calculateButton->click();
    QCPGraph* ga = curve("Four_Ga-1");
    QVERIFY(ga);
    // A colour that the calculation would not choose itself. If the curve were created anew or
    // restyled on the second run, the magenta would be lost.
    ga->setPen(QPen(Qt::magenta));
    const int curves = curveNames(m_wb->window).size();
    window->srInput->setText("1");
    window->calculateButton->click();
    // The same curves, refilled, keeping their colour and group; the
    // results are not in the Base's group, so they are not corrected again.
    QCOMPARE(curveNames(m_wb->window).size(), curves);
    QCOMPARE(curve("Four_Ga-1"), ga);
    QCOMPARE(ga->pen().color(), QColor(Qt::magenta));
    QCOMPARE(m_wb->window->getGroupId(ga), 103);
    // Half the rate gives half the depths of the first run: 10, 30, 70, 90, 100 become 5, 15, 35,
    // 45, 50. Points of the first run must not remain beside them.
    QCOMPARE(keysOf(ga), (QVector<double>{5, 15, 35, 45, 50}));
    QVERIFY(!curve("Four_Four_Ga-1"));
}

void TestFourYuanWindow::calculateRefusals_data()
{
    // left and right go into the SR inputs in SR mode and into the Base inputs otherwise; depth is
    // used in depth mode only. An empty message means that "Calculate" does nothing and stays
    // silent.
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("srMode");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<bool>("longerMember");
    QTest::addColumn<QString>("message");
    QTest::newRow("no Base text") << "" << false << "10" << "50" << "5" << false
                                  << "Please assign value in [Base] row before pressing [Calculate]";
    QTest::newRow("Base names no curve") << "Nope-1" << true << "10" << "50" << "5" << false
                                         << QString();
    // This row also has the depth range 22 ... 28, which holds no point either. The expected
    // message names the averaging range, so that check has to come first.
    QTest::newRow("averaging range without points")
        << "Ga-1" << false << "60" << "70" << "5" << false
        << "Cannot calculate: no point of Ga-1 lies between 60 and 70 to average over";
    // Empty inputs are read as 0, and the message says so: between 0 and 0.
    QTest::newRow("SR range left empty")
        << "Ga-1" << true << "" << "" << "5" << false
        << "Cannot calculate: no point of Ga-1 lies between 0 and 0 to average over";
    // The averaging range is fine here, but no key of Ga-1 lies between 22 and 28. The depth at
    // rate 1 would be 0, and the wanted depth cannot be divided by that.
    QTest::newRow("depth range without points")
        << "Ga-1" << false << "10" << "50" << "5" << false
        << "Cannot calculate: the depth range of Ga-1 between 22 and 28 gives no sputter rate";
    // There is one factor for each point of the Base. A sixth point in a group member has no
    // factor, so the calculation is refused for the whole group and not cut short for P-1.
    QTest::newRow("group member with more points")
        << "Ga-1" << true << "10" << "50" << "5" << true
        << "Cannot calculate: P-1 has more points (6) than the Base curve Ga-1 (5)";
}

void TestFourYuanWindow::calculateRefusals()
{
    QFETCH(QString, base);
    QFETCH(bool, srMode);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, depth);
    QFETCH(bool, longerMember);
    QFETCH(QString, message);
    FourYuanAnalysisWindow* window = openOnProfile();
    if (longerMember)
        m_wb->window->setGroupId(
            addCurve(m_wb->window, "P-1", {10, 20, 30, 40, 50, 60}, {1, 1, 1, 1, 1, 1}), 3);
    if (srMode) {
        window->srRadioButton->setChecked(true);
        // The texts are set without finishing the edit, so the arrows do not follow. The refusals
        // must quote these numbers, which shows that "Calculate" reads the inputs and not the
        // arrows.
        window->srLInput->setText(left);
        window->srRInput->setText(right);
        window->srInput->setText("1");
    } else {
        window->baseLInput->setText(left);
        window->baseRInput->setText(right);
        window->depthLInput->setText("22");
        window->depthRInput->setText("28");
        window->depthInput->setText(depth);
    }
    window->baseComboBox->setCurrentText(base);
    // Both snapshots are taken after the Base is chosen and right before the click, so that any
    // difference comes from "Calculate". In depth mode a successful run would write its rate into
    // this input.
    const QString rate = window->srInput->text();
    const QStringList before = curveNames(m_wb->window);
    window->calculateButton->click();
    // A refusal has to come before the first result is created; a half-filled set of "Four_"
    // curves would show up here.
    QCOMPARE(curveNames(m_wb->window), before);
    QCOMPARE(window->srInput->text(), rate);
    if (message.isEmpty()) {
        QCOMPARE(prompter()->messageCount(), 0);
    } else {
        QCOMPARE(prompter()->messageCount(), 1);
        QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(prompter()->lastMessage().text, message);
    }
}

void TestFourYuanWindow::settingsObject()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    finish(window->baseLInput, "15");
    // The settings hold the inputs' texts as they stand, without parsing them, so even a text that
    // is no number must come through unchanged.
    window->baseRInput->setText("not a number");
    window->depthInput->setText("250");
    window->inverseCheckBox->click();
    window->inverseInputList->addInputButtonClicked()->LBLineEdit->setText("30");
    const QJsonObject object = window->getAnalysisWindowJsonObject();
    QCOMPARE(object.value("type").toString(), QStringLiteral("Four Yuan Analysis Window"));
    QJsonObject parameters = object;
    parameters.remove("type");
    // The settings object is the parameter object plus "type", which tells the reader which window
    // to create. The calculation works on the same parameters that are saved.
    QCOMPARE(window->getParameters(), parameters);
    // QJsonObject returns its keys sorted, which is why the list is in alphabetical order. A new
    // setting has to be added here at its sorted place.
    QCOMPARE(QStringList(object.keys()),
             (QStringList{"base", "baseL", "baseR", "depth", "depthL", "depthR", "inverseChecked",
                          "inverseInputList", "radioChoice", "sr", "srL", "srR", "type"}));
    QCOMPARE(object.value("base").toString(), QStringLiteral("Ga-1"));
    QCOMPARE(object.value("baseL").toString(), QStringLiteral("15"));
    QCOMPARE(object.value("baseR").toString(), QStringLiteral("not a number"));
    QCOMPARE(object.value("depth").toString(), QStringLiteral("250"));
    // Stored as text and not as 10, so that a restored window fits the depth range to its Base
    // again.
    QCOMPARE(object.value("depthL").toString(), fullLength);
    QCOMPARE(object.value("radioChoice").toString(), QStringLiteral("depth"));
    QCOMPARE(object.value("inverseChecked").toBool(), true);
    const QJsonArray rows =
        object.value("inverseInputList").toObject().value("inputWidgetList").toArray();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).toObject().value("LB").toString(), QStringLiteral("30"));
    window->srRadioButton->setChecked(true);
    QCOMPARE(window->getParameters().value("radioChoice").toString(), QStringLiteral("sr"));
}

void TestFourYuanWindow::saveAndRestore()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    // Typed while the window is still in depth mode. The Base row is inactive after the switch to
    // SR, yet its range has to be saved and restored too.
    span(window->baseLInput, window->baseRInput, "15", "35");
    window->srRadioButton->setChecked(true);
    window->srInput->setText("0.5");
    finish(window->srRInput, "45");
    finish(window->srLInput, "15");
    window->inverseCheckBox->click();
    window->inverseInputList->addInputButtonClicked()->LBLineEdit->setText("30");
    const QJsonObject saved = window->getAnalysisWindowJsonObject();
    // The file's base name, blank included, is expected in the title of the restored window.
    const QString path = m_env->filePath(QStringLiteral("gallium run.json"));
    prompter()->answerFile(path);
    window->saveButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    QCOMPARE(prompter()->callsOf("save").first().title, QStringLiteral("Save Analysis Window"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Encrypted: no JSON text in the file.
    QVERIFY(!file.readAll().contains("Four Yuan"));
    file.close();

    // The first window has to be gone before the file is read, or the lookup by type further down
    // could find it in place of the restored one. Its three arrows must leave the chart with it.
    closeAndDelete(window);
    QVERIFY(!m_wb->window->windows()->open<FourYuanAnalysisWindow>());
    QCOMPARE(m_wb->window->getLabelManager()->getAvgRectangleLabels().size(), 0);

    m_wb->window->openPaths({path});
    FourYuanAnalysisWindow* restored = m_wb->window->windows()->open<FourYuanAnalysisWindow>();
    QVERIFY(restored);
    QCOMPARE(restored->windowTitle(), QStringLiteral("gallium run - Four Yuan Depth Calibration"));
    // Comparing the whole objects covers all texts at once; the checks after it look at what the
    // object does not hold, such as arrows, enabled states and averages.
    QCOMPARE(restored->getAnalysisWindowJsonObject(), saved);
    QVERIFY(restored->srRadioButton->isChecked());
    QVERIFY(restored->srInput->isEnabled());
    // The depth range's whole-profile re-fit leaves the Base range off in
    // SR mode: the mean is taken over the SR range as before the save.
    QVERIFY(!restored->baseLInput->isEnabled());
    QVERIFY(!arrowShown(restored->baseTwoWayArrow));
    QCOMPARE(ends(restored->baseTwoWayArrow), (QVector<double>{15, 35}));
    QCOMPARE(ends(restored->srTwoWayArrow), (QVector<double>{15, 45}));
    // The average is not stored; it is worked out again from the range 15 ... 45: (2 + 4 + 2) / 3
    // = 2.6667.
    QCOMPARE(restored->srAverageLabel->text(), QStringLiteral("2.6667e+00"));
    QCOMPARE(ends(restored->depthTwoWayArrow), (QVector<double>{10, 50}));
    QVERIFY(restored->inverseInputList->isVisibleTo(restored));
    QCOMPARE(restored->inverseInputList->inputWidgets().size(), 1);
}

void TestFourYuanWindow::restoreChoosesTheMode_data()
{
    QTest::addColumn<QJsonValue>("choice");
    QTest::addColumn<bool>("srMode");
    QTest::newRow("sr") << QJsonValue("sr") << true;
    // The comparison is case-sensitive, and whatever is not exactly "sr" falls back to depth mode,
    // a missing entry included.
    QTest::newRow("SR") << QJsonValue("SR") << false;
    QTest::newRow("depth") << QJsonValue("depth") << false;
    QTest::newRow("missing") << QJsonValue() << false;
}

void TestFourYuanWindow::restoreChoosesTheMode()
{
    QFETCH(QJsonValue, choice);
    QFETCH(bool, srMode);
    addCurve(m_wb->window, "Ga-1", {10, 20, 30, 40, 50}, {1, 2, 4, 2, 1});
    // A deliberately sparse object: the SR and Base ranges and the inverse settings are absent, so
    // the restore has to cope with missing entries.
    QJsonObject object{{"type", "Four Yuan Analysis Window"}, {"base", "Ga-1"},
                       {"depthL", fullLength}, {"depthR", fullLength}};
    // The null value of the row "missing" means that the key is left out altogether, not that a
    // null is stored under it.
    if (!choice.isNull())
        object.insert("radioChoice", choice);
    m_wb->window->createFourYuanAnalysisWindow_byJsonObject(object);
    FourYuanAnalysisWindow* window = m_wb->window->windows()->open<FourYuanAnalysisWindow>();
    QVERIFY(window);
    QCOMPARE(window->srRadioButton->isChecked(), srMode);
    QCOMPARE(window->depthRadioButton->isChecked(), !srMode);
    QCOMPARE(window->srInput->isEnabled(), srMode);
    QCOMPARE(window->depthInput->isEnabled(), !srMode);
    QCOMPARE(window->baseLInput->isEnabled(), !srMode);
    QVERIFY(!window->inverseCheckBox->isChecked());
    QVERIFY(!window->inverseInputList->isVisibleTo(window));
    // A baseL that is missing from the object comes back as "0", unlike in a newly opened window,
    // where this input is empty.
    QCOMPARE(window->baseLInput->text(), QStringLiteral("0"));
}

void TestFourYuanWindow::saveRefusals_data()
{
    // The rows are shared with the save tests of other windows; they supply the columns name and
    // message that are fetched below.
    addSaveRefusalRows();
}

void TestFourYuanWindow::saveRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    FourYuanAnalysisWindow* window = openOnProfile();
    // A plain file whose name can be used in a path as if it were a folder, so that a save beneath
    // it has to fail.
    m_env->writeFile(QStringLiteral("blocker"), "not a folder");
    // An empty name is passed on as an empty path, as if the file dialog had given no file.
    const QString path = name.isEmpty() ? QString() : m_env->filePath(name);
    prompter()->answerFile(path);
    window->saveButton->click();
    verifySaveRefused(*prompter(), path, message);
}

void TestFourYuanWindow::closeWritesTheAutoSavedSettings()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    window->depthInput->setText("120");
    finish(window->baseLInput, "20");
    span(window->srLInput, window->srRInput, "10", "40");
    // Has to be taken before closing, as the window is deleted afterwards.
    const QJsonObject settings = window->getAnalysisWindowJsonObject();
    // The two parts are joined without a separator, so getDummyPath() has to end in one.
    const QString path = m_wb->window->getDummyPath() + autoSaved;
    // Rules out a file left from before; otherwise the checks after closing could pass on old
    // settings.
    QVERIFY(!QFile::exists(path));
    closeAndDelete(window);
    QVERIFY(!m_wb->window->windows()->open<FourYuanAnalysisWindow>());
    QCOMPARE(m_wb->window->getLabelManager()->getAvgRectangleLabels().size(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("Four Yuan"));
    file.close();
    QCOMPARE(prompter()->messageCount(), 0);

    // The project reader reads it back as a window list.
    m_wb->window->openPaths({path});
    FourYuanAnalysisWindow* restored = m_wb->window->windows()->open<FourYuanAnalysisWindow>();
    QVERIFY(restored);
    QCOMPARE(restored->getAnalysisWindowJsonObject(), settings);
}

void TestFourYuanWindow::engineerStepWindowSavesNothing()
{
    // This test needs a workbench of its own, opened for the engineer role. It has its own
    // prompter too, so the answer and the checks go to engineer.prompter and not to the one in
    // m_wb.
    TestWorkbench engineer(cEngineer);
    FourYuanAnalysisWindow* window = engineer->on_actionFour_Yuan_Analysis_triggered();
    // Set after the window is open and before the click; it marks the window as one opened for a
    // processing step, for which the save button must write no file.
    window->openedForAutoProcess = true;
    const QString path = m_env->filePath(QStringLiteral("step.json"));
    engineer.prompter->answerFile(path);
    window->saveButton->click();
    verifyStepWindowSavedNothing(*engineer.prompter, path);
}

void TestFourYuanWindow::arrowsRemovedByTheLabelManager()
{
    FourYuanAnalysisWindow* window = openOnProfile();
    m_wb->window->getLabelManager()->removeAllLabel();
    // The label manager owns the decision to delete, and the window's guarded pointers turn null
    // when it does. Whatever uses an arrow has to expect that.
    QVERIFY(!window->baseTwoWayArrow && !window->srTwoWayArrow && !window->depthTwoWayArrow);
    // The rows keep working on their texts.
    span(window->baseLInput, window->baseRInput, "10", "50");
    finish(window->depthLInput, "30");
    finish(window->depthRInput, "30");
    // Two equal numbers turn into "Full Length" as they do with an arrow present, so the rule must
    // not depend on the arrow that was removed.
    QCOMPARE(window->depthLInput->text(), fullLength);
    window->emitRenewBoundariesInputSignal_byMouseDragging();
    // Switching modes shows and hides arrows, which must also work after they have been removed.
    // Both directions are run so that each row is touched once.
    window->srRadioButton->setChecked(true);
    window->depthRadioButton->setChecked(true);
    window->depthInput->setText("5");
    window->calculateButton->click();
    QCOMPARE(prompter()->messageCount(), 0);
    // The mean over 10 ... 50 is 2 and the whole profile is 50 deep at rate 1, so a depth of 5
    // gives 5 / 50 = 0.1, the same as with the arrows in place.
    QCOMPARE(window->srInput->text(), QStringLiteral("0.1"));
    QVERIFY(curve("Four_Ga-1"));
    closeAndDelete(window);
    QVERIFY(!m_wb->window->windows()->open<FourYuanAnalysisWindow>());
}

void TestFourYuanWindow::deletedArrowsComeBackAtTheirInputs_data()
{
    QTest::addColumn<bool>("removeAll");
    QTest::newRow("Delete key on each arrow") << false;
    QTest::newRow("Remove ALL") << true;
}

// An arrow the user deleted on the chart comes back where its row's inputs
// say, in its colour, the next time its row needs it.
void TestFourYuanWindow::deletedArrowsComeBackAtTheirInputs()
{
    QFETCH(bool, removeAll);
    FourYuanAnalysisWindow* window = openOnProfile();
    LabelManager* labels = m_wb->window->getLabelManager();
    // Two different ranges, so that an arrow brought back at the wrong row's inputs would be
    // noticed. The depth inputs are left at "Full Length".
    span(window->baseLInput, window->baseRInput, "15", "35");
    span(window->srLInput, window->srRInput, "20", "40");
    if (removeAll) {
        labels->removeAllLabel();
    } else {
        // The list takes the three plain pointers before the first deletion, so it does not matter
        // that the window's own pointers turn null during the loop.
        for (AvgRectangleLabel* arrow :
             {window->baseTwoWayArrow.data(), window->srTwoWayArrow.data(),
              window->depthTwoWayArrow.data()})
            labels->deleteLabel(arrow);
    }
    QVERIFY(!window->baseTwoWayArrow && !window->srTwoWayArrow && !window->depthTwoWayArrow);
    QVERIFY(labels->getAvgRectangleLabels().isEmpty());

    // SR mode shows the SR arrow; the Base and depth rows are greyed and
    // need none.
    window->srRadioButton->setChecked(true);
    QVERIFY(window->srTwoWayArrow);
    QCOMPARE(ends(window->srTwoWayArrow), (QVector<double>{20, 40}));
    QVERIFY(arrowShown(window->srTwoWayArrow));
    QCOMPARE(window->srTwoWayArrow->getTwoWayArrow()->pen().color(), QColor(156, 39, 176));
    QVERIFY(!window->baseTwoWayArrow && !window->depthTwoWayArrow);

    // Depth mode: the depth arrow over the Base's whole group, the Base
    // arrow at its inputs.
    window->depthRadioButton->setChecked(true);
    QVERIFY(window->depthTwoWayArrow && window->baseTwoWayArrow);
    QCOMPARE(ends(window->depthTwoWayArrow), (QVector<double>{10, 50}));
    QCOMPARE(ends(window->baseTwoWayArrow), (QVector<double>{15, 35}));
    QVERIFY(arrowShown(window->baseTwoWayArrow));
    QVERIFY(!arrowShown(window->srTwoWayArrow));
    // Still one arrow for each row: the SR arrow that came back earlier is hidden and kept, not
    // replaced by another on each switch of mode.
    QCOMPARE(labels->getAvgRectangleLabels().size(), 3);
    // The inputs kept what they showed.
    QCOMPARE((QStringList{window->baseLInput->text(), window->baseRInput->text(),
                          window->depthLInput->text()}),
             (QStringList{"15", "35", fullLength}));

    // The new arrows follow their inputs and their drags as the first ones did.
    finish(window->baseRInput, "40");
    QCOMPARE(ends(window->baseTwoWayArrow), (QVector<double>{15, 40}));
    // With the right end at 40 the point there counts too: (2 + 4 + 2) / 3 = 2.6667, against 3 for
    // the range 15 ... 35.
    QCOMPARE(window->baseAverageLabel->text(), QStringLiteral("2.6667e+00"));
    window->depthTwoWayArrow->getTwoWayArrow()->start->setCoords(20, 1);
    window->emitRenewBoundariesInputSignal_byMouseDragging();
    // The replacement arrow has to be watched for movement like the first one. The drag ends the
    // whole-profile state, so "Full Length" gives way to a number.
    QCOMPARE(window->depthLInput->text(), QStringLiteral("20"));

    // A typed end brings back a deleted arrow too, and they leave with the window.
    labels->deleteLabel(window->baseTwoWayArrow.data());
    finish(window->baseLInput, "20");
    // The new arrow takes its left end from the text just finished and its right end from the R
    // input, which still reads 40.
    QCOMPARE(ends(window->baseTwoWayArrow), (QVector<double>{20, 40}));
    closeAndDelete(window);
    QVERIFY(labels->getAvgRectangleLabels().isEmpty());
}

// The test class carries Q_OBJECT and is defined in this source file, so its generated meta-object
// code has to be included after the class. Without that include the program would not link.
QTEST_MAIN(TestFourYuanWindow)
#include "tst_fouryuanwindow.moc"
