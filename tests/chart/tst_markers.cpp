/*
 * Runs the workbench's marker and pen operations on three curves and compares what is drawn with
 * what is recorded. The graph's scatter style holds the drawn marker, while the curve attribute
 * store keeps shape and size even when the marker is hidden. Operations work on the legend-clicked
 * curve, on the selected curves or on curves passed to them, so a test sets that state first.
 * Dialog answers are queued before the operation, because it asks for them during the call. The
 * undo notes show which curves an operation was meant for.
 */
#include <QTest>

#include <QShortcut>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
// Also records which entry the item dialog preselects.
class ShapePrompter : public ScriptedPrompter
{
public:
    // One index per item dialog, in the order the dialogs open.
    QList<int> preselected;
    QString getItem(QWidget* parent, const QString& title, const QString& label,
                    const QStringList& items, int current, bool editable, bool* ok) override
    {
        // Only the index is noted here; the scripted answer and the list of calls stay with the
        // base class.
        preselected << current;
        return ScriptedPrompter::getItem(parent, title, label, items, current, editable, ok);
    }
};

// Gives an int because the test tables hold shapes as int columns.
int shapeOf(QCPGraph* graph)
{
    return int(graph->scatterStyle().shape());
}
} // namespace

class TestMarkers : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The environment comes first, since the workbench is built in it; cleanup() goes the
        // other way round.
        m_env.reset(new TestEnvironment);
        m_wb.reset(new TestWorkbench(cEngineer));
        // The pointer is kept so that tests can queue answers and read the recorded dialogs.
        m_prompter = new ShapePrompter;
        wb()->setPrompter(m_prompter);
        for (const char* name : {"Si-1", "O-1", "B-1"})
            addCurve(wb(), name, {0, 10, 20}, {1, 2, 3}, QColor(Qt::darkRed));
        // The common start is no marker with size 6. Later checks for 6 mean that the graph's own
        // size was left alone.
        for (QCPGraph* graph : wb()->plotGraphs())
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    }
    void cleanup()
    {
        m_wb.reset();
        m_env.reset();
    }

    void keyKTogglesMarkersKeepingShapeAndSize();
    void penWidth_data();
    void penWidth();
    void penWidthNeedsASelection();
    void sizeDialog_data();
    void sizeDialog();
    void shapeDialog_data();
    void shapeDialog();
    void selectedShapeDialogsOnePerCurve();
    void bareCurvesKeepTheirRecord();
    void undoNotes_data();
    void undoNotes();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    QCPGraph* graph(const char* name) const { return wb()->findGraph(QString::fromLatin1(name)); }
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
    ShapePrompter* m_prompter = nullptr;
};

void TestMarkers::keyKTogglesMarkersKeepingShapeAndSize()
{
    QCPGraph* si = graph("Si-1");
    QCPGraph* o = graph("O-1");
    QCPGraph* b = graph("B-1");
    // This writes the record only. The graph still draws no marker until an operation applies it.
    wb()->curveAttributes()->edit(si).markerShape = 7;
    wb()->curveAttributes()->edit(si).markerSize = 11;
    // No size is recorded for this curve, so showing its marker must keep the 6 from init().
    wb()->curveAttributes()->edit(o).markerShape = 13;
    // This curve has a shape on record but is not selected, so the key must leave it bare.
    wb()->curveAttributes()->edit(b).markerShape = 5;
    wb()->setCurveSelected(si, true);
    wb()->setCurveSelected(o, true);
    // Finds the shortcut by its key and fires its signal directly, which needs neither keyboard
    // focus nor a key event.
    QShortcut* keyK = nullptr;
    for (QShortcut* shortcut : wb()->keyShortcuts)
        if (shortcut->key() == QKeySequence(Qt::Key_K))
            keyK = shortcut;
    QVERIFY(keyK);

    emit keyK->activated();
    QCOMPARE(shapeOf(si), int(QCPScatterStyle::ssDiamond));
    QCOMPARE(si->scatterStyle().size(), 11.0);
    QCOMPARE(shapeOf(o), int(QCPScatterStyle::ssCrossCircle));
    QCOMPARE(o->scatterStyle().size(), 6.0);
    QCOMPARE(shapeOf(b), int(QCPScatterStyle::ssNone));

    // The same signal hides the markers when they are shown.
    emit keyK->activated();
    QCOMPARE(shapeOf(si), int(QCPScatterStyle::ssNone));
    QCOMPARE(shapeOf(o), int(QCPScatterStyle::ssNone));
    // Hiding must not clear the record, or the third press would have nothing to bring back.
    QCOMPARE(wb()->curveAttributes()->markerShape(si), 7);
    QCOMPARE(wb()->curveAttributes()->of(si).markerSize.value_or(0), 11);

    emit keyK->activated();
    QCOMPARE(shapeOf(si), int(QCPScatterStyle::ssDiamond));
    QCOMPARE(si->scatterStyle().size(), 11.0);
}

void TestMarkers::penWidth_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style");
    // The legend-clicked curve starts 5 pixels wide and dashed.
    QTest::newRow("Width=0") << "setPenWidth0" << 1 << int(Qt::SolidLine);
    // The number in the name is one less than the width: 3 gives 4 pixels. This form also makes
    // the line solid.
    QTest::newRow("Width=3") << "setPenWidth3" << 4 << int(Qt::SolidLine);
    // The form for selected curves changes the width in the same way but keeps the dashes.
    QTest::newRow("selected Width=0") << "setSelectedPenWidth0" << 1 << int(Qt::DashLine);
    QTest::newRow("selected Width=2") << "setSelectedPenWidth2" << 3 << int(Qt::DashLine);
}

void TestMarkers::penWidth()
{
    QFETCH(QString, operation);
    QFETCH(int, width);
    QFETCH(int, style);
    QCPGraph* si = graph("Si-1");
    si->setPen(QPen(QColor(Qt::darkRed), 5, Qt::DashLine));
    // Starts different from the curve's pen, so the last comparison shows that the operation
    // updated it.
    si->selectionDecorator()->setPen(QPen(QColor(Qt::blue), 1));
    wb()->setCurveSelected(si, true);
    // The curve is both selected and legend-clicked, so one setup serves both kinds of operation.
    wb()->legendClickedGraph = si;

    // Returns false when no slot has this name, so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(wb(), operation.toLatin1().constData()));
    QCOMPARE(si->pen().width(), width);
    QCOMPARE(int(si->pen().style()), style);
    QCOMPARE(si->pen().color(), QColor(Qt::darkRed));
    QCOMPARE(si->selectionDecorator()->pen(), si->pen());
}

void TestMarkers::penWidthNeedsASelection()
{
    QCPGraph* si = graph("Si-1");
    si->setPen(QPen(QColor(Qt::darkRed), 5, Qt::DashLine));
    wb()->legendClickedGraph = si;
    // A legend click alone is not enough: without a selection the pen keeps its width and style.
    wb()->setPenWidth(2);
    QCOMPARE(si->pen(), QPen(QColor(Qt::darkRed), 5, Qt::DashLine));

    // setWidth gives exactly the width asked for.
    wb()->setWidth(si, 3);
    QCOMPARE(si->pen(), QPen(QColor(Qt::darkRed), 3, Qt::DashLine));
}

void TestMarkers::sizeDialog_data()
{
    QTest::addColumn<int>("recordedShape"); // 0: none recorded
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("sizeAfter"); // recorded; -1: no entry
    QTest::addColumn<int>("shapeAfter");
    QTest::addColumn<int>("shownLater"); // by a later show-markers
    // A size can be recorded without a shape. Then even the later show-markers draws nothing,
    // because the size alone does not select one.
    QTest::newRow("no shape: size recorded, no marker")
        << 0 << 10 << true << 10 << int(QCPScatterStyle::ssNone) << int(QCPScatterStyle::ssNone);
    QTest::newRow("with shape") << 4 << 14 << true << 14 << int(QCPScatterStyle::ssCircle)
                                << int(QCPScatterStyle::ssCircle);
    // The answer 14 is entered but rejected, so no size is recorded. The shape on record was there
    // before and can still be shown later.
    QTest::newRow("cancelled") << 4 << 14 << false << -1 << int(QCPScatterStyle::ssNone)
                               << int(QCPScatterStyle::ssCircle);
}

void TestMarkers::sizeDialog()
{
    QFETCH(int, recordedShape);
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    QFETCH(int, sizeAfter);
    QFETCH(int, shapeAfter);
    QFETCH(int, shownLater);
    QCPGraph* si = graph("Si-1");
    // With 0 the record is left absent; no shape 0 is written.
    if (recordedShape)
        wb()->curveAttributes()->edit(si).markerShape = recordedShape;
    wb()->legendClickedGraph = si;
    m_prompter->answerInt(answer, accepted);

    wb()->setLegendClickedCurveMarkerSize();
    const auto dialogs = m_prompter->callsOf(QStringLiteral("int"));
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first().title, QStringLiteral("Set Marker Size"));
    QCOMPARE(dialogs.first().text, QStringLiteral("Select Size:"));
    // No size is on record, so the dialog starts from the 6 of the graph's scatter style.
    QCOMPARE(dialogs.first().initialText, QStringLiteral("6"));
    QCOMPARE(wb()->curveAttributes()->of(si).markerSize.value_or(-1), sizeAfter);
    QCOMPARE(shapeOf(si), shapeAfter);
    // An accepted size reaches the graph even when no marker is drawn.
    QCOMPARE(si->scatterStyle().size(), accepted ? double(answer) : 6.0);

    // Applies the record to the graph, which shows what the dialog left behind in it.
    wb()->setScatterShapeOperation(si);
    QCOMPARE(shapeOf(si), shownLater);
}

void TestMarkers::shapeDialog_data()
{
    QTest::addColumn<int>("recordedShape"); // 0: none recorded
    QTest::addColumn<int>("recordedSize");  // 0: none recorded
    QTest::addColumn<QString>("answer");    // empty: cancelled
    // An index into the dialog's list, not a shape number. The list starts with Cross, which is
    // shape 2, so the recorded shape 9 is entry 7.
    QTest::addColumn<int>("preselected");
    QTest::addColumn<int>("shapeAfter");
    QTest::addColumn<double>("sizeAfter");
    QTest::newRow("shape and size recorded")
        << 9 << 12 << "Peace" << 7 << int(QCPScatterStyle::ssPeace) << 12.0;
    // The recorded shape is preselected only when a size is on record too; here the dialog starts
    // at entry 0.
    QTest::newRow("shape without size: Cross first")
        << 9 << 0 << "Diamond" << 0 << int(QCPScatterStyle::ssDiamond) << 6.0;
    QTest::newRow("nothing recorded")
        << 0 << 0 << "Triangle Inverted" << 0 << int(QCPScatterStyle::ssTriangleInverted) << 6.0;
    // The dialog still opens at the recorded shape, but neither the graph nor the record changes.
    QTest::newRow("cancelled") << 9 << 12 << "" << 7 << int(QCPScatterStyle::ssNone) << 6.0;
}

void TestMarkers::shapeDialog()
{
    QFETCH(int, recordedShape);
    QFETCH(int, recordedSize);
    QFETCH(QString, answer);
    QFETCH(int, preselected);
    QFETCH(int, shapeAfter);
    QFETCH(double, sizeAfter);
    QCPGraph* si = graph("Si-1");
    if (recordedShape)
        wb()->curveAttributes()->edit(si).markerShape = recordedShape;
    if (recordedSize)
        wb()->curveAttributes()->edit(si).markerSize = recordedSize;
    wb()->legendClickedGraph = si;
    // An empty answer in the table stands for a cancelled dialog.
    m_prompter->answerItem(answer, !answer.isEmpty());

    wb()->setLegendClickedCurveMarkerShape();
    const auto dialogs = m_prompter->callsOf(QStringLiteral("item"));
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first().title, QStringLiteral("Set Marker Shape"));
    QCOMPARE(dialogs.first().text, QStringLiteral("Select Shape:"));
    // The order counts, as the preselected index refers to it.
    QCOMPARE(dialogs.first().items,
             (QStringList{"Cross", "Plus", "Circle", "Disc", "Square", "Diamond", "Star",
                          "Triangle", "Triangle Inverted", "Cross Square", "Plus Square",
                          "Cross Circle", "Plus Circle", "Peace"}));
    QCOMPARE(m_prompter->preselected, QList<int>{preselected});
    QCOMPARE(shapeOf(si), shapeAfter);
    QCOMPARE(si->scatterStyle().size(), sizeAfter);
    // A cancelled dialog keeps the old record, otherwise the record follows the drawn shape.
    QCOMPARE(wb()->curveAttributes()->markerShape(si),
             answer.isEmpty() ? recordedShape : shapeAfter);
}

void TestMarkers::selectedShapeDialogsOnePerCurve()
{
    for (QCPGraph* curve : wb()->plotGraphs())
        wb()->setCurveSelected(curve, true);
    wb()->legendClickedGraph = graph("O-1");
    // The answers are used up in the order the curves were added: Si-1, O-1, B-1.
    m_prompter->answerItem(QStringLiteral("Star"));
    // Cancelling skips this curve only; the next one still gets its dialog.
    m_prompter->answerItem(QStringLiteral("Star"), false);
    m_prompter->answerItem(QStringLiteral("Plus"));

    wb()->setCurveMarkerShape();
    QCOMPARE(m_prompter->callsOf(QStringLiteral("item")).size(), 3);
    // Three dialogs make one undo step. The name at the end is the legend-clicked curve.
    QCOMPARE(stackNotes(wb()), QStringList{"selected curves | before [Set Marker Shape] with O-1"});
    QCOMPARE(wb()->curveAttributes()->markerShape(graph("Si-1")), 8);
    QVERIFY(!wb()->curveAttributes()->of(graph("O-1")).markerShape.has_value());
    QCOMPARE(wb()->curveAttributes()->markerShape(graph("B-1")), 3);
}

void TestMarkers::bareCurvesKeepTheirRecord()
{
    QCPGraph* si = graph("Si-1");
    QCPGraph* o = graph("O-1");
    // A shape passed in is both drawn and recorded: the last step of this test brings it back.
    wb()->setCurve_scatterStyle(si, 6);
    // Without a shape the curve gets Cross.
    wb()->setCurve_scatterStyle(o);
    QCOMPARE(shapeOf(si), int(QCPScatterStyle::ssSquare));
    QCOMPARE(shapeOf(o), int(QCPScatterStyle::ssCross));
    // Recorded after the marker was drawn, so it takes effect only when the marker is shown again.
    wb()->curveAttributes()->edit(si).markerSize = 9;

    // An empty list stands for the selected curves.
    wb()->setCurveSelected(si, true);
    wb()->setCurveBare(QList<QCPGraph*>());
    QCOMPARE(shapeOf(si), int(QCPScatterStyle::ssNone));
    QCOMPARE(shapeOf(o), int(QCPScatterStyle::ssCross));
    // A list that is not empty is used instead of the selection, which still holds the other
    // curve.
    wb()->setCurveBare(QList<QCPGraph*>{o});
    QCOMPARE(shapeOf(o), int(QCPScatterStyle::ssNone));

    wb()->setScatterShapeOperation(si);
    QCOMPARE(shapeOf(si), int(QCPScatterStyle::ssSquare));
    QCOMPARE(si->scatterStyle().size(), 9.0);
}

void TestMarkers::undoNotes_data()
{
    // Slot names called without arguments. The legend-clicked forms put the curve's name first,
    // the others write "selected curves" and name the clicked curve last.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("withSelection");
    QTest::addColumn<QString>("note");
    QTest::newRow("hide marker") << "setLegendClickedCurveBare" << false
                                 << "O-1 | before [Hide Marker]";
    QTest::newRow("show marker") << "setLegendClickedCurveScatterShape" << false
                                 << "O-1 | before [Show Marker]";
    QTest::newRow("show marker, selected")
        << "setCurveScatterShape" << true << "selected curves | before [Show Marker] with O-1";
    QTest::newRow("size") << "setLegendClickedCurveMarkerSize" << false
                          << "O-1 | before [Set Marker Size]";
    // The note is written even though there is no selected curve to change.
    QTest::newRow("size, selected, none selected")
        << "setCurveMarkerSize" << false << "selected curves | before [Set Marker Size] with O-1";
    QTest::newRow("shape") << "setLegendClickedCurveMarkerShape" << false
                           << "O-1 | before [Set Marker Shape]";
    QTest::newRow("bare, selected")
        << "setCurveBare" << true << "selected curves | before [Hide Marker] with O-1";
}

void TestMarkers::undoNotes()
{
    QFETCH(QString, operation);
    QFETCH(bool, withSelection);
    QFETCH(QString, note);
    if (withSelection)
        wb()->setCurveSelected(graph("Si-1"), true);
    wb()->legendClickedGraph = graph("O-1");
    QVERIFY(QMetaObject::invokeMethod(wb(), operation.toLatin1().constData()));
    // The whole stack is compared, so a second note from the same operation would fail as well.
    QCOMPARE(stackNotes(wb()), QStringList{note});
}

QTEST_MAIN(TestMarkers)
#include "tst_markers.moc"
