/*
 * Checks how a tool tip packed with marked segments becomes the short "f: ... c: ..." text for one
 * key. Each row gives the packed text and a key; textAt hands them over together with keyAt, which
 * turns the point indexes in the text into keys. Text without the markers has to come back
 * unchanged.
 */
#include <QTest>

#include "plot/segmenttooltip.h"

namespace {
// Point i of the test curve lies at key 10 * i, for 100 points.
double keyAt(int index)
{
    // An index outside 0 to 99 gives key 0, which a row below relies on.
    return index >= 0 && index < 100 ? 10.0 * index : 0.0;
}
} // namespace

class TestSegmentToolTip : public QObject
{
    Q_OBJECT
private slots:
    void textAt_data();
    void textAt();
};

void TestSegmentToolTip::textAt_data()
{
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<double>("key");
    QTest::addColumn<QString>("shown");

    // Left indexes 10 and 40 pair with right indexes 20 and 55, so T1 covers keys 100 to 200 and
    // 400 to 550, bounds included. Elsewhere the values of T0 apply.
    const QString example = QStringLiteral("T0_F1F_C0C_T1_F2.5F_C-3C_L10L40L_R20R55R");
    QTest::newRow("inside first range") << example << 150.0 << "f: 2.5 c: -3";
    QTest::newRow("at a left bound") << example << 100.0 << "f: 2.5 c: -3";
    QTest::newRow("at a right bound") << example << 550.0 << "f: 2.5 c: -3";
    QTest::newRow("inside second range") << example << 470.0 << "f: 2.5 c: -3";
    QTest::newRow("between the ranges") << example << 300.0 << "f: 1 c: 0";
    QTest::newRow("beyond the last range") << example << 600.0 << "f: 1 c: 0";
    QTest::newRow("before the first range") << example << 50.0 << "f: 1 c: 0";

    const QString two = QStringLiteral("T0_F1F_C0C_T1_F2F_C3C_L10L_R20R_T2_F4F_C5C_L30L_R40R");
    QTest::newRow("second segment") << two << 350.0 << "f: 4 c: 5";
    QTest::newRow("first segment wins first") << two << 150.0 << "f: 2 c: 3";

    QTest::newRow("plain text unchanged") << "Si-1 from run 7" << 0.0 << "Si-1 from run 7";
    QTest::newRow("empty text") << "" << 0.0 << "";
    QTest::newRow("lower-case marker is plain") << "t0_f1f" << 0.0 << "t0_f1f";
    // "x" reads as 0, so the range runs from key 0 to 20 and holds 10.
    QTest::newRow("index that is no number reads 0")
        << "T0_F1F_C0C_T1_F9F_C9C_LxL_R2R" << 10.0 << "f: 9 c: 9";
    // Both bounds become key 0, so key 10 lies outside and T0 applies.
    QTest::newRow("index outside the data gives key 0")
        << "T0_F1F_C0C_T1_F9F_C9C_L500L_R600R" << 10.0 << "f: 1 c: 0";
    // Only L1 has a partner, giving 10 to 30; L5 opens no range, so 60 falls back to T0.
    QTest::newRow("fewer right than left indexes")
        << "T0_F1F_C0C_T1_F9F_C9C_L1L5L_R3R" << 60.0 << "f: 1 c: 0";
    QTest::newRow("missing letter pairs") << "T0_F1F_T1_L1L" << 10.0 << "f: 1 c: ";
}

void TestSegmentToolTip::textAt()
{
    QFETCH(QString, toolTip);
    QFETCH(double, key);
    QFETCH(QString, shown);
    QCOMPARE(SegmentToolTip::textAt(toolTip, key, keyAt), shown);
}

QTEST_APPLESS_MAIN(TestSegmentToolTip)
#include "tst_segmenttooltip.moc"
