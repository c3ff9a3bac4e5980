/*
 * Checks the arithmetic that finds a tool window's corner and size, using plain rectangles and no
 * real window. The tests come in pairs: a _data method fills a table, and the method of the same
 * name fetches one row at a time and compares. The position rows cover a window beside the main
 * frame, one under its bars, and one pushed back into the screen. The size rows cover content
 * against the room on a desktop, where one scroll bar can make the other necessary.
 */
#include <QTest>

#include "analysis/toolwindowplacement.h"

class TestToolWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void topLeft_data();
    void topLeft();
    void inside_data();
    void inside();
    void scrolledSize_data();
    void scrolledSize();
};

void TestToolWindowPlacement::topLeft_data()
{
    QTest::addColumn<QRect>("mainFrame");
    // A screen coordinate, not a height: a frame whose top is at 50 has its bars end at 130, and
    // the window goes 10 pixels lower, to 140.
    QTest::addColumn<int>("barsBottom");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    // 1400 wide on a 1920 screen: 510 pixels of room at its right.
    QTest::newRow("beside, room at the right") << QRect(0, 0, 1400, 875) << 80 << QSize(300, 200)
                                               << QRect(0, 0, 1920, 1200) << QPoint(1410, 90);
    // 600 is more than the 510 pixels at the right, so the window goes inside the frame's right
    // edge: 1400 - 600 - 10 = 790.
    QTest::newRow("below the bars, at the right edge")
        << QRect(0, 0, 1400, 875) << 80 << QSize(600, 400) << QRect(0, 0, 1920, 1200)
        << QPoint(790, 90);
    // The frame ends at 1500, beyond the screen. 1500 - 300 - 10 = 1190 would stick out, so x
    // becomes 1440 - 300 = 1140.
    QTest::newRow("below the bars, pulled into a small screen")
        << QRect(100, 50, 1400, 875) << 130 << QSize(300, 400) << QRect(0, 0, 1440, 900)
        << QPoint(1140, 140);
    // Starting at 70, the window would end at 1120. It moves up to 1080 - 1050 = 30 and so
    // overlaps the bars, which end at 60.
    QTest::newRow("taller than the room below the bars: inside the screen first")
        << QRect(0, 0, 1920, 1080) << 60 << QSize(400, 1050) << QRect(0, 0, 1920, 1080)
        << QPoint(1510, 30);
    // Screens need not start at 0. The frame ends at 3000 and the screen at 3200, too little for
    // 300, so x = 3000 - 300 - 10 = 2690.
    QTest::newRow("a second screen to the right")
        << QRect(2000, 100, 1000, 800) << 170 << QSize(300, 200) << QRect(1920, 0, 1280, 1024)
        << QPoint(2690, 180);
    // The frame's right edge is at -500 + 1400 = 900, which leaves ample room beside it: x = 910.
    QTest::newRow("the main window partly off the screen's left")
        << QRect(-500, 0, 1400, 875) << 80 << QSize(600, 300) << QRect(0, 0, 1920, 1200)
        << QPoint(910, 90);
}

// In every row the window fits its screen. A row with a larger window would fail the last check.
void TestToolWindowPlacement::topLeft()
{
    QFETCH(QRect, mainFrame);
    QFETCH(int, barsBottom);
    QFETCH(QSize, window);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    const QPoint at = ToolWindowPlacement::topLeft(mainFrame, barsBottom, window, screen);
    QCOMPARE(at, expected);
    // Inside the screen whenever it fits.
    QVERIFY(screen.contains(QRect(at, window)));
}

void TestToolWindowPlacement::inside_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("inside already") << QPoint(10, 20) << QSize(100, 100) << QPoint(10, 20);
    // The furthest corner that fits is 800 - 100 = 700 and 600 - 100 = 500.
    QTest::newRow("past the right and bottom")
        << QPoint(750, 550) << QSize(100, 100) << QPoint(700, 500);
    QTest::newRow("left of and above the screen")
        << QPoint(-40, -5) << QSize(100, 100) << QPoint(0, 0);
    // Fitting the right and bottom edges would give -100, -100; the top left corner takes
    // precedence.
    QTest::newRow("larger than the screen: its corner")
        << QPoint(300, 300) << QSize(900, 700) << QPoint(0, 0);
}

void TestToolWindowPlacement::inside()
{
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(ToolWindowPlacement::inside(topLeft, window, QRect(0, 0, 800, 600)), expected);
}

void TestToolWindowPlacement::scrolledSize_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("across");
    // The room of a 1600 x 1000 desktop; scroll bars of 15 pixels.
    QTest::newRow("a wide row: the content's width")
        << QSize(1030, 180) << QSize(800, 400) << QSize(1030, 400) << false << false;
    QTest::newRow("smaller than it opens")
        << QSize(300, 100) << QSize(450, 250) << QSize(450, 250) << false << false;
    QTest::newRow("taller than the room: scrolls down, the bar beside the content")
        << QSize(1030, 1500) << QSize(800, 400) << QSize(1045, 1000) << true << false;
    // The bar adds 15 to the height, but 315 is still below the least height of 400.
    QTest::newRow("wider than the room: scrolls across")
        << QSize(2000, 300) << QSize(800, 400) << QSize(1600, 400) << false << true;
    // 990 + 15 = 1005 exceeds the room's 1000, so the second bar follows from the first.
    QTest::newRow("the bar across makes it too tall: both")
        << QSize(2000, 990) << QSize(800, 400) << QSize(1600, 1000) << true << true;
    // The same the other way round: 1590 + 15 = 1605 exceeds 1600.
    QTest::newRow("the bar down makes it too wide: both")
        << QSize(1590, 1200) << QSize(800, 400) << QSize(1600, 1000) << true << true;
    // Content equal to the room still fits, so neither bar may appear.
    QTest::newRow("exactly the room")
        << QSize(1600, 1000) << QSize(800, 400) << QSize(1600, 1000) << false << false;
}

void TestToolWindowPlacement::scrolledSize()
{
    QFETCH(QSize, content);
    QFETCH(QSize, least);
    QFETCH(QSize, expected);
    QFETCH(bool, down);
    QFETCH(bool, across);
    const QSize room(1600, 1000);
    QCOMPARE(ToolWindowPlacement::scrolledSize(content, least, room, 15), expected);
    // Takes no least size: content and room alone decide which bars are needed.
    const ToolWindowPlacement::Scrolled scrolled = ToolWindowPlacement::scrolled(content, room, 15);
    QCOMPARE(scrolled.scrollsDown, down);
    QCOMPARE(scrolled.scrollsAcross, across);
    // The size it opens at is kept on a screen too small for it.
    QCOMPARE(
        ToolWindowPlacement::scrolledSize(QSize(300, 100), QSize(800, 400), QSize(790, 590), 15),
        QSize(800, 400));
}

// Creates no application object, which is enough while the tests use only value types such as
// QRect and QSize.
QTEST_APPLESS_MAIN(TestToolWindowPlacement)
#include "tst_toolwindowplacement.moc"
