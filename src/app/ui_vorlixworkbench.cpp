/*
 * Builds the form in a fixed order: actions, central area, menus that place those actions, texts,
 * and finally the slot connections, once the objects exist.
 */
#include "app/ui_vorlixworkbench.h"

#include "platform/slotsbyname.h"

namespace Ui {

void VorlixWorkbench::setupUi(QMainWindow* window)
{
    // A name the caller has already set is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VorlixWorkbench"));
    window->setEnabled(true);
    window->resize(1583, 875);
    window->setMinimumSize(1400, 875);
    setupActions(window);
    setupCentral(window);
    setupMenus(window);
    retranslateUi(window);
    connectSlotsByName(window);
}

void VorlixWorkbench::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(QStringLiteral("VorlixWorkbench"));
    retranslatePanel(window);
    retranslateMenus(window);
}

} // namespace Ui
