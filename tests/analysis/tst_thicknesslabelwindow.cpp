// The thickness marker window: its lines, the label it adds, and the replace
// mode of a window reopened from a thickness label.
#include <QTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "analysis/thicknesslabelwindow.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "labels/labelmanager.h"
#include "labels/thicknesslabel.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

class TestThicknessLabelWindow : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void addsBetweenTheOpeningLines();
    void thicknessText_data();
    void thicknessText();
    void replaceModeHidesAndRestoresTheLabel();
    void replaceWithSwappedLines();
    void replaceWhenTheLabelIsGone();
    void withoutACurveItSaysSoAndCloses();
};

namespace {

// The curve runs from 0 to 1000 and is drawn in (0, 150, 0). The tests rely on both: the opening
// lines are measured from the centre at 500, and the window's preview colour has to match the
// curve's.
QCPGraph* addLayer(VorlixWorkbench* wb)
{
    useProfileAxes(wb);
    return addSelectedCurve(wb, QStringLiteral("Si-1"), {0, 500, 1000}, {1e19, 1e19, 1e19}, QColor(0, 150, 0));
}

// Goes through the main window's own slot and then asks the registry for the result, so the
// pointer is null if no such window is registered.
ThicknessLabelWindow* openThicknessWindow(VorlixWorkbench* wb)
{
    wb->on_actionThickness_Marker_triggered();
    return wb->windows()->open<ThicknessLabelWindow>();
}

// QLineEdit::setText does not emit editingFinished, so the signal is sent by hand as if the user
// had left the field. The left value is committed before the right one, so for a moment the left
// line may stand beyond the old right line, as with 800 against 600.
void typeBoundaries(AnalyzeWindow* window, const QString& left, const QString& right)
{
    window->leftBoundary_input->setText(left);
    emit window->leftBoundary_input->editingFinished();
    window->rightBoundary_input->setText(right);
    emit window->rightBoundary_input->editingFinished();
}

// qobject_cast gives null for labels of another class, so those drop out and the rest keep the
// label manager's order.
QList<ThicknessLabel*> thicknessLabels(VorlixWorkbench* wb)
{
    QList<ThicknessLabel*> labels;
    for (Label* label : wb->getLabelManager()->getLabels())
        if (auto* thickness = qobject_cast<ThicknessLabel*>(label))
            labels.append(thickness);
    return labels;
}

// Colour and font size differ from the curve's colour and from the sizes typed in the tests, so a
// reopened window that shows them must have read them from the label. For 200 and 600 the text
// sits at x = 400.
ThicknessLabel* addThicknessLabel(VorlixWorkbench* wb, double left, double right)
{
    ThicknessLabel* label = wb->getLabelManager()->createThicknessLabel(left, right, QStringLiteral("nm"),
                                                                        QStringLiteral("thicknessLabel"));
    label->setColor(QColor(150, 0, 150));
    label->setFontSize(11);
    label->setCoords((left + right) / 2, 1e18);
    return label;
}

// Opens the window for the label as a double click does.
ThicknessLabelWindow* reopen(VorlixWorkbench* wb, ThicknessLabel* label)
{
    // The call below receives a point but no label, so the label has to be selected first.
    label->setSelected(true);
    wb->getLabelManager()->setSelectedLabel_toFineTuningMode(QPoint(1, 1));
    return wb->windows()->open<ThicknessLabelWindow>();
}

} // namespace

void TestThicknessLabelWindow::addsBetweenTheOpeningLines()
{
    VorlixWorkbench* wb = m_wb->window;
    addLayer(wb);
    // Counted before the window opens, because its two lines are graphs of the plot too: the count
    // rises by 2 while it is open and must fall back once it is gone.
    const int graphs = wb->getCustomPlot()->graphCount();
    QPointer<ThicknessLabelWindow> window = openThicknessWindow(wb);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Thickness Marker"));
    QCOMPARE(window->curveName_label->text(), QStringLiteral("Si-1"));
    // Ticked and disabled together: the boundary lines belong to this window and cannot be
    // switched off.
    QVERIFY(window->showBounudaries_checkBox->isChecked());
    QVERIFY(!window->showBounudaries_checkBox->isEnabled());
    QVERIFY(!window->addArrow_checkBox->isVisible());
    QCOMPARE(window->getPreviewColor(), QColor(0, 150, 0));
    // 200 nm either side of the centre of 0 ... 1000.
    QCOMPARE(window->getLeftBoundaryPos(), 300.0);
    QCOMPARE(window->getRightBoudaryPos(), 700.0);
    QCOMPARE(window->leftBoundary_input->text(), QStringLiteral("300"));
    QCOMPARE(wb->getCustomPlot()->graphCount(), graphs + 2);

    window->fontSize_input->setText(QStringLiteral("12"));
    window->addLabelButton->click();
    // The registry has to have dropped the window by the time the click returns. The QPointer is
    // checked for null only after closeAndDelete.
    QVERIFY(!wb->windows()->open<ThicknessLabelWindow>());
    closeAndDelete(nullptr);
    QVERIFY(window.isNull());
    QCOMPARE(wb->getCustomPlot()->graphCount(), graphs);

    const QList<ThicknessLabel*> labels = thicknessLabels(wb);
    QCOMPARE(labels.size(), 1);
    ThicknessLabel* label = labels.first();
    QCOMPARE(label->getLabelType(), QStringLiteral("thicknessLabel"));
    QCOMPARE(label->getTextItem()->text(), QStringLiteral("400nm"));
    QCOMPARE(label->getLeftBoundary(), 300.0);
    QCOMPARE(label->getRightBoundary(), 700.0);
    // Centred between the lines, on the middle of the logarithmic Y1 range.
    QCOMPARE(label->getTextItem()->position->coords(), QPointF(500, wb->get_center_of_yAxis()));
    QCOMPARE(wb->get_center_of_yAxis(), 1e18);
    QCOMPARE(label->getColor(), QColor(0, 150, 0));
    QCOMPARE(label->getFontSize(), 12);
}

void TestThicknessLabelWindow::thicknessText_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("text");

    // Two decimals past the integer digits; below 1 two significant digits.
    QTest::newRow("123.456") << "300" << "423.456" << "123.46nm";
    // 300.123456 - 300 is not exactly 0.123456 in floating point; rounding to two significant
    // digits hides the remainder.
    QTest::newRow("0.123456") << "300" << "300.123456" << "0.12nm";
    // Two lines on the same spot are accepted, and zero is written without decimals.
    QTest::newRow("zero") << "300" << "300" << "0nm";
    // A round thickness gets neither trailing zeros nor an exponent.
    QTest::newRow("1000") << "0" << "1000" << "1000nm";
    // Lines typed the wrong way round still give the thickness.
    QTest::newRow("swapped") << "700" << "250" << "450nm";
}

void TestThicknessLabelWindow::thicknessText()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, text);
    VorlixWorkbench* wb = m_wb->window;
    addLayer(wb);
    ThicknessLabelWindow* window = openThicknessWindow(wb);
    typeBoundaries(window, left, right);
    window->addLabelButton->click();
    closeAndDelete(nullptr);
    // value(0) yields a null pointer for an empty list, so a label that was not added fails the
    // next check instead of crashing the test.
    ThicknessLabel* label = thicknessLabels(wb).value(0);
    QVERIFY(label);
    QCOMPARE(label->getTextItem()->text(), text);
    // Holds for the swapped row as well, where 700 and 250 must be stored as 250 and 700. Equality
    // is allowed for the zero row.
    QVERIFY(label->getLeftBoundary() <= label->getRightBoundary());
}

void TestThicknessLabelWindow::replaceModeHidesAndRestoresTheLabel()
{
    VorlixWorkbench* wb = m_wb->window;
    addLayer(wb);
    ThicknessLabel* label = addThicknessLabel(wb, 200, 600);
    QPointer<ThicknessLabelWindow> window = reopen(wb, label);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->addLabelButton->text(), QStringLiteral("Replace Label"));
    QCOMPARE(window->editedLabel.data(), label);
    // The label's colour, not the (0, 150, 0) of the selected curve, which a window opened for a
    // new label would show.
    QCOMPARE(window->getPreviewColor(), QColor(150, 0, 150));
    QCOMPARE(window->fontSize_input->text(), QStringLiteral("11"));
    QCOMPARE(window->leftBoundary_input->text(), QStringLiteral("200"));
    QCOMPARE(window->rightBoundary_input->text(), QStringLiteral("600"));
    QCOMPARE(window->getLeftBoundaryPos(), 200.0);
    QCOMPARE(window->getRightBoudaryPos(), 600.0);
    // The label's own items stay hidden while the window is open on it.
    for (QCPAbstractItem* item : label->items())
        QVERIFY(!item->visible());

    // Closed without replacing: the label comes back as it was.
    window->close();
    QVERIFY(!wb->windows()->open<ThicknessLabelWindow>());
    closeAndDelete(nullptr);
    QVERIFY(window.isNull());
    QVERIFY(label->getTextItem()->visible());
    QCOMPARE(label->getTextItem()->text(), QStringLiteral("400nm"));
    QCOMPARE(label->getLeftBoundary(), 200.0);
    QCOMPARE(label->getRightBoundary(), 600.0);
    // Closing must bring back the same label and not add a second one.
    QCOMPARE(thicknessLabels(wb).size(), 1);
}

void TestThicknessLabelWindow::replaceWithSwappedLines()
{
    VorlixWorkbench* wb = m_wb->window;
    addLayer(wb);
    ThicknessLabel* label = addThicknessLabel(wb, 200, 600);
    ThicknessLabelWindow* window = reopen(wb, label);
    // The left line dragged past the right one.
    typeBoundaries(window, QStringLiteral("800"), QStringLiteral("200"));
    window->fontSize_input->setText(QStringLiteral("15"));
    window->setColorPreview_widgetColor(QColor(10, 20, 30));
    window->addLabelButton->click();
    QVERIFY(!wb->windows()->open<ThicknessLabelWindow>());
    closeAndDelete(nullptr);

    // Compares pointers: replacing changes the existing label in place, so other holders of the
    // pointer keep a valid one.
    QCOMPARE(thicknessLabels(wb), QList<ThicknessLabel*>{label});
    QCOMPARE(label->getLeftBoundary(), 200.0);
    QCOMPARE(label->getRightBoundary(), 800.0);
    QCOMPARE(label->getTextItem()->text(), QStringLiteral("600nm"));
    // The centre follows the new lines, (200 + 800) / 2 = 500, where it was 400 before. The height
    // 1e18 is the one the label was given.
    QCOMPARE(label->getTextItem()->position->coords(), QPointF(500, 1e18));
    QCOMPARE(label->getColor(), QColor(10, 20, 30));
    QCOMPARE(label->getFontSize(), 15);
    QVERIFY(label->getTextItem()->visible());
    QCOMPARE(label->getUnit(), QStringLiteral("nm"));
}

// The label is deleted while its window is still open, so the pointer must not be used after
// deleteLabel. The click then has to end in a message, with no new label made from the window's
// values, and the window stays open. That is why this test hands the window itself to
// closeAndDelete.
void TestThicknessLabelWindow::replaceWhenTheLabelIsGone()
{
    VorlixWorkbench* wb = m_wb->window;
    addLayer(wb);
    ThicknessLabel* label = addThicknessLabel(wb, 200, 600);
    ThicknessLabelWindow* window = reopen(wb, label);
    wb->getLabelManager()->deleteLabel(label);
    window->addLabelButton->click();
    QCOMPARE(m_wb->prompter->lastMessage().text, QStringLiteral("The label to replace is no longer on the chart."));
    QVERIFY(window->isVisible());
    QVERIFY(thicknessLabels(wb).isEmpty());
    closeAndDelete(window);
}

// No curve is added here, and the window is built directly instead of through the menu action. The
// warning is raised during construction, as it is read right afterwards. The test never deletes
// the window itself: the null QPointer shows that it went away on its own, and the unchanged graph
// count that it left no lines behind.
void TestThicknessLabelWindow::withoutACurveItSaysSoAndCloses()
{
    VorlixWorkbench* wb = m_wb->window;
    const int graphs = wb->getCustomPlot()->graphCount();
    QPointer<ThicknessLabelWindow> window = new ThicknessLabelWindow(wb->analysisHost(), nullptr);
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("Please choose a curve in legend \nbefore using thickness marker"));
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    closeAndDelete(nullptr);
    QVERIFY(window.isNull());
    QCOMPARE(wb->getCustomPlot()->graphCount(), graphs);
}

// The test class is declared in a .cpp file, so its moc output has to be included below for the
// program to link.
QTEST_MAIN(TestThicknessLabelWindow)
#include "tst_thicknesslabelwindow.moc"
