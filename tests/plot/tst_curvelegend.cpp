// The chart's legend entries: the program's own entry for every graph the
// chart adds, names cut for the legend only, and graphs removed one by one
// or all at once leaving the legend's column closed up.
#include <QTest>

#include "plot/curvelegenditem.h"
#include "plot/tessalineplot.h"

namespace {
// Gives the names in legend order. An entry that stands for no plottable shows as "?", so it
// spoils the comparison in the calling test instead of being skipped.
QStringList legendNames(const QCPLegend* legend)
{
    QStringList names;
    for (int i = 0; i < legend->itemCount(); ++i) {
        auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i));
        names << (item ? item->plottable()->name() : QStringLiteral("?"));
    }
    return names;
}
} // namespace

class TestCurveLegend : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void shownText_data();
    void shownText();
    void everyAddedGraphGetsTheProgramsEntry();
    void entrySizeFollowsTheName();
    void entryDrawsTheCurvesIcon();
    void removalClosesTheColumnUp();
    void graphsWithoutEntriesAndOtherEntries();

private:
    // Made anew for each test function and each data row, so no graphs or legend settings carry
    // over.
    std::unique_ptr<TessalinePlot> m_plot;
};

void TestCurveLegend::init()
{
    m_plot = std::make_unique<TessalinePlot>();
    m_plot->resize(800, 500);
    // QCustomPlot hides its legend by default, and the drawing test needs it in the picture.
    m_plot->legend->setVisible(true);
}

void TestCurveLegend::cleanup()
{
    // Destroyed here and not with the test object, so each test also runs the plot's teardown.
    m_plot.reset();
}

void TestCurveLegend::shownText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    const QString longest(CurveLegendItem::maxShownLength, QLatin1Char('a'));
    QTest::newRow("short") << QStringLiteral("E1-Si-1") << QStringLiteral("E1-Si-1");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("longest shown whole") << longest << longest;
    // The ellipsis counts towards the limit: one character over it, the text keeps maxShownLength
    // - 1 characters and adds the ellipsis.
    QTest::newRow("one more is cut") << longest + QLatin1Char('b')
                                     << longest.left(CurveLegendItem::maxShownLength - 1) + QChar(0x2026);
    // Two letters, 61 tildes and the ellipsis make 64 characters, so this row ties maxShownLength
    // to 64 and has to change along with it.
    QTest::newRow("thousands of tildes") << QStringLiteral("Si") + QString(5000, QLatin1Char('~'))
                                         << QStringLiteral("Si") + QString(61, QLatin1Char('~')) + QChar(0x2026);
}

void TestCurveLegend::shownText()
{
    QFETCH(QString, name);
    QTEST(CurveLegendItem::shownText(name), "shown");
}

void TestCurveLegend::everyAddedGraphGetsTheProgramsEntry()
{
    QCPGraph* graph = m_plot->addGraph();
    // Named after it was added, so the entry has to follow the graph's present name.
    graph->setName(QStringLiteral("Si") + QString(300, QLatin1Char('~')));
    QCOMPARE(m_plot->legend->itemCount(), 1);
    QVERIFY(qobject_cast<CurveLegendItem*>(m_plot->legend->item(0)));
    QCOMPARE(m_plot->legend->itemWithPlottable(graph), m_plot->legend->item(0));
    // The curve keeps its whole name: files and lookups go by it.
    QCOMPARE(graph->name().size(), 302);

    // With automatic adding off, the new graph gets no entry and the count stays at 1.
    m_plot->setAutoAddPlottableToLegend(false);
    m_plot->addGraph();
    QCOMPARE(m_plot->legend->itemCount(), 1);
}

void TestCurveLegend::entrySizeFollowsTheName()
{
    QCPGraph* graph = m_plot->addGraph();
    graph->setName(QStringLiteral("B"));
    QCPLayoutElement* entry = m_plot->legend->item(0);
    // The hint is asked for again after each rename without a replot in between, so it must not
    // come from an earlier layout.
    const int shortWidth = entry->minimumOuterSizeHint().width();
    graph->setName(QStringLiteral("B-10B-IMPLANT-REFERENCE"));
    const int longWidth = entry->minimumOuterSizeHint().width();
    // The margin of 50 pixels keeps a small rounding or padding difference from passing as growth.
    QVERIFY2(longWidth > shortWidth + 50, qPrintable(QStringLiteral("%1 %2").arg(shortWidth).arg(longWidth)));
    // A name of thousands of "~" is as wide as its cut text.
    graph->setName(QStringLiteral("B") + QString(5000, QLatin1Char('~')));
    const int cutWidth = entry->minimumOuterSizeHint().width();
    // The curve now really bears the cut text, so an equal width shows that the hint was measured
    // from the cut text before as well.
    graph->setName(CurveLegendItem::shownText(graph->name()));
    QCOMPARE(entry->minimumOuterSizeHint().width(), cutWidth);
    // Larger text, wider entry.
    QFont font = m_plot->legend->font();
    font.setPointSize(font.pointSize() * 2);
    // Set on the entry alone; the legend keeps its own font, so the hint has to use the entry's.
    m_plot->legend->item(0)->setFont(font);
    QVERIFY(entry->minimumOuterSizeHint().width() > cutWidth);
}

void TestCurveLegend::entryDrawsTheCurvesIcon()
{
    QCPGraph* graph = m_plot->addGraph();
    graph->setName(QStringLiteral("Si-1"));
    graph->setPen(QPen(QColor(255, 0, 0), 3));
    m_plot->legend->setIconBorderPen(QPen(QColor(0, 0, 255)));
    // Antialiasing would blend the edges into other shades, and the exact colour comparison below
    // would miss those pixels.
    m_plot->setNotAntialiasedElements(QCP::aeAll);
    const QImage image = m_plot->toPixmap(800, 500).toImage();
    QCPAbstractLegendItem* entry = m_plot->legend->item(0);
    // Valid only after toPixmap, which lays the legend out. The picture has the size given to the
    // plot in init, so layout positions serve as pixel positions.
    const QRect icon(entry->rect().topLeft(), m_plot->legend->iconSize());
    int red = 0, blue = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y) {
        for (int x = icon.left(); x <= icon.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A match adds 1 and a miss adds 0.
            red += pixel == QColor(255, 0, 0);
            blue += pixel == QColor(0, 0, 255);
        }
    }
    QVERIFY2(red > 10, qPrintable(QString::number(red)));
    QVERIFY2(blue > 20, qPrintable(QString::number(blue)));
}

void TestCurveLegend::removalClosesTheColumnUp()
{
    for (const char* name : {"A", "B", "C", "D", "E"})
        m_plot->addGraph()->setName(QString::fromLatin1(name));
    // Removes "C" by pointer; the next line then removes "A" by index, which leaves B, D and E.
    QVERIFY(m_plot->removeGraph(m_plot->graph(2)));
    QVERIFY(m_plot->removeGraph(0));
    // Only three graphs are left, so index 7 is out of range and must be turned down without
    // touching the legend.
    QVERIFY(!m_plot->removeGraph(7));
    QCOMPARE(legendNames(m_plot->legend), (QStringList{"B", "D", "E"}));
    // Three rows for three entries: the cells of removed entries must not stay behind as empty
    // rows.
    QCOMPARE(m_plot->legend->rowCount(), 3);
    QCOMPARE(m_plot->legend->columnCount(), 1);
    m_plot->addGraph()->setName(QStringLiteral("F"));
    QCOMPARE(legendNames(m_plot->legend), (QStringList{"B", "D", "E", "F"}));
    QCOMPARE(m_plot->legend->rowCount(), 4);

    // Returns how many graphs were removed, here B, D, E and F.
    QCOMPARE(m_plot->clearGraphs(), 4);
    QCOMPARE(m_plot->legend->itemCount(), 0);
    QCOMPARE(m_plot->legend->rowCount(), 0);
    m_plot->addGraph()->setName(QStringLiteral("G"));
    QCOMPARE(legendNames(m_plot->legend), QStringList{"G"});
}

void TestCurveLegend::graphsWithoutEntriesAndOtherEntries()
{
    QCPGraph* unlisted = m_plot->addGraph();
    unlisted->setName(QStringLiteral("working copy"));
    unlisted->removeFromLegend();
    QCPGraph* listed = m_plot->addGraph();
    listed->setName(QStringLiteral("Si-1"));
    // A plottable that is no graph keeps its entry when the graphs go.
    auto* bars = new QCPBars(m_plot->xAxis, m_plot->yAxis);
    bars->setName(QStringLiteral("bars"));
    QCOMPARE(legendNames(m_plot->legend), (QStringList{"Si-1", "bars"}));

    // The graph has no entry to take away, so the entries of the others must stay as they are.
    QVERIFY(m_plot->removeGraph(unlisted));
    QCOMPARE(legendNames(m_plot->legend), (QStringList{"Si-1", "bars"}));
    // Only "Si-1" is still a graph; the bars are neither counted nor removed.
    QCOMPARE(m_plot->clearGraphs(), 1);
    QCOMPARE(legendNames(m_plot->legend), QStringList{"bars"});
    QCOMPARE(m_plot->legend->rowCount(), 1);
}

QTEST_MAIN(TestCurveLegend)
#include "tst_curvelegend.moc"
