// Curve groups: one id per group key in the group table of the curve
// attributes (0 is no group), set by hand, by dash id, and for the two
// pieces of split curves.
#include "app/vorlixworkbench.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
// Grouping acts on the selection: setGroup gives the smallest free positive id to the selected
// graphs, deGroup gives them 0, and the wrappers first select the graphs they mean. Ids are stored
// under a key made from the curve name, not under the graph pointer, so the lookups by id walk the
// table and turn each key back into a graph. synchronizeGroupMap drops keys that no longer lead to
// a graph. Queries exist in two forms, one returning a heap list the caller must delete and one
// returning a value.
const QString kMirror = QStringLiteral("(mirror)");
} // namespace

QString VorlixWorkbench::groupMap_keyTransformer(QString graphName)
{
    return CurveAttributeStore::groupKey(graphName);
}

int VorlixWorkbench::getGroupId(QCPGraph* graph)
{
    return curveAttributes()->groupIdOf(graph);
}

void VorlixWorkbench::setGroupId(QCPGraph* graph, int Id)
{
    if (!graph)
        return;
    curveAttributes()->setGroupId(groupMap_keyTransformer(graph->name()), Id);
}

QCPGraph* VorlixWorkbench::findGraphFromGroupMapKey(QString groundMapKey)
{
    // The argument may be a plain curve name as well as a key, since it is transformed first.
    const QString key = groupMap_keyTransformer(groundMapKey);
    if (QCPGraph* graph = findGraph(key))
        return graph;
    // For key "A-1" the graph "A-1" wins and "(mirror)A-1" is tried only without it; the result is
    // nullptr if neither is on the chart.
    return findGraph(kMirror + key);
}

void VorlixWorkbench::setGroup()
{
    // The ids are read before any is written, so all selected graphs get the same one. With 0, 1,
    // 2 and 4 in the table the new id is 3. Ids held by the selected graphs themselves count as
    // taken.
    const QList<int> ids = curveAttributes()->groupTable().values();
    int id = 1;
    while (ids.contains(id))
        ++id;
    for (QCPGraph* graph : plotGraphs()) {
        if (!graph->selected())
            continue;
        setGroupId(graph, id);
        qCDebug(lcTrace) << "setGroup id:" << id << graph->name();
    }
}

void VorlixWorkbench::deGroup()
{
    for (QCPGraph* graph : plotGraphs())
        if (graph->selected())
            setGroupId(graph, 0);
    // The selection is gone afterwards; a caller that still needs it must save it first.
    deSelectAll();
}

void VorlixWorkbench::deGroupAll()
{
    for (QCPGraph* graph : plotGraphs())
        if (!isReferenceLine(graph->name()))
            setGroupId(graph, 0);
}

void VorlixWorkbench::setGraphsGrouped(QList<QCPGraph*> graphs, bool grouped)
{
    // setGroup and deGroup take no list, so the graphs are handed over as the selection. A graph
    // already selected outside the list would be treated with them.
    setGraphsSelected(graphs, true);
    if (grouped)
        setGroup();
    else
        deGroup();
    setGraphsSelected(graphs, false);
}

void VorlixWorkbench::Curves_L_Curves_R_setGroup()
{
    // Grouping works on the selection: the pieces of ungrouped curves, still
    // selected after the split, must not join a group of the others.
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : plotGraphs())
        if (graph->selected())
            selected.append(graph);
    setGraphsSelected(selected, false);

    // The map can hold several pieces under one key, so uniqueKeys visits each old group once; key
    // 0 holds pieces without a group.
    for (int key : splitGroupMap.uniqueKeys()) {
        if (key == 0)
            continue;
        const QList<QCPGraph*> left = splitGroupMap.values(key);
        QList<QCPGraph*> right;
        for (QCPGraph* piece : left) {
            QString name = piece->name();
            if (!name.contains(QLatin1Char('`')))
                continue;
            // The last character is the side letter: "A-1`L" becomes "A-1`" and its partner is
            // "A-1`R".
            name.chop(1);
            if (QCPGraph* partner = findGraph(name + QLatin1Char('R')))
                right.append(partner);
        }
        // Each call searches the table anew, after the previous one has stored its id, so the
        // right pieces do not simply reuse the number just given to the left.
        setGraphsGrouped(left, true);
        setGraphsGrouped(right, true);
    }
    setGraphsSelected(selected, true);
}

void VorlixWorkbench::autoGrouping_by_dashID(QString dash_ID)
{
    // Whatever was selected before would otherwise join this group.
    deSelectAll();
    for (QCPGraph* graph : plotGraphs())
        if (!isReferenceLine(graph->name()) && get_dash_ID(graph->name()) == dash_ID)
            setGraphSelectedFlag(graph, true);
    setGroup();
    deSelectAll();
}

void VorlixWorkbench::on_actionAuto_Grouping_triggered()
{
    if (userCharacter == cCustomer)
        return;
    snapshot_start(QStringLiteral("before auto Grouping"));
    QStringList dashIds;
    for (QCPGraph* graph : plotGraphs())
        if (!isReferenceLine(graph->name()))
            dashIds.append(get_dash_ID(graph->name()));
    // One pass per distinct id, or a later pass would move the same curves to another group
    // number. The sort is by text, so "10" is grouped before "2".
    dashIds.removeDuplicates();
    std::sort(dashIds.begin(), dashIds.end());
    for (const QString& id : dashIds)
        autoGrouping_by_dashID(id);
    snapshot_stop();
}

void VorlixWorkbench::setGroupAll()
{
    on_actionAuto_Grouping_triggered();
}

void VorlixWorkbench::synchronizeGroupMap()
{
    const QMap<QString, int>& groups = curveAttributes()->groupTable();
    // Stale keys are collected first, because removing entries during the walk could invalidate
    // the iterator.
    QStringList stale;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        if (!findGraphFromGroupMapKey(it.key()))
            stale.append(it.key());
    for (const QString& key : stale)
        curveAttributes()->removeGroupEntry(groupMap_keyTransformer(key));
}

QList<QCPGraph*>* VorlixWorkbench::getGroupedGraphs_byGroupId(int groupId)
{
    // The caller owns this list, which is never nullptr: a negative id warns and gives an empty
    // list, 0 gives an empty list silently.
    auto* graphs = new QList<QCPGraph*>;
    if (groupId < 0) {
        showMsg(QStringLiteral("VorlixWorkbench::getGroupedGraphs_byGroupId groupId < 0"),
                QStringLiteral("Warning"));
        return graphs;
    }
    if (groupId == 0)
        return graphs;
    const QMap<QString, int>& groups = curveAttributes()->groupTable();
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        if (it.value() == groupId)
            if (QCPGraph* graph = findGraphFromGroupMapKey(it.key()))
                graphs->append(graph);
    return graphs;
}

QList<QCPGraph*> VorlixWorkbench::getGroupedGraphs_byGroupId_obj(int groupId)
{
    const std::unique_ptr<QList<QCPGraph*>> found(getGroupedGraphs_byGroupId(groupId));
    QList<QCPGraph*> graphs;
    // Walking the plot again puts the members in plot order instead of key order and leaves out
    // reference lines.
    for (QCPGraph* graph : plotGraphs())
        if (!isReferenceLine(graph->name()) && found->contains(graph))
            graphs.append(graph);
    return graphs;
}

QList<QCPGraph*>* VorlixWorkbench::getGroupedGraphs(QCPGraph* graph)
{
    if (!graph)
        return nullptr;
    const int id = getGroupId(graph);
    if (id > 0)
        return getGroupedGraphs_byGroupId(id);
    // An ungrouped graph counts as a group of one, so only a null graph gives nullptr.
    return new QList<QCPGraph*>{graph};
}

QList<QCPGraph*> VorlixWorkbench::getGroupedGraphs_obj(QCPGraph* graph)
{
    if (!graph)
        return {};
    const int id = getGroupId(graph);
    if (id > 0)
        return getGroupedGraphs_byGroupId_obj(id);
    return {graph};
}

QList<QCPGraph*> VorlixWorkbench::getGroupedGraphs_byGroupList(QList<QCPGraph*> graphList)
{
    QList<QCPGraph*> graphs;
    for (QCPGraph* graph : graphList) {
        const std::unique_ptr<QList<QCPGraph*>> members(getGroupedGraphs(graph));
        if (!members)
            continue;
        // Two graphs of one group each bring the whole group; the check keeps each member once.
        for (QCPGraph* member : *members)
            if (!graphs.contains(member))
                graphs.append(member);
    }
    return graphs;
}

void VorlixWorkbench::on_actionSetting_triggered()
{
    if (!groupSettingWindow)
        groupSettingWindow = std::make_unique<QWidget>();
    if (!groupSettingWindow->layout()) {
        auto* box = new QGroupBox(
            QCoreApplication::translate("VorlixWorkbench", "Curve Group Setting"));
        auto* boxLayout = new QVBoxLayout(box);
        auto* label = new QLabel(QStringLiteral("curveName"));
        label->setFrameStyle(48);
        boxLayout->addWidget(label);
        auto* layout = new QVBoxLayout;
        layout->addWidget(box);
        // The layout makes the window the parent of the box, which is then deleted with it. Later
        // calls find the layout and only show the window.
        groupSettingWindow->setLayout(layout);
    }
    groupSettingWindow->show();
}

void VorlixWorkbench::printGroupMap(QMap<QCPGraph*, int> map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        qCDebug(lcTrace) << it.key() << (it.key() ? it.key()->name() : QString()) << it.value();
}
