/*
 * Checks hiding, showing and mirroring of curves in both editions of the main window, by single
 * curve, selection, element, series and name. The results are read from pens, legend text colours,
 * names, points and the notes in the undo history. Each test builds its window with make(), which
 * has to come before curve(), since curve() adds to the window held in m_wb. Curve names steer the
 * behaviour: a leading backtick makes a reference line, which bulk hiding passes over, "_L" and
 * "_R" are the two parts of an offset curve, and the text before the dash is the element.
 */
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "chart/curvevisibility.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// Lets the edition be a column of the test tables, since QTest keeps their cells by meta type.
Q_DECLARE_METATYPE(UserCharacter)

namespace {
const QVector<double> keys = {0, 100, 200};
const QVector<double> values = {1, 2, 3};

// The graph must have a legend entry: itemWithPlottable() gives null for one that has none, and
// the result is used unchecked.
QColor visibilityLegendText(VorlixWorkbench* wb, QCPGraph* graph)
{
    return wb->ui->customPlot->legend->itemWithPlottable(graph)->textColor();
}

QString visibilityNewestNote(VorlixWorkbench* wb)
{
    // An empty history has no newest entry to read, so it gives an empty note.
    if (wb->undo.history.isEmpty())
        return QString();
    return wb->extract_z_stack_state_info(wb->undo.history.newest().curves.firstKey());
}

// The names come in chart order, which the expected lists therefore have to follow too.
QStringList visibleNames(VorlixWorkbench* wb)
{
    QStringList names;
    for (QCPGraph* graph : wb->plotGraphs())
        if (graph->visible())
            names << graph->name();
    return names;
}

QStringList selectedCurveNames(VorlixWorkbench* wb)
{
    QStringList names;
    for (QCPGraph* graph : wb->ui->customPlot->selectedGraphs())
        names << graph->name();
    return names;
}
} // namespace

class TestVisibility : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_env.reset(new TestEnvironment); }
    void cleanup()
    {
        // The window goes first, because it was made inside the environment and may still use it
        // while closing. The order of the two members below gives the same sequence on
        // destruction.
        m_wb.reset();
        m_env.reset();
    }

    void hideThenShowRebuildsThePen_data();
    void hideThenShowRebuildsThePen();
    void showingAVisibleCurveChangesNothing();
    void rightPartOfOffsetCurveTakesLeftColours();
    void selectedVariantsAndReferenceLines();
    void elementVariants_data();
    void elementVariants();
    void showOnly_data();
    void showOnly();
    void hideAndShowAll();
    void byNameForms();
    void statusLists_data();
    void statusLists();
    void mirrorSelectedAboutTheLargestKey();
    void mirrorInCustomerEditionLeavesUnmanagedCurves();
    void undoNotes_data();
    void undoNotes();

private:
    // The window belongs to m_wb, so the returned pointer ends with cleanup() or with another
    // make().
    VorlixWorkbench* make(UserCharacter edition)
    {
        m_wb.reset(new TestWorkbench(edition));
        return m_wb->window;
    }
    // The highlight is blue by default, unlike the red pen, so a test can tell which of the two
    // stored colours was used.
    QCPGraph* curve(const QString& name, const QColor& color = QColor(Qt::red))
    {
        QCPGraph* graph = addCurve(m_wb->window, name, keys, values, color);
        m_wb->window->curveAttributes()->edit(graph).highlightColor = QColor(Qt::blue);
        return graph;
    }
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestVisibility::hideThenShowRebuildsThePen_data()
{
    QTest::addColumn<UserCharacter>("edition");
    QTest::addColumn<bool>("isProtected");
    // What the curve should look like once shown again, which is not the same as being protected:
    // the customer edition draws a protected curve in its own colours.
    QTest::addColumn<bool>("drawnProtected");
    QTest::newRow("engineer, free") << cEngineer << false << false;
    QTest::newRow("engineer, fixed") << cEngineer << true << true;
    QTest::newRow("customer, free") << cCustomer << false << false;
    QTest::newRow("customer, fixed takes its own colour") << cCustomer << true << false;
}

void TestVisibility::hideThenShowRebuildsThePen()
{
    QFETCH(UserCharacter, edition);
    QFETCH(bool, isProtected);
    QFETCH(bool, drawnProtected);
    VorlixWorkbench* wb = make(edition);
    QCPGraph* si = curve(QStringLiteral("Si-1"));
    // Width and dash differ from what showing sets, so it is visible which step keeps them and
    // which resets them.
    si->setPen(QPen(QColor(Qt::red), 3, Qt::DashLine));
    wb->curveAttributes()->edit(si).isProtected = isProtected;

    wb->setHiddenOperation(si);
    QVERIFY(!si->visible());
    // Hiding replaces only the colour of the pen and leaves its width, its style and the data
    // alone.
    QCOMPARE(si->pen().color(), wb->curveVisibility().hiddenCurveColor);
    QCOMPARE(si->pen().width(), 3);
    QCOMPARE(si->pen().style(), Qt::DashLine);
    QCOMPARE(visibilityLegendText(wb, si), wb->curveVisibility().hiddenCurveColor);
    QCOMPARE(si->data()->size(), 3);

    // Showing builds a new pen instead of restoring the old one: width 3 and dashes become width 1
    // and a solid line, for the selection pen as well.
    wb->setVisibleOperation(si);
    QVERIFY(si->visible());
    QCOMPARE(si->pen().width(), 1);
    QCOMPARE(si->pen().style(), Qt::SolidLine);
    QCOMPARE(si->selectionDecorator()->pen().width(), 1);
    // For the engineer a protected curve stands out by the common protected colour in plot and
    // legend, and by a black selection pen in place of its own highlight.
    if (drawnProtected) {
        QCOMPARE(si->pen().color(), wb->curveVisibility().protectedCurveColor);
        QCOMPARE(si->selectionDecorator()->pen().color(), QColor(Qt::black));
        QCOMPARE(visibilityLegendText(wb, si), wb->curveVisibility().protectedCurveColor);
    } else {
        // The pen held the hidden colour until now, so the red must come from a colour kept apart
        // from the pen.
        QCOMPARE(si->pen().color(), QColor(Qt::red));
        QCOMPARE(si->selectionDecorator()->pen().color(), QColor(Qt::blue));
        QCOMPARE(visibilityLegendText(wb, si), QColor(0, 0, 0, 255));
    }
}

void TestVisibility::showingAVisibleCurveChangesNothing()
{
    VorlixWorkbench* wb = make(cEngineer);
    QCPGraph* si = curve(QStringLiteral("Si-1"));
    // Rebuilding would turn this into a thin solid red line. A curve that is already visible must
    // be left before that step, or a call to show it would wipe out its styling.
    si->setPen(QPen(QColor(Qt::green), 3, Qt::DotLine));
    wb->setVisibleOperation(si);
    QCOMPARE(si->pen(), QPen(QColor(Qt::green), 3, Qt::DotLine));
}

void TestVisibility::rightPartOfOffsetCurveTakesLeftColours()
{
    VorlixWorkbench* wb = make(cCustomer);
    // Both parts get different line and highlight colours, so the result shows that the right part
    // takes both from the left one, found by its name.
    curve(QStringLiteral("Si-3_L"), QColor(Qt::darkCyan));
    QCPGraph* right = curve(QStringLiteral("Si-3_R"), QColor(Qt::red));
    wb->curveAttributes()->edit(wb->findGraph(QStringLiteral("Si-3_L"))).highlightColor =
        QColor(Qt::yellow);
    wb->setHiddenOperation(right);
    wb->setVisibleOperation(right);
    QCOMPARE(right->pen().color(), QColor(Qt::darkCyan));
    QCOMPARE(right->selectionDecorator()->pen().color(), QColor(Qt::yellow));
}

void TestVisibility::selectedVariantsAndReferenceLines()
{
    VorlixWorkbench* wb = make(cEngineer);
    QCPGraph* si = curve(QStringLiteral("Si-1"));
    // The backtick at the start of the name is all that makes this a reference line here.
    QCPGraph* line = curve(QStringLiteral("`Horizon"));
    wb->setCurveSelected(si, true);
    wb->setCurveSelected(line, true);

    wb->setCurveHidden();
    QVERIFY(!si->visible());
    QVERIFY(line->visible());

    // The single-curve call is used because the selected form passes over lines. Nothing is
    // selected again before the next call, so hidden curves must still count as selected. Showing
    // then includes the line, unlike hiding.
    wb->setHiddenOperation(line);
    wb->setCurveVisible();
    QVERIFY(si->visible());
    QVERIFY(line->visible());
}

void TestVisibility::elementVariants_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<QStringList>("visibleAfter");
    const QStringList all = {"B-1", "B-2", "B-3~", "BO-2", "O-2"};
    // The clicked curve is B-2, and the element is compared as the whole text before the dash:
    // B-1, B-2 and B-3~ belong to B, but BO-2 does not, although it starts with the same letter.
    QTest::newRow("hide element") << false << QStringList{"BO-2", "O-2"};
    QTest::newRow("show element") << true << QStringList{"B-1", "B-2", "B-3~"};
}

void TestVisibility::elementVariants()
{
    QFETCH(bool, show);
    QFETCH(QStringList, visibleAfter);
    VorlixWorkbench* wb = make(cEngineer);
    for (const char* name : {"B-1", "B-2", "B-3~", "BO-2", "O-2"}) {
        QCPGraph* graph = curve(name);
        // To show something, all curves including the clicked one must be hidden first.
        if (show)
            wb->setHiddenOperation(graph);
    }
    // The clicked curve supplies the element, even when it is hidden itself.
    wb->legendClickedGraph = wb->findGraph(QStringLiteral("B-2"));
    if (show)
        wb->setElementCurveVisible();
    else
        wb->setElementCurveHidden();
    QCOMPARE(visibleNames(wb), visibleAfter);
    QCOMPARE(visibilityNewestNote(wb),
             show ? QStringLiteral("selected curves | before [Show Element] with B-2")
                  : QStringLiteral("selected curves | before [Hide Element] with B-2"));
}

void TestVisibility::showOnly_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("visibleAfter");
    QTest::addColumn<QStringList>("selectedAfter");
    // Before each row: Si-1, Si-2, Si-3, O-3 and the line `Horizon shown, O-1 hidden, O-3 selected.
    const QStringList unchanged = {"Si-1", "Si-2", "Si-3", "O-3", "`Horizon"};
    // The reference line stays although it was not named, and the selection is cleared.
    QTest::newRow("one curve") << "show_OneCurve_only" << QStringList{"Si-2"}
                               << QStringList{"Si-2", "`Horizon"} << QStringList{};
    // An unknown name ends the call before it does anything, so even the selection survives.
    // Otherwise a typing error would empty the chart.
    QTest::newRow("one curve, unknown name")
        << "show_OneCurve_only" << QStringList{"Zn-9"} << unchanged << QStringList{"O-3"};
    QTest::newRow("two curves") << "show_TwoCurves_only" << QStringList{"Si-1", "O-1"}
                                << QStringList{"Si-1", "O-1", "`Horizon"} << QStringList{};
    // Two names are all or nothing: with Zn-9 unknown, Si-1 is not shown alone either.
    QTest::newRow("two curves, one unknown")
        << "show_TwoCurves_only" << QStringList{"Si-1", "Zn-9"} << unchanged << QStringList{"O-3"};
    // The list form is more lenient and goes on with the names it finds. O-1, hidden before, is
    // shown.
    QTest::newRow("names, unknown skipped")
        << "show_aBunchofCurves_only" << QStringList{"Zn-9", "Si-3", "O-1"}
        << QStringList{"Si-3", "O-1", "`Horizon"} << QStringList{};
    // For Si-2 the curves Si-1 and Si-2 remain and Si-3 goes. O-3 remains only because it was
    // selected beforehand, and it loses the selection at the end.
    QTest::newRow("series adds to the selection and hides the rest")
        << "show_CurveSeries_only" << QStringList{"Si-2"}
        << QStringList{"Si-1", "Si-2", "O-3", "`Horizon"} << QStringList{};
    QTest::newRow("series hides nothing")
        << "show_CurveSeries" << QStringList{"O-1"}
        << QStringList{"Si-1", "Si-2", "Si-3", "O-1", "O-3", "`Horizon"} << QStringList{};
    // Without a dash the name cannot be split, so the call changes neither visibility nor
    // selection.
    QTest::newRow("series without a dash")
        << "show_CurveSeries" << QStringList{"Si"} << unchanged << QStringList{"O-3"};
}

void TestVisibility::showOnly()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, visibleAfter);
    QFETCH(QStringList, selectedAfter);
    VorlixWorkbench* wb = make(cEngineer);
    for (const char* name : {"Si-1", "Si-2", "Si-3", "O-1", "O-3", "`Horizon"})
        curve(name);
    wb->setHiddenOperation(wb->findGraph(QStringLiteral("O-1")));
    // A selection made beforehand shows whether a call cleared it or returned early.
    wb->setCurveSelected(wb->findGraph(QStringLiteral("O-3")), true);
    wb->legendClickedGraph = wb->findGraph(QStringLiteral("O-3"));

    const QByteArray slot = operation.toLatin1();
    bool invoked = false;
    // invokeMethod() matches the argument types as well as the name, so each signature needs its
    // own call. A name or signature that does not fit returns false, which the check on invoked
    // reports.
    if (operation == QLatin1String("show_TwoCurves_only"))
        invoked = QMetaObject::invokeMethod(wb, slot.constData(), Q_ARG(QString, arguments.at(0)),
                                            Q_ARG(QString, arguments.at(1)));
    else if (operation == QLatin1String("show_aBunchofCurves_only"))
        invoked = QMetaObject::invokeMethod(wb, slot.constData(), Q_ARG(QStringList, arguments));
    else
        invoked = QMetaObject::invokeMethod(wb, slot.constData(), Q_ARG(QString, arguments.at(0)));
    QVERIFY(invoked);
    QCOMPARE(visibleNames(wb), visibleAfter);
    QCOMPARE(selectedCurveNames(wb), selectedAfter);
}

void TestVisibility::hideAndShowAll()
{
    VorlixWorkbench* wb = make(cEngineer);
    QCPGraph* si = curve(QStringLiteral("Si-1"));
    QCPGraph* o = curve(QStringLiteral("O-1"));
    QCPGraph* line = curve(QStringLiteral("`Vertical"));
    si->setPen(QPen(QColor(Qt::red), 2));
    // The tracer marks a point on a curve, so it must not stay behind when all curves are hidden.
    wb->infoPointTracer->setVisible(true);

    wb->hide_AllCurve();
    QCOMPARE(visibleNames(wb), QStringList{"`Vertical"});
    QVERIFY(!wb->infoPointTracer->visible());
    QCOMPARE(visibilityLegendText(wb, o), wb->curveVisibility().hiddenCurveColor);

    wb->show_AllCurve();
    QCOMPARE(visibleNames(wb), (QStringList{"Si-1", "O-1", "`Vertical"}));
    QCOMPARE(si->pen().color(), QColor(Qt::red));
    // Width 2 becomes 1, as showing all rebuilds the pens in the same way as showing one curve.
    QCOMPARE(si->pen().width(), 1);
    QVERIFY(line->visible());
}

void TestVisibility::byNameForms()
{
    VorlixWorkbench* wb = make(cCustomer);
    QCPGraph* si = curve(QStringLiteral("Si-1"));
    QCPGraph* line = curve(QStringLiteral("`Horizon"));
    wb->setCurveHidden_forGraphName(QStringLiteral("Si-1"));
    // Neither a reference line nor an unknown name is an error; both calls simply do nothing.
    wb->setCurveHidden_forGraphName(QStringLiteral("`Horizon"));
    wb->setCurveHidden_forGraphName(QStringLiteral("Zn-9"));
    QVERIFY(!si->visible());
    QVERIFY(line->visible());
    wb->setCurveVisible_forGraphName(QStringLiteral("Si-1"));
    QVERIFY(si->visible());
}

void TestVisibility::statusLists_data()
{
    QTest::addColumn<UserCharacter>("edition");
    QTest::addColumn<QList<bool>>("visible");
    QTest::addColumn<QList<bool>>("mirrored");
    // Five curves give three entries: the "_L" and "_R" parts count as one, the reference line is
    // left out, O-1 is hidden and B-1 is mirrored. Both lists keep the same order, so an index
    // means the same curve in each.
    QTest::newRow("customer") << cCustomer << QList<bool>{true, false, true}
                              << QList<bool>{false, false, true};
    // The engineer edition gets empty lists, whatever the chart holds.
    QTest::newRow("engineer") << cEngineer << QList<bool>{} << QList<bool>{};
}

void TestVisibility::statusLists()
{
    QFETCH(UserCharacter, edition);
    QFETCH(QList<bool>, visible);
    QFETCH(QList<bool>, mirrored);
    VorlixWorkbench* wb = make(edition);
    curve(QStringLiteral("Si-1_L"));
    curve(QStringLiteral("Si-1_R"));
    curve(QStringLiteral("`Horizon"));
    wb->setHiddenOperation(curve(QStringLiteral("O-1")));
    curve(QStringLiteral("(mirror)B-1"));
    QCOMPARE(wb->getLegendCurveVisibleStatus_forShowHideWindow(), visible);
    QCOMPARE(wb->getLegendCurveMirrorStatus_forMirrorWindow(), mirrored);
}

void TestVisibility::mirrorSelectedAboutTheLargestKey()
{
    VorlixWorkbench* wb = make(cEngineer);
    QCPGraph* shorter = addCurve(wb, QStringLiteral("Si-1"), {0, 800}, {1, 2});
    QCPGraph* longer = addCurve(wb, QStringLiteral("O-1"), {200, 1200}, {3, 4});
    // Its key 5000 is the largest in the chart but is not selected, so it must not move the mirror
    // line.
    QCPGraph* other = addCurve(wb, QStringLiteral("B-1"), {0, 5000}, {5, 6});
    wb->setCurveSelected(shorter, true);
    wb->setCurveSelected(longer, true);
    wb->legendClickedGraph = shorter;

    wb->setSelectedCurveMirror();
    QCOMPARE(shorter->name(), QStringLiteral("(mirror)Si-1"));
    // All selected curves share one largest key, 1200, and each key becomes 1200 minus itself: 800
    // goes to 400 and 0 to 1200. Using each curve's own largest key would shift the curves against
    // each other.
    QCOMPARE(pointsOf(shorter), QStringLiteral("400:2 1200:1"));
    QCOMPARE(longer->name(), QStringLiteral("(mirror)O-1"));
    QCOMPARE(pointsOf(longer), QStringLiteral("0:4 1000:3"));
    QCOMPARE(pointsOf(other), QStringLiteral("0:5 5000:6"));
    QCOMPARE(visibilityNewestNote(wb), QStringLiteral("selected curves | before [Mirror Selected Curves]"));

    // About the same line a second time: back to the data and the name.
    wb->setSelectedCurveMirror();
    // The second run finds 1200 as the largest key again, since the smallest selected key was 0,
    // and so 400 returns to 800. With a smallest key of 200 it would find 1000 and the data would
    // end up shifted.
    QCOMPARE(shorter->name(), QStringLiteral("Si-1"));
    QCOMPARE(pointsOf(shorter), QStringLiteral("0:1 800:2"));
}

void TestVisibility::mirrorInCustomerEditionLeavesUnmanagedCurves()
{
    VorlixWorkbench* wb = make(cCustomer);
    QCPGraph* si = addCurve(wb, QStringLiteral("Si-1"), {0, 800}, {1, 2});
    // The curve was only added to the plot and never handed to the offset curve management, so
    // neither its points nor its name may change.
    wb->setCurveMirror_forGraphName(QStringLiteral("Si-1"));
    QCOMPARE(si->name(), QStringLiteral("Si-1"));
    QCOMPARE(pointsOf(si), QStringLiteral("0:1 800:2"));
}

void TestVisibility::undoNotes_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("note");
    // Calls for one curve start the note with its name. Calls for the selection start it with
    // "selected curves" and put the clicked curve at the end.
    QTest::newRow("show") << "setLegendClickedCurveVisible"
                          << "Si-1 | before [Show Curve]";
    QTest::newRow("hide") << "setLegendClickedCurveHidden"
                          << "Si-1 | before [Hide Curve]";
    QTest::newRow("show selected") << "setCurveVisible"
                                   << "selected curves | before [Show Curve] with Si-1";
    QTest::newRow("hide selected") << "setCurveHidden"
                                   << "selected curves | before [Hide Curve] with Si-1";
    QTest::newRow("show selected, hide other") << "showSelectedCurveVisible_hideOther"
                                               << "selected curves | before [Show Curve] with Si-1";
    QTest::newRow("mirror") << "setLegendClickedCurveMirror"
                            << "Si-1 | before [Mirror]";
}

void TestVisibility::undoNotes()
{
    QFETCH(QString, operation);
    QFETCH(QString, note);
    VorlixWorkbench* wb = make(cEngineer);
    QCPGraph* si = curve(QStringLiteral("Si-1"));
    curve(QStringLiteral("O-1"));
    // The curve is both selected and clicked, so one setup serves both kinds of operation.
    wb->setCurveSelected(si, true);
    wb->legendClickedGraph = si;
    QVERIFY(QMetaObject::invokeMethod(wb, operation.toLatin1().constData()));
    // Only the first note is the operation's own: showing the selection
    // and hiding the rest ends with a deselection, which notes itself.
    QVERIFY(!wb->undo.history.isEmpty());
    QCOMPARE(wb->extract_z_stack_state_info(wb->undo.history.at(0).curves.firstKey()), note);
}

QTEST_MAIN(TestVisibility)
#include "tst_visibility.moc"
