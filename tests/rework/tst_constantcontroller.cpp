/*
 * Operates the constant panel through its own widgets and compares the result label with
 * get_constant(). Typing goes through enter(), dragging through the slider's setValue(), and the
 * expected number is the committed input plus the slider position divided by the resolution. Each
 * test declares its host before the panel, so the host outlives the panel that was given its
 * address.
 */
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "rework/constantcontroller.h"
#include "support/fakereworkhost.h"

// The constant panel: input + slider / resolution, its reset, its signals
// and the orientations it accepts, on a host without a main window.
class TestConstantController : public QObject
{
    Q_OBJECT
private slots:
    void resolutionTen();
    void resolutionsOfTheSlider_data();
    void resolutionsOfTheSlider();
    void signalsOfTheValueAndTheFocus();
    void otherOrientationHasNoWidgets();

private:
    static void enter(ConstantController& panel, const QString& text)
    {
        panel.input()->setText(text);
        // setText() does not emit editingFinished, so the signal is sent by hand to commit the
        // text as the Enter key would.
        emit panel.input()->editingFinished();
    }
};

void TestConstantController::resolutionTen()
{
    FakeReworkHost host;
    ConstantController panel(&host, QStringLiteral("vertical"));
    QCOMPARE(panel.input()->text(), QStringLiteral("0.0"));
    QCOMPARE(panel.get_constant(), 0.0);
    QCOMPARE(panel.slider()->orientation(), Qt::Vertical);
    panel.set_resolution(10);
    panel.slider()->setValue(12);
    // Committing an input puts the slider back to 0. Otherwise the 12 set before would still count
    // and the label would read 3.7.
    enter(panel, QStringLiteral("2.5"));
    QCOMPARE(panel.slider()->value(), 0);
    QCOMPARE(panel.resultLabel()->text(), QStringLiteral("2.5"));
    // 2.5 + 30 / 10 = 5.5.
    panel.slider()->setValue(30);
    QCOMPARE(panel.resultLabel()->text(), QStringLiteral("5.5"));
    QCOMPARE(panel.get_constant(), 5.5);
    // The shown value becomes the base; the value does not change.
    panel.reset_toResultValue();
    QCOMPARE(panel.input()->text(), QStringLiteral("5.5"));
    QCOMPARE(panel.slider()->value(), 0);
    QCOMPARE(panel.get_constant(), 5.5);
}

// The input stays at 0 here, so the shown text is the slider position over the resolution: 500 /
// 100 = 5 and 1 / 100 = 0.01. With 0 refused, 7 / 1 stays 7.
void TestConstantController::resolutionsOfTheSlider_data()
{
    QTest::addColumn<double>("resolution");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole units") << 1.0 << -500 << "-500";
    QTest::newRow("hundredths") << 100.0 << 500 << "5";
    QTest::newRow("one hundredth") << 100.0 << 1 << "0.01";
    // A resolution of 0 is refused: the panel keeps 1.
    QTest::newRow("0 refused") << 0.0 << 7 << "7";
}

void TestConstantController::resolutionsOfTheSlider()
{
    QFETCH(double, resolution);
    QFETCH(int, slider);
    QFETCH(QString, shown);
    FakeReworkHost host;
    ConstantController panel(&host, QStringLiteral("horizon"));
    QCOMPARE(panel.slider()->orientation(), Qt::Horizontal);
    QCOMPARE(panel.slider()->minimum(), -500);
    QCOMPARE(panel.slider()->maximum(), 500);
    panel.set_resolution(resolution);
    panel.slider()->setValue(slider);
    QCOMPARE(panel.resultLabel()->text(), shown);
}

void TestConstantController::signalsOfTheValueAndTheFocus()
{
    FakeReworkHost host;
    ConstantController panel(&host, QStringLiteral("vertical"));
    // The signal has two overloads with one name, so qOverload has to pick the one to watch.
    // Setting the input must send both.
    QSignalSpy number(&panel, qOverload<double>(&ConstantController::resultValueChanged));
    QSignalSpy text(&panel, qOverload<QString>(&ConstantController::resultValueChanged));
    QSignalSpy focus(&panel, &ConstantController::gotFocus);
    panel.set_input_text(1.25);
    QCOMPARE(number.last().at(0).toDouble(), 1.25);
    QCOMPARE(text.last().at(0).toString(), QStringLiteral("1.25"));
    // Setting the text has its own effect on the cursor, so the count is taken afterwards and only
    // the increase is tested.
    const int focusBefore = focus.count();
    panel.input()->setCursorPosition(0);
    QVERIFY(focus.count() > focusBefore);
    emit panel.slider()->sliderPressed();
    QCOMPARE(focus.count(), focusBefore + 2);
    // Without the chain: the input alone changes.
    panel.set_input_text_withoutEditingFinished(9);
    QCOMPARE(panel.input()->text(), QStringLiteral("9"));
    QCOMPARE(panel.get_constant(), 1.25);
}

// An orientation the panel does not know leaves input and layout null. The setters must tolerate
// that, and the constant stays 0.
void TestConstantController::otherOrientationHasNoWidgets()
{
    FakeReworkHost host;
    ConstantController panel(&host, QStringLiteral("diagonal"));
    QVERIFY(!panel.input());
    QVERIFY(!panel.layout());
    panel.set_input_text(3);
    panel.reset_toResultValue();
    QCOMPARE(panel.get_constant(), 0.0);
}

QTEST_MAIN(TestConstantController)
#include "tst_constantcontroller.moc"
