// The registry of open windows by kind: the newest of a kind, all of a kind
// in opening order, a closing window forgetting its kind, and the windows
// that the chart tells of drags.
#include <QTest>

#include <QPointer>
#include <memory>

#include "analysis/analyzewindow.h"
#include "analysis/windowregistry.h"

namespace {
class MarkerWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    MarkerWindow() : AnalyzeWindow(nullptr, QStringLiteral("Marker"), ForgottenOnClose) {}
};

// A window of its own class that the registry may keep under its base kind.
class WiderMarkerWindow : public MarkerWindow
{
    Q_OBJECT
};

class RangeWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    RangeWindow() : AnalyzeWindow(nullptr, QStringLiteral("Range"), ForgottenOnClose) {}
};

// A tool window that is no analysis window.
class PlainTool : public QObject
{
    Q_OBJECT
};
} // namespace

class TestWindowRegistry : public QObject
{
    Q_OBJECT
private slots:
    void newestAndAllOfAKind();
    void aClosedWindowDropsOut();
    void closingForgetsTheWholeKind_data();
    void closingForgetsTheWholeKind();
    void removeTakesOneWindowOnly();
    void analysisWindowsAreTheNewestOfEachKind();
};

void TestWindowRegistry::newestAndAllOfAKind()
{
    WindowRegistry registry;
    QVERIFY(!registry.open<MarkerWindow>());
    QVERIFY(registry.all<MarkerWindow>().isEmpty());
    MarkerWindow a, b;
    RangeWindow range;
    registry.add(&a);
    registry.add(&range);
    registry.add(&b);
    QCOMPARE(registry.open<MarkerWindow>(), &b);
    QCOMPARE(registry.all<MarkerWindow>(), (QList<MarkerWindow*>{&a, &b}));
    QCOMPARE(registry.open<RangeWindow>(), &range);
    QCOMPARE(registry.all<RangeWindow>(), QList<RangeWindow*>{&range});
}

void TestWindowRegistry::aClosedWindowDropsOut()
{
    WindowRegistry registry;
    MarkerWindow older;
    auto newer = std::make_unique<MarkerWindow>();
    registry.add(&older);
    registry.add(newer.get());
    newer.reset();
    QCOMPARE(registry.open<MarkerWindow>(), &older);
    QCOMPARE(registry.all<MarkerWindow>(), QList<MarkerWindow*>{&older});
}

void TestWindowRegistry::closingForgetsTheWholeKind_data()
{
    QTest::addColumn<bool>("olderCloses");
    QTest::addColumn<bool>("subclassed");
    QTest::newRow("the newest closes") << false << false;
    // An older window of the kind closing forgets the newest as well.
    QTest::newRow("an older one closes") << true << false;
    // A window kept under its base class's kind forgets that kind.
    QTest::newRow("a subclass closes") << false << true;
}

void TestWindowRegistry::closingForgetsTheWholeKind()
{
    QFETCH(bool, olderCloses);
    QFETCH(bool, subclassed);
    WindowRegistry registry;
    MarkerWindow older;
    std::unique_ptr<MarkerWindow> newer(subclassed ? new WiderMarkerWindow : new MarkerWindow);
    RangeWindow range;
    registry.add(&older);
    registry.add<MarkerWindow>(newer.get());
    registry.add(&range);

    registry.forgetKindOf(olderCloses ? &older : newer.get());
    QVERIFY(!registry.open<MarkerWindow>());
    QVERIFY(registry.all<MarkerWindow>().isEmpty());
    // Other kinds stay.
    QCOMPARE(registry.open<RangeWindow>(), &range);
}

void TestWindowRegistry::removeTakesOneWindowOnly()
{
    WindowRegistry registry;
    MarkerWindow a, b, c;
    for (MarkerWindow* w : {&a, &b, &c})
        registry.add(w);
    registry.remove(&c);
    QCOMPARE(registry.all<MarkerWindow>(), (QList<MarkerWindow*>{&a, &b}));
    QCOMPARE(registry.open<MarkerWindow>(), &b);
}

void TestWindowRegistry::analysisWindowsAreTheNewestOfEachKind()
{
    WindowRegistry registry;
    MarkerWindow older, newer;
    RangeWindow range;
    PlainTool tool;
    registry.add(&older);
    registry.add(&newer);
    registry.add(&range);
    registry.add(&tool);
    QList<AnalyzeWindow*> windows = registry.newestAnalysisWindows();
    std::sort(windows.begin(), windows.end());
    QList<AnalyzeWindow*> expected{&newer, &range};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(windows, expected);
}

QTEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
