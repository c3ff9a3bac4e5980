// The input widgets of the analysis windows: the focus-reporting input, the
// wheel-proof curve chooser, the boundary inputs with their lines on the
// chart, and the input list with its rows, links, locked tags, JSON and
// segment tag text.
#include <QTest>

#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>
#include <memory>

#include "analysis/analysishost.h"
#include "analysis/analyzewindow.h"
#include "interaction/referencelineset.h"
#include "quantification/sboundarylineedit.h"
#include "quantification/scombobox.h"
#include "quantification/sinputlistwidget.h"
#include "quantification/sinputwidget.h"
#include "quantification/slineedit.h"
#include "support/fakeanalysishost.h"
#include "support/inputrows.h"
#include "support/scriptedprompter.h"

// Each test builds its widgets on a fresh fake host, drives them with hand-made focus events,
// texts and clicks, and then reads back texts, chart lines or JSON. No window is shown and no
// event loop runs, so whatever normally waits for one has to be triggered in the test itself.
class TestInputWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function and each of its data rows, so
    // curves and recorded messages do not carry over from one row to the next.
    void init() { m_host = std::make_unique<FakeAnalysisHost>(cDeveloper); }
    void cleanup() { m_host.reset(); }

    void curveChooserOffersTheLegend();
    void curveChooserKeepsTypedNames();
    void chooserIgnoresTheWheel_data();
    void chooserIgnoresTheWheel();
    void focusSignalCarriesTheInput();
    void emptyBoundaryTakesItsDefault_data();
    void emptyBoundaryTakesItsDefault();
    void focusedRowShowsOnlyItsLines();
    void typedValueReplacesTheLine();
    void clearedBoundaryGetsItsDefaultBack();
    void draggedLineIsWrittenBack();
    void deletedRowTakesItsLines();
    void newRowReachesToTheElementEnd();
    void lockedRowsShareTheirNumbers_data();
    void lockedRowsShareTheirNumbers();
    void lockTakesAtMostThirteenTags_data();
    void lockTakesAtMostThirteenTags();
    void linkedRowsFollowEachOther();
    void jsonRoundTrip();
    void loadingAppendsRows();
    void loadingIntoALockedListKeepsTheSavedNumbers();
    void segmentTagText_data();
    void segmentTagText();

private:
    // Hands the widgets the interface they expect. Tests go to m_host directly for what belongs to
    // the fake, such as addCurve() and the prompter. The pointer is valid between init() and
    // cleanup().
    AnalysisHost* host() const { return m_host.get(); }
    // A bare analysis window that the boundary inputs belong to.
    AnalyzeWindow* newWindow()
    {
        return new AnalyzeWindow(host(), QStringLiteral("Test"), AnalyzeWindow::NotForgotten);
    }
    SInputListWidget* newList(AnalyzeWindow* window)
    {
        return new SInputListWidget(window, host());
    }

    std::unique_ptr<FakeAnalysisHost> m_host;
};

namespace {

// Sends the event straight to the widget, so its focus handler runs without a shown or active
// window. The application's focus widget does not change, and the previously focused widget gets
// no FocusOut.
void focusIn(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

// The key of a line's first point; not a number without a line.
double lineAt(QCPGraph* line)
{
    // Not a number equals no expected position, so a missing line fails the comparison instead of
    // crashing the test.
    return line && !line->data()->isEmpty() ? line->data()->constBegin()->key : qQNaN();
}

// The QPointer turns null when the line is deleted, so a deleted line counts as not shown. Where a
// test means "hidden but still there", it checks the pointer and visible() separately.
bool shown(const QPointer<QCPGraph>& line)
{
    return line && line->visible();
}

// setText() emits textChanged but not editingFinished, which a user would cause with Return or by
// leaving the input. Emitting it here completes the typed entry; tests that call setText() alone
// exercise the textChanged path.
void type(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

// Goes through the same slot as the add button. The tag is set before the number, so on a locked
// list the number would spread to the other rows of that tag; the tests therefore add their rows
// first and lock afterwards.
SInputWidget* addRow(SInputListWidget* list, const QString& tag, const QString& input1 = QString())
{
    SInputWidget* row = list->addInputButtonClicked();
    row->tagLineEdit->setText(tag);
    row->lineEdit1->setText(input1);
    return row;
}

} // namespace

void TestInputWidgets::curveChooserOffersTheLegend()
{
    QWidget parent;
    SComboBox* empty = createCurveNameComboBox(&parent, host());
    // Without curves there is still one blank entry, so the chooser can stand for "nothing
    // chosen".
    QCOMPARE(empty->count(), 1);
    QCOMPARE(empty->currentText(), QString());
    QCOMPARE(empty->lineEdit()->placeholderText(), QStringLiteral("choose"));

    m_host->addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2});
    m_host->addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    SComboBox* box = createCurveNameComboBox(&parent, host());
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, (QStringList{QString(), QStringLiteral("B-1"), QStringLiteral("Si-1")}));
    // The blank entry stays selected even when there are curves to choose from.
    QCOMPARE(box->currentIndex(), 0);
    // Lower case finds the name whatever its case.
    box->completer()->setCompletionPrefix(QStringLiteral("si"));
    QCOMPARE(box->completer()->currentCompletion(), QStringLiteral("Si-1"));
    // A snapshot: a curve made later is not offered.
    m_host->addCurve(QStringLiteral("O-1"), {1, 2}, {1, 2});
    QCOMPARE(box->count(), 3);
}

void TestInputWidgets::curveChooserKeepsTypedNames()
{
    QWidget parent;
    m_host->addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2});
    SComboBox* box = createCurveNameComboBox(&parent, host());
    box->lineEdit()->setText(QStringLiteral("X-9"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    // An editable QComboBox by default appends the typed text to its items on Return. The count of
    // 2, the blank entry and B-1, shows that the typed name stays in the edit field without
    // becoming an item.
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentText(), QStringLiteral("X-9"));
}

void TestInputWidgets::chooserIgnoresTheWheel_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("unfocused") << false;
    QTest::newRow("focused") << true;
}

void TestInputWidgets::chooserIgnoresTheWheel()
{
    QFETCH(bool, focused);
    SComboBox box;
    box.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The middle entry leaves room to move in both directions.
    box.setCurrentIndex(1);
    if (focused)
        focusIn(&box);
    // One step up and two down: a box that followed the wheel would go 1, 0, 1, 2 and end on the
    // wrong entry. With as many steps up as down it would return to 1 and the test would prove
    // nothing.
    for (int delta : {120, -120, -120}) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
    }
    QCOMPARE(box.currentIndex(), 1);
}

void TestInputWidgets::focusSignalCarriesTheInput()
{
    SLineEdit first(QStringLiteral("abc"), nullptr);
    SLineEdit second;
    QList<SLineEdit*> received;
    QList<int> cursorAtSignal;
    for (SLineEdit* edit : {&first, &second})
        QObject::connect(edit, &SLineEdit::gotFocus, [&](SLineEdit* e) {
            received << e;
            cursorAtSignal << e->cursorPosition();
        });
    // Watches the first input only and is set up before any focus event, so the count of 1 also
    // shows that gaining focus does not emit loseFocus.
    QSignalSpy lost(&first, &SLineEdit::loseFocus);
    // The inputs get focus in the reverse of their declaration order, so the received list shows
    // that each signal carries its own sender.
    focusIn(&second);
    focusIn(&first);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&first, &out);
    QCOMPARE(received, (QList<SLineEdit*>{&second, &first}));
    // Getting focus must leave the text as it was.
    QCOMPARE(first.text(), QStringLiteral("abc"));
    QCOMPARE(lost.count(), 1);
}

void TestInputWidgets::emptyBoundaryTakesItsDefault_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("position");
    // The expected text is the number in the short form with six significant digits, so 1e20 reads
    // 1e+20.
    QTest::newRow("RB") << QStringLiteral("RB") << QStringLiteral("1e+20") << 1e20;
    QTest::newRow("LB") << QStringLiteral("LB") << QStringLiteral("0") << 0.0;
}

void TestInputWidgets::emptyBoundaryTakesItsDefault()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(double, position);
    AnalyzeWindow* window = newWindow();
    auto* edit = new SBoundaryLineEdit(window, type);
    // Makes the window the Qt parent, which deletes the input together with it.
    edit->setParent(window);
    // The line does not exist until the first focus, which also fills in the default text.
    QVERIFY(!edit->boundaryLine);
    focusIn(edit);
    QCOMPARE(edit->text(), text);
    QVERIFY(shown(edit->boundaryLine));
    QCOMPARE(lineAt(edit->boundaryLine), position);
    // Registered as unremovable in the line set, which keeps it apart from the reference lines
    // that may be removed.
    QVERIFY(host()->chartItems().lineSet()->isUnRemovable(edit->boundaryLine));
}

void TestInputWidgets::focusedRowShowsOnlyItsLines()
{
    AnalyzeWindow* window = newWindow();
    SInputListWidget* list = newList(window);
    SInputWidget* first = list->addInputButtonClicked();
    SInputWidget* second = list->addInputButtonClicked();
    // A boundary of another window keeps its line whatever this one does.
    AnalyzeWindow* other = newWindow();
    auto* foreign = new SBoundaryLineEdit(other, QStringLiteral("LB"));
    foreign->setParent(other);
    focusIn(foreign);

    // Focus on one boundary fills in and draws both boundaries of the row.
    focusIn(first->LBLineEdit);
    QCOMPARE(first->LBLineEdit->text(), QStringLiteral("0"));
    QCOMPARE(first->RBLineEdit->text(), QStringLiteral("1e+20"));
    QVERIFY(shown(first->LBLineEdit->boundaryLine));
    QVERIFY(shown(first->RBLineEdit->boundaryLine));

    // Focus on a number input of the second row shows that row's lines.
    focusIn(second->lineEdit1);
    QVERIFY(shown(second->LBLineEdit->boundaryLine));
    QVERIFY(shown(second->RBLineEdit->boundaryLine));
    // The lines of the row that lost its turn are hidden, not deleted: the pointer must still be
    // set while visible() is false.
    QVERIFY(first->LBLineEdit->boundaryLine && !first->LBLineEdit->boundaryLine->visible());
    QVERIFY(first->RBLineEdit->boundaryLine && !first->RBLineEdit->boundaryLine->visible());
    QVERIFY(shown(foreign->boundaryLine));
}

void TestInputWidgets::typedValueReplacesTheLine()
{
    AnalyzeWindow* window = newWindow();
    auto* edit = new SBoundaryLineEdit(window, QStringLiteral("LB"));
    edit->setParent(window);
    // Without a line a typed value waits for the next focus.
    type(edit, QStringLiteral("7"));
    QVERIFY(!edit->boundaryLine);
    // The text is not empty, so focus draws the line at the typed 7 instead of putting in the
    // default 0.
    focusIn(edit);
    QCOMPARE(lineAt(edit->boundaryLine), 7.0);
    type(edit, QStringLiteral("12.5"));
    QCOMPARE(lineAt(edit->boundaryLine), 12.5);
    // Entries of the list can be null and are skipped. A count of 1 shows that the line at 7 did
    // not stay behind next to the one at 12.5.
    int lines = 0;
    for (QCPGraph* line : host()->chartItems().lineSet()->unRemovableLines())
        lines += line ? 1 : 0;
    QCOMPARE(lines, 1);
}

void TestInputWidgets::clearedBoundaryGetsItsDefaultBack()
{
    AnalyzeWindow* window = newWindow();
    // With a type other than LB and RB the default comes from defaultPosition, which is set here
    // before the first focus asks for it.
    auto* edit = new SBoundaryLineEdit(window, QStringLiteral("X"));
    edit->setParent(window);
    edit->defaultPosition = 42;
    focusIn(edit);
    type(edit, QStringLiteral("5"));
    QCOMPARE(lineAt(edit->boundaryLine), 5.0);
    // clear() does not emit editingFinished, so it is the following focus that puts back the text
    // and moves the line from 5 to 42.
    edit->clear();
    focusIn(edit);
    QCOMPARE(edit->text(), QStringLiteral("42"));
    QCOMPARE(lineAt(edit->boundaryLine), 42.0);
}

void TestInputWidgets::draggedLineIsWrittenBack()
{
    AnalyzeWindow* window = newWindow();
    SInputListWidget* list = newList(window);
    SInputWidget* first = list->addInputButtonClicked();
    SInputWidget* second = list->addInputButtonClicked();
    // Focus creates both lines of the row, so the 300 typed next moves an existing line.
    focusIn(first->LBLineEdit);
    type(first->RBLineEdit, QStringLiteral("300"));
    focusIn(second->LBLineEdit);
    type(second->RBLineEdit, QStringLiteral("800"));
    // The first row's lines are hidden now; a line moved under them stays unwritten.
    host()->chartItems().lineSet()->moveVertical(first->RBLineEdit->boundaryLine, 555);
    // Moving a line does not change the input by itself; the window's signal below makes the
    // inputs read their lines.
    host()->chartItems().lineSet()->moveVertical(second->RBLineEdit->boundaryLine, 123.456789);
    window->emitRenewBoundariesInputSignal_byMouseDragging();
    // Written back with six significant digits: 123.456789 becomes 123.457.
    QCOMPARE(second->RBLineEdit->text(), QStringLiteral("123.457"));
    QCOMPARE(second->LBLineEdit->text(), QStringLiteral("0"));
    // The line of this input stands at 555 by now, but as it is hidden the typed 300 must survive.
    QCOMPARE(first->RBLineEdit->text(), QStringLiteral("300"));
}

void TestInputWidgets::deletedRowTakesItsLines()
{
    AnalyzeWindow* window = newWindow();
    SInputListWidget* list = newList(window);
    SInputWidget* row = list->addInputButtonClicked();
    focusIn(row->LBLineEdit);
    // Kept as QPointers because the row, and its inputs with it, goes away below.
    QPointer<QCPGraph> left = row->LBLineEdit->boundaryLine;
    QPointer<QCPGraph> right = row->RBLineEdit->boundaryLine;
    QVERIFY(left && right);
    QPointer<SInputWidget> guard = row;
    // findChild() returns the first push button it meets, which has to be the row's delete button.
    // Another QPushButton in the row could make this click hit the wrong one.
    row->findChild<QPushButton*>()->click();
    QVERIFY(!host()->curveSet().find(left.data()));
    QVERIFY(!host()->curveSet().find(right.data()));
    QVERIFY(list->inputWidgets().isEmpty());
    // A deferred delete waits for an event loop, and none runs here. Handling the posted
    // DeferredDelete events by hand lets the row really go, so that the guard can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

void TestInputWidgets::newRowReachesToTheElementEnd()
{
    // Keys and values differ on purpose: the right boundary must become the last key 10, not the
    // last value 7, and the left one must become 0, not the first key 1.
    m_host->addCurve(QStringLiteral("E-1"), {1, 2, 10}, {5, 6, 7});
    AnalyzeWindow* window = newWindow();
    SInputListWidget* list = newList(window);
    // The element is chosen before the row is added, so the new row can take its right default
    // from that curve instead of 1e+20.
    list->element1ComboBox->setCurrentText(QStringLiteral("E-1"));
    SInputWidget* row = list->addInputButtonClicked();
    focusIn(row->RBLineEdit);
    QCOMPARE(row->RBLineEdit->text(), QStringLiteral("10"));
    QCOMPARE(row->LBLineEdit->text(), QStringLiteral("0"));
}

void TestInputWidgets::lockedRowsShareTheirNumbers_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("locked") << true
                            << QStringList{QStringLiteral("2"), QStringLiteral("2"),
                                           QStringLiteral("1")};
    QTest::newRow("unlocked") << false
                              << QStringList{QStringLiteral("2"), QStringLiteral("1"),
                                             QStringLiteral("1")};
}

void TestInputWidgets::lockedRowsShareTheirNumbers()
{
    QFETCH(bool, locked);
    QFETCH(QStringList, after);
    SInputListWidget* list = newList(newWindow());
    const QList<SInputWidget*> rows = {addRow(list, QStringLiteral("Layer"), QStringLiteral("1")),
                                       addRow(list, QStringLiteral("Layer"), QStringLiteral("1")),
                                       addRow(list, QStringLiteral("Cap"), QStringLiteral("1"))};
    if (locked)
        list->lockedCheckBox->click();
    QCOMPARE(list->lockedCheckBox->isChecked(), locked);
    // A change of the text is enough to reach the other rows of the tag; no editingFinished is
    // needed.
    rows[0]->lineEdit1->setText(QStringLiteral("2"));
    QStringList texts;
    for (SInputWidget* row : rows)
        texts << row->lineEdit1->text();
    QCOMPARE(texts, after);
    // Rows of one tag share a colour; the other tag has another.
    const auto colour = [](QWidget* w) { return w->palette().color(QPalette::Window); };
    if (locked) {
        QCOMPARE(colour(rows[0]), colour(rows[1]));
        QVERIFY(colour(rows[0]) != colour(rows[2]));
        // QColor::name() gives lower-case hex digits, hence the comparison without regard to case.
        QVERIFY(SInputListWidget::tagColors.contains(colour(rows[2]).name(), Qt::CaseInsensitive));
    }
}

void TestInputWidgets::lockTakesAtMostThirteenTags_data()
{
    QTest::addColumn<int>("tags");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("13 tags") << 13 << true;
    QTest::newRow("14 tags") << 14 << false;
    // The empty tag counts as one.
    QTest::newRow("13 tags and an empty one") << -13 << false;
}

void TestInputWidgets::lockTakesAtMostThirteenTags()
{
    QFETCH(int, tags);
    QFETCH(bool, accepted);
    SInputListWidget* list = newList(newWindow());
    for (int i = 0; i < qAbs(tags); ++i)
        addRow(list, QStringLiteral("T%1").arg(i));
    if (tags < 0)
        addRow(list, QString());
    // The spy must exist before the click, since the signal is emitted during it.
    QSignalSpy lockSignal(list, &SInputListWidget::lockedCheckBoxChecked);
    list->lockedCheckBox->click();
    // A refused lock takes its own check mark back, emits no signal and shows a single warning.
    QCOMPARE(list->lockedCheckBox->isChecked(), accepted);
    QCOMPARE(lockSignal.count(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(m_host->prompter.messageCount(), 0);
    } else {
        QCOMPARE(m_host->prompter.messageCount(), 1);
        QCOMPARE(m_host->prompter.lastMessage().text,
                 QStringLiteral("Too many category, please call manager for help."));
        QCOMPARE(m_host->prompter.lastMessage().title, QStringLiteral("Warning"));
    }
}

void TestInputWidgets::linkedRowsFollowEachOther()
{
    SInputListWidget* list = newList(newWindow());
    SInputWidget* rows[3] = {list->addInputButtonClicked(), list->addInputButtonClicked(),
                             list->addInputButtonClicked()};
    // Set before the link is made, to show that linking copies the right boundary at once and does
    // not wait for the next change.
    rows[0]->RBLineEdit->setText(QStringLiteral("50"));
    // The last row has no next row: nothing happens.
    rows[2]->linkedCheckBox->click();
    QCOMPARE(rows[2]->LBLineEdit->text(), QString());

    rows[0]->linkedCheckBox->click();
    QCOMPARE(rows[1]->LBLineEdit->text(), QStringLiteral("50"));
    rows[0]->RBLineEdit->setText(QStringLiteral("60"));
    QCOMPARE(rows[1]->LBLineEdit->text(), QStringLiteral("60"));
    // The link works both ways: the left boundary of the next row writes back into the right
    // boundary of this one.
    rows[1]->LBLineEdit->setText(QStringLiteral("65"));
    QCOMPARE(rows[0]->RBLineEdit->text(), QStringLiteral("65"));
    // The second row is not linked yet, so nothing has reached the third.
    QCOMPARE(rows[2]->LBLineEdit->text(), QString());

    // A linked row moves the next row's line with its text.
    focusIn(rows[1]->LBLineEdit);
    rows[0]->RBLineEdit->setText(QStringLiteral("70"));
    QCOMPARE(lineAt(rows[1]->LBLineEdit->boundaryLine), 70.0);

    // Unchecking ends the link and the header's "Linked".
    list->linkedAllCheckBox->setChecked(true);
    rows[0]->linkedCheckBox->click();
    QVERIFY(!list->linkedAllCheckBox->isChecked());
    rows[0]->RBLineEdit->setText(QStringLiteral("80"));
    // The first row is at 80 now while the second keeps the 70 it had when the link ended.
    QCOMPARE(rows[1]->LBLineEdit->text(), QStringLiteral("70"));

    // The header's box links every row to the next.
    list->linkedAllCheckBox->click();
    QVERIFY(rows[0]->linkedCheckBox->isChecked() && rows[1]->linkedCheckBox->isChecked());
    rows[1]->RBLineEdit->setText(QStringLiteral("90"));
    QCOMPARE(rows[2]->LBLineEdit->text(), QStringLiteral("90"));
}

void TestInputWidgets::jsonRoundTrip()
{
    AnalyzeWindow* window = newWindow();
    SInputListWidget* list = newList(window);
    m_host->addCurve(QStringLiteral("E-1"), {1, 2}, {1, 2});
    SInputWidget* a = addRow(list, QStringLiteral("Layer"), QStringLiteral("1.5"));
    SInputWidget* b = addRow(list, QStringLiteral("Cap"), QStringLiteral("2"));
    a->lineEdit2->setText(QStringLiteral("0.25"));
    a->LBLineEdit->setText(QStringLiteral("0"));
    a->RBLineEdit->setText(QStringLiteral("40"));
    b->RBLineEdit->setText(QStringLiteral("90"));
    // Linking copies the 40 into the left boundary of the second row, so that value is part of
    // what is saved.
    a->linkedCheckBox->click();
    list->lockedCheckBox->click();
    list->element1ComboBox->setCurrentText(QStringLiteral("E-1"));
    // No curve has this name. The chooser keeps it as plain text, and it must survive saving and
    // loading all the same.
    list->element2ComboBox->setCurrentText(QStringLiteral("Not-there"));
    const QJsonObject saved = list->toJsonObject();

    // QJsonObject returns its keys sorted, so the expected list is alphabetical and does not show
    // the order of writing.
    QCOMPARE(saved.keys(), (QStringList{"element1", "element2", "inputWidgetList",
                                        "linkedAllCheckBox", "lockedCheckBox", "type"}));
    QCOMPARE(saved.value("type").toString(), QStringLiteral("SInputListWidget"));
    const QJsonObject firstRow = saved.value("inputWidgetList").toArray().at(0).toObject();
    // Inputs are stored as their texts, not as numbers, so 1.5 is the string "1.5"; the link is a
    // bool.
    QCOMPARE(firstRow, (QJsonObject{{"lineEdit1", "1.5"},
                                    {"lineEdit2", "0.25"},
                                    {"LB", "0"},
                                    {"RB", "40"},
                                    {"Linked", true},
                                    {"Tag", "Layer"}}));

    SInputListWidget* restored = newList(window);
    restored->loadJsonObject(saved);
    // Comparing the second save with the first covers all stored fields at once, including the
    // blank inputs.
    QCOMPARE(restored->toJsonObject(), saved);
    // The link is made anew, and the lock colours the rows again.
    const QList<SInputWidget*> rows = restored->inputWidgets();
    QCOMPARE(rows.size(), 2);
    rows[0]->RBLineEdit->setText(QStringLiteral("45"));
    QCOMPARE(rows[1]->LBLineEdit->text(), QStringLiteral("45"));
    QVERIFY(rows[0]->palette().color(QPalette::Window) !=
            rows[1]->palette().color(QPalette::Window));
    // Qt paints the palette's window colour behind a child widget only when autoFillBackground is
    // on; without it the tag colour would be set but not seen.
    QVERIFY(rows[0]->autoFillBackground());
    // The same tags in the same order get the same colours as in the saved list.
    QCOMPARE(rows[0]->palette().color(QPalette::Window), a->palette().color(QPalette::Window));
}

void TestInputWidgets::loadingAppendsRows()
{
    SInputListWidget* list = newList(newWindow());
    addRow(list, QStringLiteral("Old"));
    // The object holds nothing but the row list, so the missing choosers and check boxes are
    // covered too.
    QJsonObject saved{{"inputWidgetList", QJsonArray{QJsonObject{{"Tag", "New"}}}}};
    list->loadJsonObject(saved);
    QStringList tags;
    for (SInputWidget* row : list->inputWidgets())
        tags << row->tagLineEdit->text();
    QCOMPARE(tags, (QStringList{"Old", "New"}));
    // Missing keys give empty texts.
    QCOMPARE(list->inputWidgets().at(1)->lineEdit1->text(), QString());
}

void TestInputWidgets::loadingIntoALockedListKeepsTheSavedNumbers()
{
    SInputListWidget* list = newList(newWindow());
    addRow(list, QStringLiteral("Layer"), QStringLiteral("1"));
    // The list is locked before loading, so the lock could spread numbers between the old row and
    // the loaded ones while they are being filled in.
    list->lockedCheckBox->click();
    // Each row's numbers arrive before its tag.
    const QJsonObject saved{
        {"inputWidgetList",
         QJsonArray{QJsonObject{{"lineEdit1", "5"}, {"lineEdit2", "0.5"}, {"Tag", "Layer"}},
                    QJsonObject{{"lineEdit1", "9"}, {"lineEdit2", "0.25"}, {"Tag", "Cap"}}}},
        {"lockedCheckBox", true}};
    list->loadJsonObject(saved);
    // Each text lists the two boundaries, both empty here, then lineEdit1, lineEdit2 and the tag.
    // The old Layer row keeps its 1 and the loaded one its 5, although they now share a tag under
    // the lock.
    QCOMPARE(inputRowTexts(list), (QStringList{"||1||Layer", "||5|0.5|Layer", "||9|0.25|Cap"}));
    QVERIFY(list->lockedCheckBox->isChecked());
    // Locked as before: an edit reaches the rows of its tag.
    list->inputWidgets().at(1)->lineEdit1->setText(QStringLiteral("7"));
    // Only the edited field is passed on: the first row takes the 7, but its lineEdit2 stays empty
    // next to the 0.5 of the other Layer row.
    QCOMPARE(inputRowTexts(list), (QStringList{"||7||Layer", "||7|0.5|Layer", "||9|0.25|Cap"}));
}

// Tags are numbered in order of first appearance, and the rows of one tag are gathered in one T
// block. L is the index of the first point beyond LB, R that of the last point not beyond RB. For
// 2.5 to 9.5 this gives 3 and 9.
void TestInputWidgets::segmentTagText_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("rows"); // tag, factor, constant, LB, RB per row
    QTest::addColumn<QString>("text");
    QTest::newRow("one tag") << QStringLiteral("E-1")
                             << QStringList{"Layer", "2", "0.5", "2.5", "9.5"}
                             << QStringLiteral("T0_F2F_C0.5C_S1S_L3L_R9R_");
    // A boundary shared by two rows goes to the left one: A ends at 4 with R4, and B starts at 4
    // with L5. The third row adds L7 and R10 to the block of A, and its factor and constant of 7
    // are dropped.
    QTest::newRow("two tags, first row of a tag gives its numbers")
        << QStringLiteral("E-1") << QStringList{"A", "1.5", "0", "-1", "4", "B", "3", "1",
                                                "4", "6",   "A", "7",  "7", "6", "10"}
        << QStringLiteral("T0_F1.5F_C0C_S1S_L0L7L_R4R10R_T1_F3F_C1C_S1S_L5L_R6R_");
    // Without a chosen curve there is no point to look up, so both indexes read -1 while the
    // numbers of the tag are still written.
    QTest::newRow("no element curve") << QString() << QStringList{"Layer", "2", "0", "1", "2"}
                                      << QStringLiteral("T0_F2F_C0C_S1S_L-1L_R-1R_");
    QTest::newRow("no rows") << QStringLiteral("E-1") << QStringList() << QString();
}

void TestInputWidgets::segmentTagText()
{
    QFETCH(QString, element);
    QFETCH(QStringList, rows);
    QFETCH(QString, text);
    // Keys 0 ... 10: a point's index is its key.
    QVector<double> keys;
    for (int i = 0; i <= 10; ++i)
        keys << i;
    // The curve exists in each data row, so the -1 in the row without an element comes from the
    // empty choice and not from a missing curve.
    m_host->addCurve(QStringLiteral("E-1"), keys, keys);
    SInputListWidget* list = newList(newWindow());
    list->element1ComboBox->setCurrentText(element);
    // Takes the flat list five texts at a time; a group of fewer than five at the end would be
    // left out.
    for (int i = 0; i + 4 < rows.size(); i += 5) {
        SInputWidget* row = addRow(list, rows[i], rows[i + 1]);
        row->lineEdit2->setText(rows[i + 2]);
        row->LBLineEdit->setText(rows[i + 3]);
        row->RBLineEdit->setText(rows[i + 4]);
    }
    QCOMPARE(list->getSegmentTagString(), text);
}

// Unlike the applessly run tests on plain data, widgets need a QApplication, which this macro
// creates before the tests start.
QTEST_MAIN(TestInputWidgets)
#include "tst_inputwidgets.moc"
