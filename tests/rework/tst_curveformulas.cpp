// The threshold and the division on a bare chart with the real curve store
// and curve operations, and a host that records the notes (marked when the
// history was paused) and the warnings: the preview that follows the dialog's text and is
// replaced by the result when accepted, the threshold of grouped curves, and
// the division with its refusals.
#include <QTest>

#include <QInputDialog>
#include <memory>

#include "chart/curveoperations.h"
#include "rework/curveformulas.h"
#include "rework/curveformulashost.h"
#include "support/barechart.h"
#include "support/copyingoperationshost.h"

namespace curveformulastest {

// Stands in for the application around the formulas: it answers the text prompt from typed and
// keeps warnings and notes in lists for the tests to compare.
class FormulasHost : public CurveFormulasHost
{
public:
    // Only a reference is kept, so the undo service must live longer than this host.
    explicit FormulasHost(const UndoService& undo) : m_undo(undo) {}
    void redraw() override {}
    void warn(const QString& text) override { warnings << text; }
    QString askText(const QString&, const QString&, const QString&, bool* ok) override
    {
        *ok = !typed.isEmpty();
        return typed;
    }
    void pushSnapshot(const QString& note) override
    {
        // The mark is set from the state at the moment of the call, so a note without it proves
        // that the history was running when the snapshot was pushed.
        notes << (m_undo.paused() ? QStringLiteral("(paused) ") : QString()) + note;
    }
    QCPGraph* legendClickedCurve() override { return clicked; }
    void forgetRecords(QCPGraph*) override {}
    QWidget* dialogParent() override { return nullptr; }

    QCPGraph* clicked = nullptr;
    QString typed;
    QStringList warnings;
    QStringList notes;

private:
    const UndoService& m_undo;
};

} // namespace curveformulastest

using namespace curveformulastest;

class TestCurveFormulas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void previewFollowsTheTextAndAcceptAppliesIt();
    void thresholdKeepsTheGroupApart();
    void divide_data();
    void divide();

private:
    // Adds a curve with keys 1, 2, 3 and so on. By default its whole data range is selected,
    // because the threshold and the division work on the selected curves.
    QCPGraph* curve(const QString& name, const QVector<double>& values, bool selected = true)
    {
        QVector<double> keys;
        for (int i = 0; i < values.size(); ++i)
            keys << i + 1;
        QCPGraph* graph = m_chart->addCurve(name, keys, values);
        if (selected)
            graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
        return graph;
    }
    QStringList names() const
    {
        QStringList list;
        for (QCPGraph* graph : m_chart->curves->graphs())
            list << graph->name();
        return list;
    }
    // Joins the values into one text for comparison. Keys are not part of it, and numbers are
    // rounded to six significant digits.
    static QString valuesOf(QCPGraph* graph)
    {
        QStringList values;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            values << QString::number(it->value);
        return values.join(QLatin1Char(' '));
    }

    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<CurveOperations> m_operations;
    // The two raw pointers only borrow: this host belongs to m_formulas, the copying host to
    // m_operations. They are valid from init() until cleanup() resets those owners.
    FormulasHost* m_host = nullptr;
    CopyingOperationsHost* m_copies = nullptr;
    std::unique_ptr<CurveFormulas> m_formulas;
};

void TestCurveFormulas::init()
{
    m_chart = std::make_unique<BareChart>();
    m_operations = std::make_unique<CurveOperations>(
        m_chart->plot.get(), *m_chart->curves, *m_chart->attributes, *m_chart->lines,
        [this] {
            auto copies = std::make_unique<CopyingOperationsHost>(*m_chart);
            m_copies = copies.get();
            return copies;
        }());
    auto host = std::make_unique<FormulasHost>(*m_chart->undo);
    m_host = host.get();
    m_formulas = std::make_unique<CurveFormulas>(*m_chart->curves, *m_operations, *m_chart->undo,
                                                 std::move(host));
}

void TestCurveFormulas::cleanup()
{
    // Users go before what they use: the formulas hold references to the operations and the
    // chart's parts, and the operations to the chart's parts.
    m_formulas.reset();
    m_operations.reset();
    m_chart.reset();
}

void TestCurveFormulas::previewFollowsTheTextAndAcceptAppliesIt()
{
    QCPGraph* b = curve(QStringLiteral("B-1"), {2, 6, 4});
    m_host->clicked = b;
    m_formulas->showPreviewDialog();
    m_formulas->showPreviewDialog(); // a second opening connects once
    QInputDialog* dialog = m_formulas->thresholdInputDialog;
    QCOMPARE(dialog->textValue(), QStringLiteral(">, 1e19, +, 200"));
    // Opening the dialog makes no preview yet; that starts with the first change of the text.
    QCOMPARE(names(), QStringList{"B-1"});

    // The text reads as comparison, limit, operation, operand. Values below 5 are set to 0, so 2 6
    // 4 becomes 0 6 0.
    dialog->setTextValue(QStringLiteral("<, 5, =, 0"));
    QCOMPARE(names(), (QStringList{"B-1", "PreviewThreshold_B-1"}));
    QCOMPARE(valuesOf(m_formulas->thresholdPreviewGraph), QStringLiteral("0 6 0"));
    // The preview is no edit: the history is paused while it is made.
    QCOMPARE(m_copies->copies, 1);
    QCOMPARE(m_copies->copiesWhilePaused, 1);
    QCOMPARE(m_chart->undo->pauseLevel(), 0);
    QVERIFY(m_host->notes.isEmpty());

    // The accepted result starts from the original values, not from the preview before: 2 and 4
    // become 20 and 40, and 6 stays. The preview curve is gone by then.
    dialog->setTextValue(QStringLiteral("<, 5, *, 10"));
    dialog->done(QDialog::Accepted);
    QCOMPARE(names(), (QStringList{"B-1", "Threshold_B-1"}));
    QCOMPARE(valuesOf(m_chart->curves->find(QStringLiteral("Threshold_B-1"))),
             QStringLiteral("20 6 40"));
    // The note has no paused mark, so accepting is recorded as an ordinary edit.
    QCOMPARE(m_host->notes, QStringList{"threshold selected graphs"});
    QVERIFY(!m_formulas->thresholdPreviewGraph);
    // Closed, the dialog previews no more.
    dialog->setTextValue(QStringLiteral("<, 5, *, 2"));
    QCOMPARE(names().size(), 2);
}

void TestCurveFormulas::thresholdKeepsTheGroupApart()
{
    QCPGraph* grouped = curve(QStringLiteral("B-1"), {2, 6});
    curve(QStringLiteral("C-1"), {1, 1}, false);
    m_chart->curves->setGroupId(grouped, 3);
    m_host->typed = QStringLiteral(">, 3, =, 3");

    // An empty argument makes the formulas ask the host, which answers with the typed text. Values
    // above 3 are set to 3, so 2 6 becomes 2 3.
    m_formulas->applyThreshold(QString());

    QCPGraph* result = m_chart->curves->find(QStringLiteral("Threshold_B-1"));
    QVERIFY(result);
    QCOMPARE(valuesOf(result), QStringLiteral("2 3"));
    // The result of a grouped curve gets a group of its own, 3 + 100 = 103, and does not join the
    // source's group. The unselected C-1 yields no result.
    QCOMPARE(m_chart->curves->groupId(result), 103);
    QCOMPARE(names(), (QStringList{"B-1", "C-1", "Threshold_B-1"}));
}

// The spelling in the curve names and messages is compared literally, so the expected texts must
// match the ones the formulas produce letter for letter.
void TestCurveFormulas::divide_data()
{
    QTest::addColumn<QVector<double>>("second");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("warning");
    QTest::newRow("two of one count")
        << QVector<double>{1, 4} << QStringList{"A-1", "B-1", "devide_A-1", "devide_B-1"} << "";
    QTest::newRow("counts differ") << QVector<double>{1, 4, 5} << QStringList{"A-1", "B-1"}
                                   << "Oops! Data counts of selected graphs shoud be the same.";
}

void TestCurveFormulas::divide()
{
    QFETCH(QVector<double>, second);
    QFETCH(QStringList, names);
    QFETCH(QString, warning);
    curve(QStringLiteral("A-1"), {2, 8});
    curve(QStringLiteral("B-1"), second);

    m_formulas->divideSelected();

    // The fetched column is also called names and hides the member function, hence the this.
    QCOMPARE(this->names(), names);
    // The note is expected in both rows, so it is pushed even when the division is refused.
    QCOMPARE(m_host->notes, QStringList{"devide selected graphs"});
    // value(0) gives an empty string when there was no warning, which matches the empty column
    // without reading past the end of the list.
    QCOMPARE(m_host->warnings.value(0), warning);
    if (warning.isEmpty()) {
        // Each of the two curves is divided by the other, point by point: 2 / 1 and 8 / 4 give 2
        // 2, and the reverse gives 0.5 0.5.
        QCOMPARE(valuesOf(m_chart->curves->find(QStringLiteral("devide_A-1"))),
                 QStringLiteral("2 2"));
        QCOMPARE(valuesOf(m_chart->curves->find(QStringLiteral("devide_B-1"))),
                 QStringLiteral("0.5 0.5"));
    }
}

QTEST_MAIN(TestCurveFormulas)
#include "tst_curveformulas.moc"
