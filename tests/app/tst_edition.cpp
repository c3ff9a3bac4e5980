/*
 * Checks how the main window differs between editions: which menu entries are visible, which
 * sub-menus are taken out, and how the control panel is laid out. The tests build a window for the
 * edition under test and read its widgets through the generated ui object. Some build a second
 * window of another edition as a baseline, so that a difference is measured and not assumed. One
 * environment serves the whole run and must exist before the first window and outlast the last
 * one. The panel's real geometry is checked in a window that is actually shown; the other tests
 * work on windows that are not.
 */
#include <QTest>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "labels/labelmanager.h"
#include "plot/tessalineplot.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

class TestEdition : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test and cleanupTestCase once after the last, so the
    // tests share what the environment sets up.
    void initTestCase() { m_env.reset(new TestEnvironment); }
    void cleanupTestCase() { m_env.reset(); }

    void entryVisibility_data();
    void entryVisibility();
    void customerTakesSubMenusOut();
    void panel_data();
    void panel();
    void panelRowsAreWhole_data();
    void panelRowsAreWhole();

private:
    // The windows are locals of the test functions, so they are gone before cleanupTestCase
    // releases this.
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {
// An action, or the entry of a menu in its parent menu.
QAction* entry(VorlixWorkbench* wb, const QString& name)
{
    // Menus are tried first because showing or hiding a sub-menu's entry works on its menuAction,
    // not on the QMenu widget. If neither a menu nor an action has the name, the result is null.
    if (auto* menu = wb->findChild<QMenu*>(name))
        return menu->menuAction();
    return wb->findChild<QAction*>(name);
}
} // namespace

void TestEdition::entryVisibility_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // Shared by the manager and engineer rows. Entries that depend on the edition or the build
    // type are added to one list or the other in the rows below.
    const QStringList internalShown = {
        "actionSkip_Loading_RangeLabel", "menuLoad_Label_Option",  "actionSave",
        "actionSave_selected",           "actionSave_Showed",      "actionSave_All_tslx",
        "actionSave_Selected_tslx",      "actionData_to_Excel",    "actionTo_Png",
        "actionCurve_Info_Label",        "actionThickness_Marker", "actionDose_Analysis_2",
        "actionJunction_Depth"};
    const QStringList internalHidden = {"actionDon_t_Load_ExcelLabel",
                                        "actionSave_Showed_tsl",
                                        "actionTOF_SIMS",
                                        "actionOffset_Manager",
                                        "actionFile_Element_List",
                                        "actionMirror_Element_List",
                                        "actionSlope_Marker",
                                        "actionChineseManual_Simplified",
                                        "actionChineseManual_Traditional"};
    const QString json = QStringLiteral("actionData_to_Json");
    const QString editable = QStringLiteral("actionEditable_Text");
    // Internal builds show the JSON save (and, for managers, the editable text) only in
    // development builds.
    QTest::newRow("manager") << int(cManager)
                             << internalShown +
                                    (isReleaseBuild ? QStringList() : QStringList{json, editable})
                             << internalHidden +
                                    (isReleaseBuild ? QStringList{json, editable} : QStringList());
    // For engineers the editable text is hidden in both build types; just the JSON save changes
    // sides.
    QTest::newRow("engineer") << int(cEngineer)
                              << internalShown +
                                     (isReleaseBuild ? QStringList() : QStringList{json})
                              << internalHidden + QStringList{editable} +
                                     (isReleaseBuild ? QStringList{json} : QStringList());
    // This row has no build switch: customers get the same entries in release and development
    // builds.
    QTest::newRow("customer") << int(cCustomer)
                              << QStringList{"actionTOF_SIMS_AnalysisWindow", "actionSave_All_tslx",
                                             "actionSave_Selected_tslx", "actionSave_Showed_tsl",
                                             "actionData_to_Excel",
                                             // Left as the form made them.
                                             "actionOffset_Manager", "actionFile_Element_List",
                                             "actionEditable_Text"}
                              << QStringList{"actionSkip_Loading_RangeLabel",
                                             "actionDon_t_Load_ExcelLabel",
                                             "menuLoad_Label_Option",
                                             "menuBatch",
                                             "actionData_to_Json",
                                             "actionAuto_Grouping",
                                             "actionDarkTheme",
                                             "actionNormal",
                                             "actionNegtive",
                                             "actionFour_Yuan",
                                             "actionAuto_Process_Helper_2",
                                             "actionUpload_Data",
                                             "actionQuantitative_Analysis",
                                             "actionFour_Yuan_Analysis",
                                             "actionPcor_Vcsel_Analysis",
                                             "actionVcsel_Al_Concentration",
                                             "actionVcsel_Al_Depth",
                                             "actionRSF_Quantification",
                                             "actionElement_Conc_xAxis",
                                             "actionElement_Conc_yAxis",
                                             "actionSave",
                                             "actionSave_selected",
                                             "actionSave_Showed",
                                             "actionAP_Checker_Show_Hide",
                                             "actionTOF_SIMS",
                                             "actionTo_Png"};
}

void TestEdition::entryVisibility()
{
    QFETCH(int, edition);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // The braces matter: with parentheses the line would declare a function taking a UserCharacter
    // named edition instead of creating a window.
    TestWorkbench wb{UserCharacter(edition)};
    QCOMPARE(wb->ui->customPlot->userCharacter(), edition);
    for (const QString& name : shown) {
        QAction* action = entry(wb.window, name);
        // A null check comes first, so a renamed or missing entry fails with its name instead of
        // crashing on the next line. isVisible on an action is its own setting and works without
        // showing the window.
        QVERIFY2(action, qPrintable(name));
        QVERIFY2(action->isVisible(), qPrintable(name + " should be shown"));
    }
    for (const QString& name : hidden) {
        QAction* action = entry(wb.window, name);
        QVERIFY2(action, qPrintable(name));
        QVERIFY2(!action->isVisible(), qPrintable(name + " should be hidden"));
    }
    QVERIFY(wb->labelManager);
    // Being a child of the window, the label manager is deleted along with it.
    QVERIFY(wb->labelManager->parent() == wb.window);
}

void TestEdition::customerTakesSubMenusOut()
{
    TestWorkbench customer(cCustomer);
    // The engineer window guards the check. For a misspelt name entry() would return null, and the
    // customer check would pass without proving anything, but the engineer check would fail.
    TestWorkbench engineer(cEngineer);
    for (const char* name : {"menuSplit", "menuMerge_2", "menuMoveMode"}) {
        QVERIFY(!customer->ui->menuCurve->actions().contains(entry(customer.window, name)));
        QVERIFY(engineer->ui->menuCurve->actions().contains(entry(engineer.window, name)));
    }
    QVERIFY(!customer->ui->menuReferenceLine->actions().contains(
        customer->ui->menuExport_2->menuAction()));
    QVERIFY(engineer->ui->menuReferenceLine->actions().contains(
        engineer->ui->menuExport_2->menuAction()));
    // The actions of the removed sub-menus are still there for keys and slots.
    QVERIFY(!customer->ui->menuSplit->actions().isEmpty());
    // Checked and out of the user's reach.
    QVERIFY(customer->ui->actionSkip_Loading_RangeLabel->isChecked());
    QVERIFY(!customer->ui->actionSkip_Loading_RangeLabel->isVisible());
}

void TestEdition::panel_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<QString>("y1Label");
    QTest::newRow("manager") << int(cManager) << false
                             << "Y1 Axis in LOG mode Concentration (atoms/cm3)";
    QTest::newRow("engineer") << int(cEngineer) << false
                              << "Y1 Axis in LOG mode Concentration (atoms/cm3)";
    // The label is left empty because the customer branch compares with the form's own label
    // instead.
    QTest::newRow("customer") << int(cCustomer) << true << QString();
}

void TestEdition::panel()
{
    QFETCH(int, edition);
    QFETCH(bool, customer);
    QFETCH(QString, y1Label);
    // An untouched reference: the layout count and the customer's axis label are compared with
    // this developer window, so the test needs no change when the form itself changes.
    TestWorkbench form(cDeveloper);
    TestWorkbench wb{UserCharacter(edition)};
    Ui::VorlixWorkbench* ui = wb->ui;
    // 210, or what the box's rows need when that is more.
    const auto cap = [](const QWidget* box) {
        // A box that needs 180 is capped at 210 and one that needs 250 at 250, so the cap doesn't
        // cut off a row when fonts are larger.
        return std::max(210, box->minimumSizeHint().height());
    };
    QCOMPARE(ui->groupBox_Axis_range->maximumHeight(), cap(ui->groupBox_Axis_range));
    QCOMPARE(ui->groupBox_curve_info->maximumHeight(), cap(ui->groupBox_curve_info));
    // isHidden tells whether the widget itself was hidden. isVisible would be false throughout,
    // since this window isn't shown.
    QCOMPARE(ui->groupBox_curve_section->isHidden(), customer);
    QCOMPARE(ui->groupBox_math_operation->isHidden(), customer);
    // The customer's math box is hidden, so its cap isn't checked.
    if (!customer)
        QCOMPARE(ui->groupBox_math_operation->maximumHeight(), cap(ui->groupBox_math_operation));
    QCOMPARE(ui->checkBox_avgBoundaryLines->isHidden(), customer);
    QCOMPARE(ui->lineEdit_curveAvgValue->isHidden(), customer);
    QCOMPARE(ui->lineEdit_curve_MinMax->isHidden(), customer);
    // The other way round from the lines above: the file name and its label are for customers.
    QCOMPARE(ui->lineEdit_file_name->isHidden(), !customer);
    QCOMPARE(ui->label_File->isHidden(), !customer);
    // The customer's layout holds one item more than the reference.
    QCOMPARE(ui->horizontalLayout->count(),
             form->ui->horizontalLayout->count() + (customer ? 1 : 0));
    // 240, or the boxes' height and 8 rows below them when that is more.
    QCOMPARE(wb->controlPanelHeight, std::max(240, ui->layoutWidget1->geometry().bottom() + 9));
    QCOMPARE(wb->chartBottomGap, -5);
    if (!customer) {
        QCOMPARE(ui->customPlot->yAxis->label(), y1Label);
        QCOMPARE(ui->customPlot->yAxis2->label(),
                 QStringLiteral("Y2 Axis in LOG mode Intensity (c/s)"));
    } else {
        QCOMPARE(ui->customPlot->yAxis->label(), form->ui->customPlot->yAxis->label());
    }
}

void TestEdition::panelRowsAreWhole_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("maximized");
    // Four editions in two window sizes make eight rows, named by the edition's number.
    for (int edition : {int(cManager), int(cEngineer), int(cCustomer), int(cDeveloper)}) {
        const QByteArray name = QByteArray::number(edition);
        QTest::newRow((name + " default size").constData()) << edition << false;
        QTest::newRow((name + " maximised").constData()) << edition << true;
    }
}

// Every box of the control panel shows its last row whole, inside the
// window, and the chart ends where the panel's boxes begin.
void TestEdition::panelRowsAreWhole()
{
    QFETCH(int, edition);
    QFETCH(bool, maximized);
    TestWorkbench wb{UserCharacter(edition)};
    Ui::VorlixWorkbench* ui = wb->ui;
    if (maximized)
        wb->showMaximized();
    else
        wb->show();
    // Layouts settle their final sizes when the window is shown, so geometry read before this
    // point could still be that of the form.
    QVERIFY(QTest::qWaitForWindowExposed(wb.window));
    QWidget* central = ui->centralWidget;
    // Starts at the lower edge and is pulled up to the top of the highest visible box. Boxes
    // hidden for the edition are skipped, as their geometry says nothing about the panel.
    int boxesTop = central->height();
    for (QGroupBox* box : {ui->groupBox_curve_info, ui->groupBox_Axis_range,
                           ui->groupBox_curve_section, ui->groupBox_math_operation}) {
        if (!box->isVisible())
            continue;
        // A box lower than its minimum size hint would cut off its last row.
        QVERIFY2(box->height() >= box->minimumSizeHint().height(),
                 qPrintable(box->objectName() + QStringLiteral(" %1 < %2")
                                                    .arg(box->height())
                                                    .arg(box->minimumSizeHint().height())));
        // The position is mapped because a box's own geometry is relative to its direct parent,
        // which need not be the central widget. bottom() is inclusive, so in a widget 600 high the
        // last allowed value is 599.
        const QRect inCentral(box->mapTo(central, QPoint(0, 0)), box->size());
        QVERIFY2(inCentral.bottom() < central->height(),
                 qPrintable(box->objectName() + QStringLiteral(" ends at %1 of %2")
                                                    .arg(inCentral.bottom())
                                                    .arg(central->height())));
        boxesTop = std::min(boxesTop, inCentral.top());
    }
    // The 5 pixels of slack match the chartBottomGap of -5 checked in panel(), which lets the
    // chart reach slightly past the top of the boxes.
    QVERIFY(ui->customPlot->geometry().bottom() <= boxesTop + 5);
}

QTEST_MAIN(TestEdition)
#include "tst_edition.moc"
