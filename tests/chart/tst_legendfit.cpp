// The legend takes the size of its entries and stays inside the plot, on the
// screen and in the exported picture.
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/legendplacement.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"

// Every test gets a new window from init(). A rectangle may be measured only after a replot and
// processEvents(), which is why addCurves() ends with both.
class TestLegendFit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void insetFollowsEntries_data();
    void insetFollowsEntries();
    void followsCurvesAndWindow();
    void movedLegendKeepsItsCorner();
    void pictureExportKeepsLegendInside();
    void manyCurvesStayInsideAtTheSmallestWindow_data();
    void manyCurvesStayInsideAtTheSmallestWindow();

private:
    void addCurves(int count);
    TessalinePlot* plot() const { return (*m_wb)->ui->customPlot; }
    // Inset 0 holds the legend. Its rectangle is in fractions of the inset layout, so it changes
    // with the window even when the legend's pixels do not.
    QRectF inset() const { return plot()->axisRect()->insetLayout()->insetRect(0); }

    // Declared before m_wb because members are destroyed in reverse order: the window also goes
    // first when cleanup() has not run.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestLegendFit::init()
{
    // The environment has to stand before the window is built in it.
    m_env = std::make_unique<TestEnvironment>();
    m_wb = std::make_unique<TestWorkbench>();
    (*m_wb)->resize(1400, 875);
    (*m_wb)->show();
    // A failure here makes Qt Test skip the test function, so no test measures a window that is
    // not on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_wb->window));
}

void TestLegendFit::cleanup()
{
    // The reverse of init(): the window goes while its environment still exists.
    m_wb.reset();
    m_env.reset();
}

void TestLegendFit::addCurves(int count)
{
    // The index makes each name distinct: Si0-1, Si1-1 and so on. A count of 0 adds nothing but
    // still replots, as the empty chart row needs.
    for (int i = 0; i < count; ++i)
        addCurve(m_wb->window, QStringLiteral("Si%1-1").arg(i), {1, 2}, {1e16, 1e17});
    (*m_wb)->replot();
    // Delivers what the replot left in the event queue, so that callers read settled rectangles.
    QCoreApplication::processEvents();
}

void TestLegendFit::insetFollowsEntries_data()
{
    QTest::addColumn<int>("curves");
    QTest::newRow("empty chart") << 0;
    QTest::newRow("three curves") << 3;
    // Enough entries that the legend may have to rise or use a smaller font. The checks on top and
    // font at the end are therefore left to the row of three.
    QTest::newRow("28 curves") << 28;
}

void TestLegendFit::insetFollowsEntries()
{
    QFETCH(int, curves);
    addCurves(curves);
    QCPLegend* legend = plot()->legend;
    // The fractions are of the inset layout, a margin inside the axis rect.
    const QRect area = plot()->axisRect()->insetLayout()->rect();
    const QRectF r = inset();

    if (curves == 0) {
        // No stray box on an empty chart.
        QVERIFY(!legend->realVisibility());
        // Only the size is compared; where an empty inset stands does not matter.
        QCOMPARE(r.size(), QSizeF(0, 0));
        // The checks below read items 0 and 1, so they need at least two curves.
        return;
    }
    QVERIFY(legend->realVisibility());
    // Inside the plot, the right edge at most at the plot's edge.
    QVERIFY2(r.left() >= 0 && r.top() >= 0,
             qPrintable(QStringLiteral("%1 %2").arg(r.left()).arg(r.top())));
    // QRectF adds x and width to get the right edge, and the sum can pass 1 by a rounding error.
    // The 1e-9 allows for that.
    QVERIFY2(r.right() <= 1 + 1e-9, qPrintable(QString::number(r.right())));
    QVERIFY2(r.bottom() <= 1 + 1e-9, qPrintable(QString::number(r.bottom())));
    QVERIFY(area.contains(legend->outerRect()));
    // The rectangle is the legend's own size, in fractions of the plot area.
    const QSize hint = legend->minimumOuterSizeHint();
    // Turns the fraction back into pixels: a height of 0.1 in an area 600 pixels high is 60
    // pixels. The tolerance covers only the division and multiplication.
    QVERIFY2(qAbs(r.height() * area.height() - hint.height()) < 1e-6,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(r.height() * area.height())
                            .arg(hint.height())
                            .arg(area.height())
                            .arg(legend->outerRect().height())));
    QVERIFY(qAbs(r.width() * area.width() - hint.width()) < 1e-6);
    QCOMPARE(legend->outerRect().size(), hint);
    // Packed rows: each row as high as its entry.
    const int rowHeight = legend->item(0)->minimumOuterSizeHint().height();
    // Measured from top to top. If the layout stretched the rows to fill spare height, this
    // distance would exceed the entry's own height plus the spacing.
    QCOMPARE(legend->item(1)->outerRect().top() - legend->item(0)->outerRect().top(),
             rowHeight + legend->rowSpacing());
    QVERIFY(rowHeight <= 20);
    // At home: right edge at the plot's edge when 0.9 + width would pass it.
    if (0.9 + r.width() > 1)
        QVERIFY(qAbs(r.right() - 1) < 1e-9);
    else
        QCOMPARE(r.left(), 0.9);
    // Three entries fit at the home position, so neither the top nor the font may have changed.
    if (curves == 3) {
        QCOMPARE(r.top(), 0.1);
        QCOMPARE(legend->font().pointSize(), LegendPlacement::normalPointSize);
    }
}

void TestLegendFit::followsCurvesAndWindow()
{
    addCurves(3);
    // A copy taken before the fourth curve; the later checks compare with it.
    const QRectF three = inset();
    addCurve(m_wb->window, QStringLiteral("B-1"), {1, 2}, {1, 2});
    (*m_wb)->replot();
    QCoreApplication::processEvents();
    QVERIFY(inset().height() > three.height());
    (*m_wb)->removeGraphFromCustomPlot((*m_wb)->findGraph(QStringLiteral("B-1")));
    (*m_wb)->replot();
    QCoreApplication::processEvents();
    // Removing the curve must bring back the whole rectangle, position included, with nothing left
    // from the fourth entry.
    QCOMPARE(inset(), three);

    // A larger window: the same pixels are a smaller part of the plot.
    const QSize pixels = plot()->legend->outerRect().size();
    (*m_wb)->resize(1600, 1000);
    // The window system may settle the size after resize() has returned, so this polls for up to
    // ten seconds before anything is measured.
    QTRY_COMPARE_WITH_TIMEOUT((*m_wb)->size(), QSize(1600, 1000), 10000);
    (*m_wb)->replot();
    QCoreApplication::processEvents();
    QVERIFY(inset().width() < three.width());
    QVERIFY(inset().height() < three.height());
    QCOMPARE(plot()->legend->outerRect().size(), pixels);
    // The home rule: a width of 0.05 puts the right edge at 0.95, while a width of 0.25 would
    // reach 1.15 and is held at 1.
    QVERIFY(qAbs(inset().right() - std::min(1.0, 0.9 + inset().width())) < 1e-9);
}

void TestLegendFit::movedLegendKeepsItsCorner()
{
    addCurves(3);
    (*m_wb)->setLegendTopLeft(QPointF(0.3, 0.4));
    (*m_wb)->replot();
    QCoreApplication::processEvents();
    // This corner is away from home, so the replot must not pull the legend back to 0.9.
    QCOMPARE(inset().topLeft(), QPointF(0.3, 0.4));
    // setLegendTopRight reads the width after the layout.
    addCurve(m_wb->window, QStringLiteral("Boron_with_a_long_name-1"), {1, 2}, {1, 2});
    (*m_wb)->setLegendTopRight(QPointF(0.8, 0.2));
    // The test does not replot after adding the long name. With the width of the shorter entries
    // the right edge would miss 0.8.
    QVERIFY(qAbs(inset().right() - 0.8) < 1e-9);
    (*m_wb)->resetLegendLocation();
    QVERIFY(qAbs(inset().right() - std::min(1.0, 0.9 + inset().width())) < 1e-9);
    QCOMPARE(inset().top(), 0.1);
}

void TestLegendFit::pictureExportKeepsLegendInside()
{
    addCurves(3);
    QRect legendRect;
    QRect areaRect;
    QRect viewport;
    // Records the rectangles during each layout, because the export lays the plot out at the
    // picture's size. The last layout before the checks is the one they see.
    connect(plot(), &QCustomPlot::afterLayout, this, [&] {
        legendRect = plot()->legend->outerRect();
        areaRect = plot()->axisRect()->rect();
        viewport = plot()->viewport();
    });
    const QString path = m_env->filePath(QStringLiteral("chart.png"));
    QVERIFY((*m_wb)->exportPng(path, 1200, 800));
    // Shows that the recorded rectangles belong to the picture and not to the window on the
    // screen.
    QCOMPARE(viewport, QRect(0, 0, 1200, 800));
    QVERIFY2(areaRect.contains(legendRect), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(legendRect.x())
                                                           .arg(legendRect.y())
                                                           .arg(legendRect.width())
                                                           .arg(legendRect.height())));
    // Three entries stay well below 100 pixels unless the legend is stretched with the picture.
    QVERIFY(legendRect.height() < 100);
    // The legend's border is drawn there in the picture.
    const QImage image(path);
    QCOMPARE(image.size(), QSize(1200, 800));
    const QColor border = plot()->legend->borderPen().color();
    // Layout positions equal picture pixels here, since the viewport starts at 0,0 and has the
    // size of the image. The middle of the left edge lies on the border line, away from the
    // corners.
    QCOMPARE(image.pixelColor(legendRect.left(), legendRect.center().y()), border);
}

void TestLegendFit::manyCurvesStayInsideAtTheSmallestWindow_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<QString>("name");
    QTest::newRow("50 curves") << 50 << "Si%1-1";
    // Long names make each column wide, where the other rows test the number of entries.
    QTest::newRow("50 long names") << 50 << "Sample_wafer_%1_centre-1";
    QTest::newRow("150 curves") << 150 << "B%1-2";
}

void TestLegendFit::manyCurvesStayInsideAtTheSmallestWindow()
{
    QFETCH(int, curves);
    QFETCH(QString, name);
    (*m_wb)->resize((*m_wb)->minimumSize());
    // Pins the smallest window, so a lower minimum size fails here and not in the layout checks
    // below.
    QCOMPARE((*m_wb)->size(), QSize(1400, 875));
    for (int i = 0; i < curves; ++i)
        addCurve(m_wb->window, name.arg(i), {1, 2}, {1e16, 1e17});
    // As after opening a file of many curves.
    (*m_wb)->resetLegendLocation_toShowLegendBottom();
    plot()->replot();
    QCoreApplication::processEvents();
    QCPLegend* legend = plot()->legend;
    const QRect area = plot()->axisRect()->rect();
    QVERIFY2(area.contains(legend->outerRect()),
             qPrintable(QStringLiteral("legend %1,%2 %3x%4 in %5x%6")
                            .arg(legend->outerRect().x())
                            .arg(legend->outerRect().y())
                            .arg(legend->outerRect().width())
                            .arg(legend->outerRect().height())
                            .arg(area.width())
                            .arg(area.height())));
    // No entry may be dropped to make the legend fit.
    QCOMPARE(legend->itemCount(), curves);
    // Comparing each entry with the one before it also covers the step from the foot of one column
    // to the head of the next.
    for (int i = 0; i < legend->itemCount(); ++i) {
        const QRect entry = legend->item(i)->outerRect();
        QVERIFY2(legend->outerRect().contains(entry), qPrintable(QString::number(i)));
        // No entry covers another.
        if (i > 0)
            QVERIFY(!entry.intersects(legend->item(i - 1)->outerRect()));
    }
    // Top to bottom, then the next column: the first entry at the top left.
    QCOMPARE(legend->item(0)->outerRect().topLeft(), legend->rect().topLeft());
}

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLegendFit)
#include "tst_legendfit.moc"
