// The undo history's slots, forwarded to the snapshot store and the undo
// service, and the history menu of the menu bar.
#include "app/vorlixworkbench.h"
#include "app/workbenchconstruction.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "files/snapshotkey.h"
#include "files/snapshotstore.h"
#include "platform/debugchannel.h"

// --- Recording ---

void WorkbenchConstruction::clearUndoHistory(VorlixWorkbench& w)
{
    w.z_stackClear();
    // The history is kept in every edition but the customer's, which has
    // neither the keys' effect nor the menu. Ctrl+Z and Ctrl+Y are wired with
    // the other keyboard shortcuts: a second shortcut on one key would make
    // the key ambiguous and fire neither.
    w.historyMenu = new QMenu(QStringLiteral("History"), &w);
    QObject::connect(w.historyMenu, &QMenu::aboutToShow, &w, &VorlixWorkbench::UndoRedo_Clicked);
    if (w.userCharacter != cCustomer)
        w.menuBar()->addMenu(w.historyMenu);
}

void VorlixWorkbench::z_stackPush(QString actionRecord)
{
    m_snapshots->push(actionRecord);
}

int VorlixWorkbench::snapshot_start(QString info)
{
    return m_snapshots->startCompound(info);
}

int VorlixWorkbench::snapshot(QString info)
{
    return m_snapshots->stamp(info);
}

void VorlixWorkbench::snapshot_stop()
{
    m_snapshots->stopCompound();
}

void VorlixWorkbench::setUndoPause(bool pause)
{
    m_snapshots->setPaused(pause);
}

void VorlixWorkbench::setUndoDisabled(bool disabled)
{
    undo.disabled = disabled;
}

// --- Moving through the history ---

void VorlixWorkbench::replotCurves(int stackPointer)
{
    m_snapshots->restoreAt(stackPointer);
}

void VorlixWorkbench::z_stackUndo()
{
    m_snapshots->undoStep();
}

void VorlixWorkbench::z_stackRedo()
{
    m_snapshots->redoStep();
}

int VorlixWorkbench::getNextStackPointer(QString op)
{
    return undo.history.step(op);
}

void VorlixWorkbench::set_z_stack_pointer(int stackPointer)
{
    undo.history.setPointerWithin(stackPointer);
}

int VorlixWorkbench::getStacCurrentkPointr()
{
    return undo.history.pointer();
}

int VorlixWorkbench::get_g_stack_count()
{
    return undo.history.count();
}

int VorlixWorkbench::get_undoStack_Size()
{
    return undo.history.count();
}

void VorlixWorkbench::z_stackClear()
{
    undo.history.clear();
}

// --- History menu and debug dump ---

void VorlixWorkbench::UndoRedo_Clicked()
{
    historyMenu->clear();
    for (const UndoService::MenuEntry& item : undo.menuEntries()) {
        QAction* entry = historyMenu->addAction(item.text);
        entry->setCheckable(true);
        entry->setData(item.index);
        entry->setChecked(item.current);
        connect(entry, &QAction::triggered, this, &VorlixWorkbench::stackElementTriggered);
    }
}

void VorlixWorkbench::stackElementTriggered()
{
    // The entry that was triggered, by mouse or keyboard alike.
    auto* entry = qobject_cast<QAction*>(sender());
    if (!entry || !historyMenu || !historyMenu->actions().contains(entry))
        return;
    const int index = entry->data().toInt();
    if (undo.history.setPointerWithin(index))
        replotCurves(index);
}

void VorlixWorkbench::z_stackState()
{
    qCDebug(lcTrace).noquote() << "== z_stack State == g_pointer: " +
                                      QString::number(undo.history.pointer());
    for (int i = 0; i < undo.history.count(); ++i) {
        QString line = QStringLiteral("|     ") + undo.actionTextAt(i) + QStringLiteral("     |");
        if (i == undo.history.pointer())
            line += QStringLiteral("  <--- g_pointer: ");
        qCDebug(lcTrace).noquote() << line;
    }
}

QString VorlixWorkbench::extract_z_stack_state_info(QString logInfo)
{
    return SnapshotKey::actionTextOf(logInfo);
}

// --- Rebuild ---

void VorlixWorkbench::clearCurves()
{
    m_snapshots->clearCurves();
}

void VorlixWorkbench::resetCurves(UndoSnapshot display)
{
    m_snapshots->rebuild(display);
}
