// The "Editable Text Window": adding, replacing, following its label, and
// being reopened from a double-clicked text label.
#include <QTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "labels/textlabelwindow.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The tests reach the workbench, its chart, its label manager and the scripted prompter through
// m_wb. A window under test deletes itself on closing, so a test that checks its disappearance
// holds it in a QPointer and flushes the deferred deletes first.
class TestTextLabelWindow : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void rows();
    void addsAtTheCentreOfTheOpening();
    void emptyTextAddsNothing();
    void replaces_data();
    void replaces();
    void followsTheDeletionOfItsLabel();
    void reopenedFromALabel();
};

namespace {

// The window is shown before it is returned because the tests check visibility, and isVisible() is
// false for a child of a hidden window. The plain pointer dangles once the window has closed and
// its deferred delete has run.
TextLabelWindow* openWindow(VorlixWorkbench* wb)
{
    auto* window = new TextLabelWindow(wb->analysisHost());
    window->showFrame();
    return window;
}

} // namespace

void TestTextLabelWindow::rows()
{
    TextLabelWindow* window = openWindow(m_wb->window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Editable Text Window"));
    // The QPointer checks in the adding and replacing tests rely on this attribute: closing has to
    // lead to deletion.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!window->addArrow_checkBox->isVisible());
    QVERIFY(!window->useCurveColor_checkBox->isVisible());
    QVERIFY(window->useCustomColor_button->isEnabled());
    // This positive check also gives the two hidden check boxes above their meaning, as it proves
    // that the window itself is on screen.
    QVERIFY(window->fontSize_input->isVisible());
    QCOMPARE(window->fontSize_input->text(), QStringLiteral("10"));
    QCOMPARE(window->getPreviewColor(), QColor(Qt::black));
    QCOMPARE(window->addLabelButton->text(), QStringLiteral("Add Label"));
    // A cancelled colour dialog keeps the colour; a chosen one is shown.
    m_wb->prompter->answerColor(QColor());
    // The answer has to be scripted before the click, because the colour is asked for and applied
    // within click(); the next line already reads the result.
    window->useCustomColor_button->click();
    QCOMPARE(window->getPreviewColor(), QColor(Qt::black));
    m_wb->prompter->answerColor(QColor("#336699"));
    window->useCustomColor_button->click();
    QCOMPARE(window->getPreviewColor(), QColor("#336699"));
    window->close();
}

void TestTextLabelWindow::addsAtTheCentreOfTheOpening()
{
    VorlixWorkbench* wb = m_wb->window;
    // With a linear axis the range may start at 0 and the centre is the plain midpoint, which the
    // expected position further down relies on.
    wb->ui->actionY_axis_log_mode->setChecked(false);
    wb->ui->customPlot->xAxis->setRange(0, 1000);
    wb->ui->customPlot->yAxis->setRange(0, 100);
    // Both ranges must be set before this call, since the window keeps the chart's centre as it
    // was on opening.
    QPointer<TextLabelWindow> window = openWindow(wb);
    // Zooming meanwhile does not move the place.
    wb->ui->customPlot->xAxis->setRange(0, 10);
    window->getPlainTextEdit()->setPlainText(QStringLiteral("Peak A"));
    window->fontSize_input->setText(QStringLiteral("14"));
    window->setColorPreview_widgetColor(QColor("#aa0000"));
    window->addLabelButton->click();
    // Deletion on close only posts a DeferredDelete event. No event loop runs between these
    // statements, so the event is delivered by hand; otherwise the QPointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());

    const QList<Label*> labels = wb->getLabelManager()->getLabels();
    // QCOMPARE leaves the test function on failure, so first() below is not reached with an empty
    // list.
    QCOMPARE(labels.size(), 1);
    auto* label = qobject_cast<TextLabel*>(labels.first());
    QCOMPARE(label->getLabelType(), QStringLiteral("editableTextLabel"));
    // Adding appends a line break to the typed text, whereas replacing does not.
    QCOMPARE(label->getEditableText(), QStringLiteral("Peak A\n"));
    // The centre on opening was (0 + 1000) / 2 = 500 and (0 + 100) / 2 = 50. Had the place been
    // read at the click, after the zoom to 0..10, x would be 5.
    QCOMPARE(label->getTextItem()->position->coords(), QPointF(500, 50));
    QCOMPARE(label->getFontSize(), 14);
    QCOMPARE(label->getColor(), QColor("#aa0000"));
}

void TestTextLabelWindow::emptyTextAddsNothing()
{
    TextLabelWindow* window = openWindow(m_wb->window);
    window->addLabelButton->click();
    // A refused add leaves the window open, so the pointer is still valid for the close() below.
    QVERIFY(window->isVisible());
    QCOMPARE(m_wb->window->getLabelManager()->getLabelCount(), 0);
    window->close();
}

void TestTextLabelWindow::replaces_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("new text, no line break added") << "Peak B" << "Peak B";
    // Only the text is kept in this row: the size and colour checks in replaces() apply to both
    // rows, so those two change even with an empty editor.
    QTest::newRow("empty editor keeps the text") << "" << "Peak A\n";
}

void TestTextLabelWindow::replaces()
{
    QFETCH(QString, typed);
    LabelManager* labels = m_wb->window->getLabelManager();
    TextLabel* label = labels->createTextLabel(QStringLiteral("Peak A\n"), QStringLiteral("editableTextLabel"));
    // Position, size and colour differ from what a new window would give (chart centre, 10,
    // black), so the checks below can tell the label's own values from defaults.
    label->setCoords(3, 4);
    label->setFontSize(12);
    label->setColor(QColor("#00aa00"));
    QPointer<TextLabelWindow> window = openWindow(m_wb->window);
    window->setPlainText(label->getEditableText());
    // This call ties the window to the label: the button changes from adding to replacing, and
    // size and colour are loaded from the label.
    window->setFineTuningInterface_forLabel(label);
    QCOMPARE(window->addLabelButton->text(), QStringLiteral("Replace Label"));
    QCOMPARE(window->fontSize_input->text(), QStringLiteral("12"));
    QCOMPARE(window->getPreviewColor(), QColor("#00aa00"));
    window->getPlainTextEdit()->setPlainText(typed);
    window->fontSize_input->setText(QStringLiteral("16"));
    window->setColorPreview_widgetColor(QColor("#0000aa"));
    window->addLabelButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // The list is compared by pointer, so the label must have been changed in place; deleting it
    // and creating another would fail here.
    QCOMPARE(labels->getLabels(), QList<Label*>{label});
    QTEST(label->getEditableText(), "text");
    QCOMPARE(label->getFontSize(), 16);
    QCOMPARE(label->getColor(), QColor("#0000aa"));
    // Replacing leaves the label where it was instead of moving it to the chart's centre.
    QCOMPARE(label->getTextItem()->position->coords(), QPointF(3, 4));
}

void TestTextLabelWindow::followsTheDeletionOfItsLabel()
{
    LabelManager* labels = m_wb->window->getLabelManager();
    TextLabel* label = labels->createTextLabel(QStringLiteral("old"), QStringLiteral("editableTextLabel"));
    TextLabelWindow* window = openWindow(m_wb->window);
    window->setFineTuningInterface_forLabel(label);
    // The label goes away while the window still edits it. The window must drop its pointer and
    // return to adding, or the later click would write to a deleted label.
    labels->deleteLabel(label);
    QCOMPARE(window->getEditedLabel(), nullptr);
    QCOMPARE(window->addLabelButton->text(), QStringLiteral("Add Label"));
    // What was typed becomes a new label instead.
    window->getPlainTextEdit()->setPlainText(QStringLiteral("kept"));
    window->addLabelButton->click();
    // The line break shows that the text took the adding path, and the single entry that the
    // deleted label did not come back.
    QCOMPARE(labelTexts(m_wb->window), QStringList{"kept\n"});
}

void TestTextLabelWindow::reopenedFromALabel()
{
    VorlixWorkbench* wb = m_wb->window;
    TextLabel* label = wb->getLabelManager()->createTextLabel(QStringLiteral("double-clicked"),
                                                              QStringLiteral("editableTextLabel"));
    // The label has to be selected first, because the call below is handed only a point and works
    // on the selected label.
    label->setSelected(true);
    wb->getLabelManager()->setSelectedLabel_toFineTuningMode(QPoint(1, 1));
    // The manager creates the window itself and returns no pointer here, so the test looks for it
    // among all descendants of the workbench.
    const QList<TextLabelWindow*> windows = wb->findChildren<TextLabelWindow*>();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    QCOMPARE(windows.first()->getPlainTextEdit()->toPlainText(), QStringLiteral("double-clicked"));
    QCOMPARE(windows.first()->getEditedLabel(), label);
    windows.first()->close();
}

QTEST_MAIN(TestTextLabelWindow)
#include "tst_textlabelwindow.moc"
