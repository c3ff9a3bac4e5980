/*
 * Pins down the menus, actions and tool bars of the main window: order, names, texts, check states
 * and ownership. Most tests look at a bare QMainWindow filled by setupUi, which init() builds anew
 * before each test row and cleanup() takes down. Two tests need the behaviour of the running
 * window and get it from wb(), which creates a full TestWorkbench on first use. Objects are found
 * by object name, so a renamed action or menu fails here even when its text stays the same.
 */
#include <QTest>

#include "app/aboutpage.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
// A menu's entries: action object names, "-" for a separator, ">" + object
// name for a sub-menu.
QStringList entriesOf(const QWidget* menu)
{
    // The parameter is a plain QWidget because actions() belongs to that class; the menu bar can
    // thus be listed in the same way as a menu.
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // A separator is an action too, so it is sorted out first; otherwise it would be listed by
        // its object name. A sub-menu is written by its own name and not opened, so its entries
        // need a row of their own.
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << QLatin1Char('>') + action->menu()->objectName();
        else
            entries << action->objectName();
    }
    return entries;
}
} // namespace

class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    // The form is checked on a bare window, as setupUi leaves it; the main
    // window's constructor changes some entries afterwards.
    void init()
    {
        // The environment comes first because the windows are created inside it. Qt Test calls
        // init() before each data row, so a row cannot see changes made by an earlier one.
        m_env.reset(new TestEnvironment);
        m_form.reset(new QMainWindow);
        m_ui.reset(new Ui::VorlixWorkbench);
        m_ui->setupUi(m_form.get());
    }
    void cleanup()
    {
        // Reverse order of creation: the full window goes before the environment it was built in,
        // and the pointers in m_ui are dropped before the form that owns the widgets. Resetting
        // m_wb also makes the next wb() call build a new window.
        m_wb.reset();
        m_ui.reset();
        m_form.reset();
        m_env.reset();
    }

    void formProperties();
    void menuBarInOrder();
    void entriesInOrder_data();
    void entriesInOrder();
    void textsAsWritten_data();
    void textsAsWritten();
    void checkStates_data();
    void checkStates();
    void actionsCarryNoShortcutOrIcon();
    void ownership();
    void settingActionIsInNoMenu();
    void aboutEntryShowsAboutPage();
    void unconnectedEntryOnlyToggles();

private:
    QMainWindow* form() const { return m_form.get(); }
    Ui::VorlixWorkbench* ui() const { return m_ui.get(); }
    VorlixWorkbench* wb()
    {
        // Built on demand, so tests of the bare form do not pay for the full window. Later calls
        // within the same test return the same window, which keeps its state between them.
        if (!m_wb)
            m_wb.reset(new TestWorkbench);
        return m_wb->window;
    }
    // The search is recursive and yields null when no object of this type has the name, so callers
    // verify the pointer before they use it. It looks in the bare form, not in the window from
    // wb().
    template <typename T> T* child(const QString& name) const
    {
        return form()->findChild<T*>(name);
    }
    // Members are destroyed from the last to the first, so this order gives the same teardown as
    // cleanup() if a fixture is still alive at the end.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QMainWindow> m_form;
    std::unique_ptr<Ui::VorlixWorkbench> m_ui;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestMenus::formProperties()
{
    QCOMPARE(form()->objectName(), QStringLiteral("VorlixWorkbench"));
    // The starting height of 875 equals the minimum height, while the starting width of 1583
    // leaves room down to 1400.
    QCOMPARE(form()->minimumSize(), QSize(1400, 875));
    QCOMPARE(form()->size(), QSize(1583, 875));
    QCOMPARE(form()->windowTitle(), QStringLiteral("VorlixWorkbench"));
    QCOMPARE(form()->menuBar(), ui()->menuBar);
    QCOMPARE(form()->statusBar(), ui()->statusBar);
    QCOMPARE(ui()->menuBar->layoutDirection(), Qt::LeftToRight);
    // Right to left puts the first entry of this tool bar at its right end; the menu bar above
    // keeps the usual direction.
    QCOMPARE(ui()->mainToolBar->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(form()->toolBarArea(ui()->mainToolBar), Qt::TopToolBarArea);
    QCOMPARE(form()->toolBarArea(ui()->toolBar), Qt::TopToolBarArea);
    QCOMPARE(ui()->toolBar->windowTitle(), QStringLiteral("toolBar"));
    // The name pattern leaves out separators and the actions that stand for sub-menus.
    // actionSetting counts among the 132 although no menu holds it, so an action added to the form
    // changes this number wherever it is placed.
    QCOMPARE(form()->findChildren<QAction*>(QRegularExpression(QStringLiteral("^action"))).size(),
             132);
}

void TestMenus::menuBarInOrder()
{
    QStringList titles;
    for (QAction* action : ui()->menuBar->actions())
        titles << action->text();
    // Titles and object names are compared separately because either can change without the other.
    // A mnemonic would show up here as an ampersand in the text.
    QCOMPARE(titles,
             (QStringList{"File", "Axis", "Curve", "ReferenceLine", "Window", "Tool", "Help"}));
    QCOMPARE(entriesOf(ui()->menuBar),
             (QStringList{">menuFile", ">menuAxis", ">menuCurve", ">menuReferenceLine",
                          ">menuWindow", ">menuTool", ">menuHelp"}));
}

// The first column is the object name used for the lookup; the row title is just a label for the
// test log. The lists are compared whole, so an entry that is added, removed or moved in one of
// these menus needs its row changed too.
void TestMenus::entriesInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("File") << "menuFile"
                          << QStringList{"actionOpen",
                                         "actionSkip_Loading_RangeLabel",
                                         "actionDon_t_Load_ExcelLabel",
                                         ">menuLoad_Label_Option",
                                         "-",
                                         "actionSave",
                                         "actionSave_selected",
                                         "actionSave_Showed",
                                         "-",
                                         "actionSave_All_tslx",
                                         "actionSave_Selected_tslx",
                                         "actionSave_Showed_tsl",
                                         "-",
                                         ">menuExport",
                                         "-",
                                         ">menuBatch",
                                         "-",
                                         "actionClose"};
    // The File row shows this menu as a single entry starting with ">", so what it contains is
    // checked here.
    QTest::newRow("Load Label Option")
        << "menuLoad_Label_Option"
        << QStringList{"actionAlways_Ask", ">menuYes", "actionDo_Not_Load_Label"};
    // The separator at the end of the list belongs to the menu and is compared like any other
    // entry.
    QTest::newRow("Axis") << "menuAxis"
                          << QStringList{"actionX_axis_log_mode",
                                         "actionY_axis_log_mode",
                                         "actionY2_axis_log_mode",
                                         "actionY3_axis_log_mode",
                                         "actionAnti_Negtive_mode",
                                         "actionLegend",
                                         "-",
                                         ">menuX_Axis_Unit",
                                         ">menuY1_Axis_Unit",
                                         ">menuY2_Axis_Unit",
                                         ">menuY3_Axis_Unit",
                                         "-",
                                         "actionAuto_Range",
                                         "-",
                                         ">menuAxis_Size",
                                         ">menuAxis_Label",
                                         ">menuTick_Label",
                                         ">menuTicks",
                                         ">menuSub_Ticks",
                                         "-"};
    QTest::newRow("Curve") << "menuCurve" << QStringList{">menuSplit",    ">menuMerge_2",
                                                         ">menuRemove",   "-",
                                                         ">menuMoveMode", "-",
                                                         ">menuAuto_Set"};
    QTest::newRow("Merge") << "menuMerge_2"
                           << QStringList{"actionMerge_selected_2", "actionMerge_ALL_2", "-",
                                          "actionDiscard_Overlapped"};
    QTest::newRow("ReferenceLine starts with a separator")
        << "menuReferenceLine"
        << QStringList{"-", ">menuAdd", ">menuRemove_2", "-", ">menuExport_2"};
    QTest::newRow("Labels") << "menuLabels" << QStringList{"actionRemoveSelectedLabel",
                                                           "actionRemoveAllLabel",
                                                           "-",
                                                           ">menuAlign",
                                                           "-",
                                                           "actionExportLabel"};
    QTest::newRow("Help") << "menuHelp" << QStringList{">menuUser_Manual", "actionAbout"};
}

void TestMenus::entriesInOrder()
{
    QFETCH(QString, menu);
    QMenu* found = child<QMenu>(menu);
    // Stops the row when the menu is missing, before entriesOf() would follow a null pointer.
    QVERIFY(found);
    // QTEST fetches the expected list from the named column itself, which is why the test has no
    // QFETCH for it. The column type has to be the type that entriesOf() returns.
    QTEST(entriesOf(found), "entries");
}

// Texts are compared character by character, including spelling, blanks and dots, so a change of
// wording in the form needs the same change here. The object name does not have to resemble the
// text, as with actionClassify and "Y1, Y2".
void TestMenus::textsAsWritten_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    QTest::newRow("x unit menu, three blanks") << "menuX_Axis_Unit"
                                               << "X   Axis Unit";
    QTest::newRow("magnify x") << "actionCan_be_magnified_on_X"
                               << "Magify on X";
    QTest::newRow("magnify y") << "actionCan_be_magnified_on_Y"
                               << "Magify on Y";
    QTest::newRow("negative export") << "actionNegtive"
                                     << "Negtive";
    QTest::newRow("anti-negative") << "actionAnti_Negtive_mode"
                                   << "Anti-Negtive Mode";
    // This is the text on the bare form; code that changes it in the running window has no effect
    // on this row.
    QTest::newRow("control panel") << "actionControlPanel"
                                   << "Hide ControlPanel";
    QTest::newRow("about") << "actionAbout"
                           << "About...";
    // The expected letter is U+00C5. The separate angstrom sign U+212B looks the same but would
    // not compare equal. fromUtf8() relies on the compiler storing the literal as UTF-8.
    QTest::newRow("angstrom") << "actionX_Unit_Angstrom" << QString::fromUtf8("\u00C5");
    // The key is part of the text alone: actionsCarryNoShortcutOrIcon() requires the action's
    // shortcut to be empty.
    QTest::newRow("auto range") << "actionAuto_Range"
                                << "Auto Range (F5)";
    QTest::newRow("load unit") << "actionSkip_Loading_RangeLabel"
                               << "Load Unit";
    QTest::newRow("don't load") << "actionDon_t_Load_ExcelLabel"
                                << "Don't Load Label";
    QTest::newRow("save showed tsl") << "actionSave_Showed_tsl"
                                     << "Save Showed Only";
    QTest::newRow("save all tsl") << "actionSave_All_tslx"
                                  << "Save All(.tsl)";
    QTest::newRow("y1 fraction") << "actionY1_Unit_Fr_atom"
                                 << "fr(atom fr)";
    QTest::newRow("classify") << "actionClassify"
                              << "Y1, Y2";
    QTest::newRow("data analysis") << "actionCurve_Info_Label"
                                   << "Data Analysis";
    QTest::newRow("decay length") << "actionSlope_Marker"
                                  << "Decay Length";
    QTest::newRow("merge all") << "actionMerge_ALL_2"
                               << "ALL";
    QTest::newRow("to tsl") << "actionTo_TSL"
                            << "To .tsl";
    QTest::newRow("traditional") << "actionChineseManual_Traditional"
                                 << "Chinese(Traditional)";
    QTest::newRow("setting") << "actionSetting"
                             << "Setting";
    QTest::newRow("reference export menu") << "menuExport_2"
                                           << "Export";
    QTest::newRow("remove menu 2") << "menuRemove_2"
                                   << "Remove";
}

void TestMenus::textsAsWritten()
{
    QFETCH(QString, object);
    QFETCH(QString, text);
    // Menus carry a title and actions a text, so the prefix of the object name decides which class
    // to look for. A row for a menu therefore needs a name that starts with "menu".
    if (object.startsWith(QLatin1String("menu"))) {
        QMenu* menu = child<QMenu>(object);
        QVERIFY(menu);
        QCOMPARE(menu->title(), text);
    } else {
        QAction* action = child<QAction>(object);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
    }
}

// These are the states as the form sets them, before any window code runs. A row gives checkable
// and checked separately because an action can be checkable and still start unchecked.
void TestMenus::checkStates_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::newRow("load unit") << "actionSkip_Loading_RangeLabel" << true << true;
    QTest::newRow("don't load label") << "actionDon_t_Load_ExcelLabel" << true << true;
    QTest::newRow("legend") << "actionLegend" << true << true;
    // None of these options is preset by the form.
    for (const char* option : {"actionAlways_Ask", "actionUpper_0_75", "actionMedium_0_5",
                               "actionLow_0_25", "actionDo_Not_Load_Label"})
        QTest::newRow(option) << option << true << false;
    // The unit entries are plain commands here and show no check mark.
    for (const char* unit :
         {"actionX_Unit_Angstrom", "actionX_Unit_Nanometer", "actionX_Unit_Micron"})
        QTest::newRow(unit) << unit << false << false;
    // Four groups times four axes give sixteen rows; "X" with "Axis_Label" becomes
    // "actionX_Axis_Label". All of them start checked.
    for (const char* group : {"Axis_Label", "Tick_Label", "Axis_Ticks", "Axis_SubTicks"}) {
        for (const char* axis : {"X", "Y", "Y2", "Y3"}) {
            const QByteArray name = QByteArray("action") + axis + '_' + group;
            QTest::newRow(name.constData()) << QString::fromLatin1(name) << true << true;
        }
    }
    // The entries for all axes start checked as well, in agreement with the sixteen single ones
    // above.
    for (const char* all : {"actionAll_Axis_Label", "actionAll_Tick_Label", "actionAll_Axis_Ticks",
                            "actionAll_SubTicks"})
        QTest::newRow(all) << all << true << true;
    for (const char* mode :
         {"actionCan_be_shifted_on_X", "actionCan_be_shifted_on_Y", "actionCan_be_magnified_on_X",
          "actionCan_be_magnified_on_Y", "actionY3_axis_log_mode", "actionDarkTheme",
          "actionFullScreen", "actionDiscard_Overlapped", "actionAP_Checker_Show_Hide"})
        QTest::newRow(mode) << mode << true << false;
    // An action that is not checkable reports isChecked() as false, so false is the one possible
    // value in the last column.
    QTest::newRow("open") << "actionOpen" << false << false;
    QTest::newRow("setting") << "actionSetting" << false << false;
}

void TestMenus::checkStates()
{
    QFETCH(QString, action);
    QAction* found = child<QAction>(action);
    // The message names the object, since a row title such as "load unit" does not tell which
    // action was looked for.
    QVERIFY2(found, qPrintable(action));
    QTEST(found->isCheckable(), "checkable");
    QTEST(found->isChecked(), "checked");
}

void TestMenus::actionsCarryNoShortcutOrIcon()
{
    // Uses the same name pattern as the count in formProperties(), so actionSetting is covered
    // although it is in no menu. The messages name the action because the loop runs within a
    // single test row.
    for (QAction* action :
         form()->findChildren<QAction*>(QRegularExpression(QStringLiteral("^action")))) {
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
        QVERIFY2(action->icon().isNull(), qPrintable(action->objectName()));
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    }
}

// Actions belong to the form and are merely shown by the menus, so deleting a menu leaves its
// actions alive. Menus belong to the place they hang from: the menu bar for the top level, the
// enclosing menu for a nested one.
void TestMenus::ownership()
{
    for (QAction* action :
         form()->findChildren<QAction*>(QRegularExpression(QStringLiteral("^action"))))
        QCOMPARE(action->parent(), form());
    for (QAction* top : ui()->menuBar->actions())
        QCOMPARE(top->menu()->parent(), ui()->menuBar);
    QCOMPARE(ui()->menuYes->parent(), ui()->menuLoad_Label_Option);
    QCOMPARE(ui()->menuAlign->parent(), ui()->menuLabels);
    QCOMPARE(ui()->menuUser_Manual->parent(), ui()->menuHelp);
}

void TestMenus::settingActionIsInNoMenu()
{
    QVERIFY(ui()->actionSetting);
    // associatedWidgets() lists menus and tool bars alike, so an empty list means that no tool bar
    // shows the action either.
    QVERIFY(ui()->actionSetting->associatedWidgets().isEmpty());
}

void TestMenus::aboutEntryShowsAboutPage()
{
    // The first wb() call builds the full window, so this also shows that starting up does not
    // open the page.
    QVERIFY(!wb()->aboutPage->isVisible());
    // trigger() runs directly connected slots before it returns, so the page can be checked at
    // once without an event loop.
    wb()->ui->actionAbout->trigger();
    QVERIFY(wb()->aboutPage->isVisible());
    // The menu entry does not count as the first-start showing.
    QVERIFY(!wb()->isAboutPageHasShown());
    // The page is closed so that it is not left open when cleanup() destroys the window.
    wb()->aboutPage->close();
}

void TestMenus::unconnectedEntryOnlyToggles()
{
    QAction* loadUnit = wb()->ui->actionSkip_Loading_RangeLabel;
    loadUnit->trigger();
    // The entry starts checked, so one trigger has to leave it unchecked.
    QVERIFY(!loadUnit->isChecked());
    wb()->ui->actionTOF_SIMS->trigger();
    // The scripted prompter records the prompts asked for, so an empty list shows that neither
    // trigger led to a question. m_wb can be used directly here because wb() has filled it above.
    QCOMPARE(m_wb->prompter->calls.size(), 0);
}

// QTEST_MAIN supplies main() with an application object, which widgets need before they can be
// created.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
