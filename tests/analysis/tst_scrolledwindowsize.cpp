// The windows that scroll their content on a desktop of 1600 x 1000: they
// grow to show their blocks and rows whole, stay inside the screen's
// available area, and scroll beyond it, down and across.
#include <QTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "app/vorlixworkbench.h"
#include "calibration/engineerinputwidget.h"
#include "calibration/inputwidget.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"
#include "quantification/sinputlistwidget.h"
#include "quantification/slineedit.h"
#include "support/chartfixtures.h"
#include "support/screenarea.h"
#include "support/workbenchtest.h"

Q_DECLARE_METATYPE(UserCharacter)

namespace {
const QRect desktop(0, 0, 1600, 1000);

QScrollArea* frameOf(AnalyzeWindow* window)
{
    return qobject_cast<QScrollArea*>(window->frame());
}

// The widget's place in the window's visible part, scrolled as it is.
QRect inView(QScrollArea* frame, const QWidget* widget)
{
    return QRect(widget->mapTo(frame->viewport(), QPoint(0, 0)), widget->size());
}

// Every shown widget of `part` lies inside the visible part of the window.
bool wholeInView(QScrollArea* frame, const QWidget* part, QString* hidden)
{
    for (const QWidget* child : part->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(frame) || child->parentWidget() != part)
            continue;
        if (!frame->viewport()->rect().contains(inView(frame, child))) {
            *hidden = child->metaObject()->className() + QStringLiteral(" at ") +
                      QString::number(inView(frame, child).right()) + QStringLiteral(" of ") +
                      QString::number(frame->viewport()->width());
            return false;
        }
    }
    return true;
}
} // namespace

class TestScrolledWindowSize : public WorkbenchTest
{
    Q_OBJECT
public:
    TestScrolledWindowSize() : WorkbenchTest(cManager) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void engineerRowShownWhole_data();
    void engineerRowShownWhole();
    void manyBlocksScrollDownInsideTheScreen();
    void rowWiderThanTheScreenScrollsAcross();
    void elementConcentrationBlockShownWhole();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    std::unique_ptr<ScreenArea> m_screen;
};

void TestScrolledWindowSize::initTestCase()
{
    m_screen = std::make_unique<ScreenArea>(desktop, desktop);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), desktop);
}

void TestScrolledWindowSize::cleanupTestCase()
{
    m_screen.reset();
}

void TestScrolledWindowSize::engineerRowShownWhole_data()
{
    QTest::addColumn<UserCharacter>("edition");
    QTest::newRow("manager") << cManager;
    QTest::newRow("engineer") << cEngineer;
}

// The VCSEL correction opens at 800 x 400; its engineer row is wider. The
// window grows to show it whole, with "+", Calculate and Save centred on
// what is seen, and no bar across.
void TestScrolledWindowSize::engineerRowShownWhole()
{
    QFETCH(UserCharacter, edition);
    TestWorkbench other(edition);
    addCurve(other.window, QStringLiteral("Ga-3"), {10, 20}, {20, 40});
    addCurve(other.window, QStringLiteral("Al-3"), {10, 20}, {8, 8});
    PcorVcselAnalysisWindow* window = other->on_actionPcor_Vcsel_Analysis_triggered();
    QScrollArea* frame = frameOf(window);
    QCOMPARE(frame->size(), QSize(800, 400));
    InputWidget* block = window->addInputButtonClicked();
    EngineerInputWidget* row = block->addEnginnerInputLayoutButtonClicked();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QVERIFY2(frame->width() > 800, qPrintable(QString::number(frame->width())));
    QCOMPARE(frame->height(), 400);
    QTRY_VERIFY_WITH_TIMEOUT(row->width() >= row->minimumSizeHint().width(), 10000);
    QString hidden;
    QVERIFY2(wholeInView(frame, row, &hidden), qPrintable(hidden));
    QVERIFY2(wholeInView(frame, block, &hidden), qPrintable(hidden));
    QVERIFY(!frame->horizontalScrollBar()->isVisible());
    const int middle = frame->viewport()->width() / 2;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->parentWidget() != window || !button->isVisibleTo(window))
            continue;
        QVERIFY(frame->viewport()->rect().contains(inView(frame, button)));
        QVERIFY2(qAbs(inView(frame, button).center().x() - middle) <= 1,
                 qPrintable(button->text()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(desktop.contains(frame->frameGeometry()), 10000);
}

// Blocks beyond the screen's height: the window stops at the available area
// and scrolls down, its rows still whole across.
void TestScrolledWindowSize::manyBlocksScrollDownInsideTheScreen()
{
    addCurve(wb(), QStringLiteral("Ga-3"), {10, 20}, {20, 40});
    PcorVcselAnalysisWindow* window = wb()->on_actionPcor_Vcsel_Analysis_triggered();
    QScrollArea* frame = frameOf(window);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QList<EngineerInputWidget*> rows;
    for (int i = 0; i < 12; ++i) {
        InputWidget* block = window->addInputButtonClicked();
        rows << block->addEnginnerInputLayoutButtonClicked()
             << block->addEnginnerInputLayoutButtonClicked();
    }
    QVERIFY(window->sizeHint().height() > desktop.height());
    QTRY_VERIFY_WITH_TIMEOUT(frame->verticalScrollBar()->isVisible(), 10000);
    QCOMPARE(frame->frameGeometry().height(), desktop.height());
    QTRY_VERIFY_WITH_TIMEOUT(desktop.contains(frame->frameGeometry()), 10000);
    QVERIFY(!frame->horizontalScrollBar()->isVisible());
    // Across, each row is whole beside the bar.
    QString hidden;
    QVERIFY2(wholeInView(frame, rows.first(), &hidden), qPrintable(hidden));
    // The last rows are reached by scrolling.
    frame->verticalScrollBar()->setValue(frame->verticalScrollBar()->maximum());
    QVERIFY2(wholeInView(frame, rows.last(), &hidden), qPrintable(hidden));
}

// A row that cannot be narrower than the screen: the window is as wide as
// the screen allows and scrolls across.
void TestScrolledWindowSize::rowWiderThanTheScreenScrollsAcross()
{
    addCurve(wb(), QStringLiteral("Ga-3"), {10, 20}, {20, 40});
    PcorVcselAnalysisWindow* window = wb()->on_actionPcor_Vcsel_Analysis_triggered();
    QScrollArea* frame = frameOf(window);
    EngineerInputWidget* row =
        window->addInputButtonClicked()->addEnginnerInputLayoutButtonClicked();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    row->elementComboBox->setMinimumWidth(desktop.width());
    QTRY_VERIFY_WITH_TIMEOUT(frame->horizontalScrollBar()->isVisible(), 10000);
    QCOMPARE(frame->frameGeometry().width(), desktop.width());
    QTRY_VERIFY_WITH_TIMEOUT(desktop.contains(frame->frameGeometry()), 10000);
    // The last input is reached by scrolling across.
    frame->horizontalScrollBar()->setValue(frame->horizontalScrollBar()->maximum());
    QVERIFY(frame->viewport()->rect().contains(inView(frame, row->max2LineEdit)));
}

// The y-axis concentration window opens at 450 x 250, smaller than one of
// its blocks with their rows: it grows to show the block and "Save File"
// without scrolling.
void TestScrolledWindowSize::elementConcentrationBlockShownWhole()
{
    addCurve(wb(), QStringLiteral("Ga-3"), {10, 20}, {20, 40});
    AdjustElementConcentration_yAxis_AnalysisWindow* window =
        wb()->on_actionElement_Conc_yAxis_triggered();
    QScrollArea* frame = frameOf(window);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    AdjustElementConcentration_yAxis_InputWidget* block = window->addInputButtonClicked(false);
    for (SInputListWidget* list : {block->controllerListWidget, block->inputListWidget}) {
        list->addInputButtonClicked();
        list->addInputButtonClicked();
    }
    // The block is shown on the next turn of the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(block->isVisible(), 10000);
    // Laid out: the block has at least the room it asks for.
    QTRY_VERIFY_WITH_TIMEOUT(block->height() >= block->minimumSizeHint().height(), 10000);
    QString hidden;
    QVERIFY2(wholeInView(frame, block, &hidden), qPrintable(hidden));
    QVERIFY(frame->viewport()->rect().contains(inView(frame, window->saveFileButton)));
    QVERIFY(frame->viewport()->rect().contains(inView(frame, window->transferButton)));
    QVERIFY(!frame->verticalScrollBar()->isVisible());
    QVERIFY(frame->width() >= 450 && frame->height() >= 250);
    QTRY_VERIFY_WITH_TIMEOUT(desktop.contains(frame->frameGeometry()), 10000);
}

QTEST_MAIN(TestScrolledWindowSize)
#include "tst_scrolledwindowsize.moc"
