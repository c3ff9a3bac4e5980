/*
 * Looks up, names, groups, copies and protects the curves of a plot. The plot holds the graphs
 * themselves, so lookups walk it afresh and set the working copies aside. Group ids and protection
 * flags live in the attribute store; a group id is written under a key made from the curve's name,
 * so it belongs to the name rather than to the graph object. Several group edits take the
 * selection flags as their input and change them on the way. Dialogs, warnings, redraws and undo
 * snapshots go through the host, with the snapshot taken before the edit it covers.
 */
#include "chart/curvestore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "chart/curveattributestore.h"
#include "chart/curvestorehost.h"
#include "chart/uniquecurvenames.h"
#include "files/undorecordinghold.h"
#include "files/undoservice.h"
#include "interaction/referencelineset.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {
// "A-B-II" gives "A"; a name without a dash gives the whole name.
QString firstDashPart(const QString& name)
{
    return name.section(QLatin1Char('-'), 0, 0);
}

// "A-B-II" gives "II", "A-" gives an empty string, and a name without a dash is its own last part.
QString lastDashPart(const QString& name)
{
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? name : name.mid(dash + 1);
}

// A mirrored curve is found under its source's group key with this prefix.
const QString kMirroredCurvePrefix = QStringLiteral("(mirror)");
} // namespace

CurveStore::CurveStore(TessalinePlot* plot, CurveAttributeStore* attributes,
                       const ReferenceLineSet* lines, UndoService* undo,
                       std::unique_ptr<CurveStoreHost> host)
    : m_plot(plot), m_attributes(attributes), m_lines(lines), m_undo(undo), m_host(std::move(host))
{
}

// Defined here because deleting the host through its unique_ptr needs the complete CurveStoreHost
// type.
CurveStore::~CurveStore() = default;

bool CurveStore::isReferenceLine(const QString& name) const
{
    return m_lines->isReferenceLine(name);
}

// --- Registry and lookup ---

QList<QCPGraph*> CurveStore::graphs() const
{
    return curveGraphs(m_plot);
}

QCPGraph* CurveStore::find(const QString& name) const
{
    // The first curve of that name in plot order, as graphs() lists them:
    // the names are compared first, and the working copies set aside only
    // on a match (a calculation looks up several curves per row).
    const int count = m_plot ? m_plot->graphCount() : 0;
    // Built at the first name match and reused for later ones, so a search without a match never
    // pays for it.
    std::optional<WorkingCopySet> copies;
    for (int i = 0; i < count; ++i) {
        QCPGraph* graph = m_plot->graph(i);
        if (!isNamed(graph, name))
            continue;
        if (!copies)
            copies.emplace(m_plot);
        // A working copy can carry the name of its source, so a match that is a copy does not end
        // the search.
        if (!copies->contains(graph))
            return graph;
    }
    return nullptr;
}

// Compares addresses without reading through the given pointer, so it can be asked about a graph
// that may already be gone; the answer is then null, unless a new graph has taken that address.
QCPGraph* CurveStore::find(QCPGraph* graph) const
{
    if (!graph)
        return nullptr;
    return graphs().contains(graph) ? graph : nullptr;
}

// The index counts within graphs(), which leaves out working copies, so it can differ from the
// index that m_plot->graph() takes.
int CurveStore::indexOf(const QString& name) const
{
    const QList<QCPGraph*> all = graphs();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->name() == name)
            return i;
    return -1;
}

QCPGraph* CurveStore::addGraph()
{
    return m_plot->addGraph();
}

QCPGraph* CurveStore::createEmptyGraph()
{
    qCDebug(lcTrace) << "QCPGraph* VorlixWorkbench::createEmptyGraph(){ START";
    return addGraph();
}

// The mark makes the lookups pass over the graph, even when it bears the name of a curve on the
// chart.
QCPGraph* CurveStore::addWorkingCopyGraph()
{
    QCPGraph* graph = addGraph();
    markWorkingCopy(graph);
    return graph;
}

// Null and graphs that are not on this plot are ignored. After a removal the pointer is dangling,
// so callers must drop their own copies of it.
void CurveStore::deleteGraph(QCPGraph* graph)
{
    if (!graph || !m_plot->hasPlottable(graph))
        return;
    // The graph's record goes with it. The group entry is keyed by the name,
    // which other graphs (a clone, a working copy) may share, so it stays.
    m_plot->removeGraph(graph);
}

void CurveStore::removeGraph(QCPGraph* graph)
{
    if (!graph) {
        qCDebug(lcTrace) << "removeGraphFromCustomPlot failed: graph is nullptr";
        return;
    }
    // The name is read here, before deleteGraph() tests whether the plot has the graph, so a
    // pointer other than null must still be alive.
    qCDebug(lcTrace) << "void VorlixWorkbench::removeGraphFromCustomPlot(QCPGraph* graph){"
                     << graph->name();
    deleteGraph(graph);
}

// --- Names ---

QString CurveStore::uniqueName(const QString& name) const
{
    // The names already taken include those of the reference lines, since names() does not filter
    // them out.
    return UniqueCurveNames(names()).take(name);
}

QStringList CurveStore::names() const
{
    QStringList result;
    for (QCPGraph* graph : graphs())
        result.append(graph->name());
    return result;
}

QString CurveStore::upperCaseDashParts(const QString& name)
{
    // "a-b-ii" becomes "a-B-II". Splitting an empty name still gives one empty part, so first() is
    // valid.
    const QStringList parts = name.split(QLatin1Char('-'));
    QString result = parts.first();
    for (int i = 1; i < parts.size(); ++i)
        result += QLatin1Char('-') + parts[i].toUpper();
    return result;
}

QString CurveStore::curveBase(const QString& name)
{
    return firstDashPart(name);
}

QString CurveStore::curveId(const QString& name)
{
    return lastDashPart(name);
}

QString CurveStore::dashName(const QString& name) const
{
    // The result for a reference line is a message, not a part of its name. Code that compares
    // parts has to sort these lines out first, as groupByDashId() and autoGroup() do.
    if (isReferenceLine(name))
        return QStringLiteral("reference line cannot get dash_Name");
    return firstDashPart(name);
}

QString CurveStore::dashId(const QString& name) const
{
    if (isReferenceLine(name))
        return QStringLiteral("reference line cannot get dash_ID");
    return lastDashPart(name);
}

int CurveStore::maxCurveId() const
{
    // The floor is 1: "A-3" and "B-x" give 3, while "B-x" alone gives 1.
    int maxId = 1;
    for (const QString& name : legendNames()) {
        const int id = lastDashPart(name).toInt(); // not an integer: 0
        maxId = std::max(maxId, id);
    }
    return maxId;
}

// --- The legend's curves ---

QStringList CurveStore::legendNames() const
{
    // The list opens with an empty entry, so it is never empty and is one longer than the number
    // of curves. Use legendCount() for the count.
    QStringList result{QString()};
    for (QCPGraph* graph : graphs())
        if (!m_lines->isReferenceLineGraph(graph))
            result.append(graph->name());
    return result;
}

bool CurveStore::isInLegend(const QString& name) const
{
    // An empty name counts as present, because of the empty first entry of legendNames().
    return legendNames().contains(name);
}

bool CurveStore::isGraphInLegend(QCPGraph* graph) const
{
    if (!graph)
        return false;
    // The test goes by name: a working copy passes as well while a curve of the same name is on
    // the chart.
    const QString name = graph->name();
    return !isReferenceLine(name) && find(name) != nullptr;
}

QCPGraph* CurveStore::legendFirstGraph() const
{
    for (QCPGraph* graph : graphs())
        if (!isReferenceLine(graph->name()))
            return graph;
    return nullptr;
}

int CurveStore::legendCount() const
{
    // Called for every curve list, with thousands of lines on the chart:
    // no list is built, and only curves are looked up as working copies.
    int count = 0;
    // One set serves the whole walk; building it anew for each graph would repeat the work.
    const WorkingCopySet copies(m_plot);
    for (int i = 0, n = m_plot->graphCount(); i < n; ++i) {
        const QCPGraph* graph = m_plot->graph(i);
        if (!m_lines->isReferenceLineGraph(graph) && !copies.contains(graph))
            ++count;
    }
    return count;
}

int CurveStore::hiddenCount() const
{
    int count = 0;
    for (QCPGraph* graph : graphs())
        if (!isReferenceLine(graph->name()) && !graph->visible())
            ++count;
    return count;
}

QList<QCPGraph*> CurveStore::allCurves() const
{
    QList<QCPGraph*> curves;
    for (QCPGraph* graph : graphs()) {
        // Graphs marked as not removable are left out too, so this list can be shorter than the
        // one behind legendNames().
        if (m_lines->isReferenceLineGraph(graph) || m_lines->isUnRemovable(graph))
            continue;
        curves.append(graph);
    }
    return curves;
}

QList<QCPGraph*> CurveStore::shownCurves() const
{
    QList<QCPGraph*> shown;
    for (QCPGraph* graph : allCurves())
        if (graph->visible())
            shown.append(graph);
    return shown;
}

QList<QCPGraph*> CurveStore::selectedCurves() const
{
    // Selected reference lines are included. Callers that want curves alone must filter the
    // result.
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : graphs())
        if (graph->selected())
            selected.append(graph);
    return selected;
}

QList<QCPGraph*> CurveStore::withDashId(const QString& dashId) const
{
    QList<QCPGraph*> result;
    for (QCPGraph* graph : graphs()) {
        const QString name = graph->name();
        // The comparison is case-sensitive, and a name without a dash counts as its own id: "II"
        // is found for "II" just as "A-II" is.
        if (!isReferenceLine(name) && lastDashPart(name) == dashId)
            result.append(graph);
    }
    return result;
}

QStringList CurveStore::namesWithSameDashId(const QString& name) const
{
    const QString id = lastDashPart(name);
    QStringList result;
    for (const QString& legendName : legendNames())
        if (lastDashPart(legendName) == id)
            result.append(legendName);
    return result;
}

QList<QCPGraph*>* CurveStore::series(const QString& name) const
{
    // Null means that the name has no dash. Otherwise the caller owns the returned list, which can
    // be empty.
    if (!name.contains(QLatin1Char('-')))
        return nullptr;
    const QString prefix = firstDashPart(name) + QLatin1Char('-');
    const int n = lastDashPart(name).toInt();
    // One walk over the chart, however large the id: the first graph named
    // "<base>-<k>" for each k from 1 to n, with k written as a plain number.
    QMap<int, QCPGraph*> byId;
    for (QCPGraph* graph : graphs()) {
        const QString graphName = graph->name();
        if (!graphName.startsWith(prefix))
            continue;
        const QString idText = graphName.mid(prefix.size());
        bool isNumber = false;
        const int k = idText.toInt(&isNumber);
        // Comparing the text again keeps out other spellings of a number: for "A-3", a graph
        // "A-03" parses as 3 but is not "3". Of two graphs with the same id, the first in plot
        // order is kept.
        if (isNumber && k >= 1 && k <= n && idText == QString::number(k) && !byId.contains(k))
            byId.insert(k, graph);
    }
    // Falling ids.
    const QList<QCPGraph*> rising = byId.values();
    auto* result = new QList<QCPGraph*>(rising.crbegin(), rising.crend());
    return result;
}

QList<QCPGraph*>* CurveStore::withSameBase(const QString& name) const
{
    // Reference lines are not filtered out here. The caller owns the list, which is never null.
    const QString base = firstDashPart(name);
    auto* result = new QList<QCPGraph*>;
    for (QCPGraph* graph : graphs())
        if (firstDashPart(graph->name()) == base)
            result->append(graph);
    return result;
}

QList<QCPGraph*>* CurveStore::matching(const QList<QString>& patterns) const
{
    // Entries take the forms "*-II" (each base with that id), "A-*" (each id of that base) or a
    // full name; entries without a dash are skipped. Results are appended entry by entry, so
    // "A-II" together with "A-*" lists A-II twice. The caller owns the list.
    auto* result = new QList<QCPGraph*>;
    const QString any = QStringLiteral("*");
    for (const QString& entry : patterns) {
        if (!entry.contains(QLatin1Char('-')))
            continue;
        const QString base = firstDashPart(entry);
        const QString id = lastDashPart(entry);
        if (base == any) {
            for (const QString& name : namesWithSameDashId(entry))
                if (QCPGraph* graph = find(name))
                    result->append(graph);
        } else if (id == any) {
            // withSameBase() hands over a heap list; the unique_ptr frees it once its entries are
            // appended.
            std::unique_ptr<QList<QCPGraph*>> sameBase(withSameBase(entry));
            result->append(*sameBase);
        } else if (QCPGraph* graph = find(entry)) {
            result->append(graph);
        }
    }
    return result;
}

QList<QCPGraph*> CurveStore::byNames(const QList<QString>& names)
{
    // Names that are not found leave no gap, so the result can be shorter than the input and must
    // not be paired with it by index.
    QList<QCPGraph*> found;
    QStringList missing;
    for (const QString& name : names) {
        if (QCPGraph* graph = find(name))
            found.append(graph);
        else
            missing.append(name);
    }
    // All missing names go into one message, so the user gets a single warning per call.
    if (!missing.isEmpty()) {
        QString text = QStringLiteral("There are ") + QString::number(missing.size()) +
                       QStringLiteral(" curve missing.\n");
        for (const QString& name : missing)
            text += name + QStringLiteral(", ");
        text += QStringLiteral("\nBe sure to load curve data before modifying label data.");
        m_host->warn(text);
    }
    return found;
}

// --- Key range ---

double CurveStore::maxKey() const
{
    // This start value doubles as the sign that no curve had points; in that case the current
    // upper end of the axis is returned.
    double maxKey = -1e20;
    for (QCPGraph* graph : graphs()) {
        if (isReferenceLine(graph->name()) || graph->data()->isEmpty())
            continue;
        // The points are kept sorted by key, so the last one has the largest key and no scan is
        // needed.
        maxKey = std::max(maxKey, (graph->data()->constEnd() - 1)->key);
    }
    return maxKey == -1e20 ? m_plot->xAxis->range().upper : maxKey;
}

double CurveStore::minKey() const
{
    // The flag tells "no points yet" from a real minimum of 0, so the start value of minKey never
    // enters the comparison.
    bool any = false;
    double minKey = 0;
    for (QCPGraph* graph : graphs()) {
        if (isReferenceLine(graph->name()) || graph->data()->isEmpty())
            continue;
        const double first = graph->data()->constBegin()->key;
        minKey = any ? std::min(minKey, first) : first;
        any = true;
    }
    return any ? minKey : m_plot->xAxis->range().lower;
}

void CurveStore::fitKeyAxis()
{
    // Without any points both calls return the current axis bounds, and the range stays as it is.
    m_plot->xAxis->setRange(minKey(), maxKey());
}

// --- Groups ---

QString CurveStore::groupKey(const QString& name)
{
    return CurveAttributeStore::groupKey(name);
}

int CurveStore::groupId(QCPGraph* graph) const
{
    return m_attributes->groupIdOf(graph);
}

void CurveStore::setGroupId(QCPGraph* graph, int id)
{
    if (!graph)
        return;
    // Curves whose names give the same key share one group entry, so this sets the id for all of
    // them. An id of 0 means ungrouped.
    m_attributes->setGroupId(groupKey(graph->name()), id);
}

QCPGraph* CurveStore::findByGroupKey(const QString& key) const
{
    const QString groupedKey = groupKey(key);
    // The plain name is tried first, so a source curve wins over its mirrored one: key "A" finds
    // "A", and "(mirror)A" only when there is no "A".
    if (QCPGraph* graph = find(groupedKey))
        return graph;
    return find(kMirroredCurvePrefix + groupedKey);
}

void CurveStore::groupSelected()
{
    // Takes the lowest free id from 1 up: with 1, 2 and 4 in use, the new group gets 3. The ids
    // are read before any change, so those the selected curves still hold count as used:
    // regrouping the sole group 1 makes it group 2.
    const QList<int> ids = m_attributes->groupTable().values();
    int id = 1;
    while (ids.contains(id))
        ++id;
    for (QCPGraph* graph : graphs()) {
        if (!graph->selected())
            continue;
        setGroupId(graph, id);
        qCDebug(lcTrace) << "setGroup id:" << id << graph->name();
    }
}

void CurveStore::ungroupSelected()
{
    // Also clears the selection when done, unlike groupSelected(), which leaves it to the caller.
    for (QCPGraph* graph : graphs())
        if (graph->selected())
            setGroupId(graph, 0);
    m_host->deselectAll();
}

void CurveStore::ungroupAll()
{
    for (QCPGraph* graph : graphs())
        if (!isReferenceLine(graph->name()))
            setGroupId(graph, 0);
}

void CurveStore::setGrouped(const QList<QCPGraph*>& members, bool grouped)
{
    // The group edits act on the whole selection, so any curve selected beforehand would be
    // changed along with the members. Callers clear the selection first, as regroupSplitPieces()
    // does. The members end up deselected.
    for (QCPGraph* graph : members)
        m_host->setSelectedFlag(graph, true);
    if (grouped)
        groupSelected();
    else
        ungroupSelected();
    for (QCPGraph* graph : members)
        m_host->setSelectedFlag(graph, false);
}

void CurveStore::regroupSplitPieces()
{
    // Grouping works on the selection: the pieces of ungrouped curves, still
    // selected after the split, must not join a group of the others.
    const QList<QCPGraph*> selected = selectedCurves();
    for (QCPGraph* graph : selected)
        m_host->setSelectedFlag(graph, false);

    // Each key is the group id from before the split. Key 0 holds the pieces of ungrouped curves,
    // which stay ungrouped.
    for (int key : m_splitGroups.uniqueKeys()) {
        if (key == 0)
            continue;
        QList<QCPGraph*> left;
        QList<QCPGraph*> right;
        for (QCPGraph* piece : m_splitGroups.values(key)) {
            if (!piece)
                continue;
            left.append(piece);
            QString name = piece->name();
            if (!name.contains(QLatin1Char('`')))
                continue;
            // The last character names the side: "A`L" is cut to "A`", and the partner looked up
            // is "A`R". Without a partner, the piece still joins the left group.
            name.chop(1);
            if (QCPGraph* partner = find(name + QLatin1Char('R')))
                right.append(partner);
        }
        // Two separate calls give two groups: the first one stores its id, so the second finds
        // that id taken and moves on to the next free one.
        setGrouped(left, true);
        setGrouped(right, true);
    }
    // Puts back the selection that was cleared above, since setGrouped() leaves its members
    // deselected.
    for (QCPGraph* graph : selected)
        m_host->setSelectedFlag(graph, true);
}

void CurveStore::groupByDashId(const QString& id)
{
    // The current selection is lost: it is cleared so that no other curve slips into the group,
    // and cleared again afterwards. Curves that were in another group move to the new one.
    m_host->deselectAll();
    for (QCPGraph* graph : graphs())
        if (!isReferenceLine(graph->name()) && dashId(graph->name()) == id)
            m_host->setSelectedFlag(graph, true);
    groupSelected();
    m_host->deselectAll();
}

void CurveStore::autoGroup()
{
    if (m_host->isCustomerEdition())
        return;
    // The whole run forms one compound edit, so nothing between here and endCompoundEdit() may
    // return early.
    m_host->beginCompoundEdit(QStringLiteral("before auto Grouping"));
    QStringList dashIds;
    for (QCPGraph* graph : graphs())
        if (!isReferenceLine(graph->name()))
            dashIds.append(dashId(graph->name()));
    // Each id must come up once, or its curves would be regrouped under another number. Sorting
    // makes the numbering follow the ids rather than the plot order.
    dashIds.removeDuplicates();
    std::sort(dashIds.begin(), dashIds.end());
    for (const QString& id : dashIds)
        groupByDashId(id);
    m_host->endCompoundEdit();
}

void CurveStore::dropStaleGroupEntries()
{
    const QMap<QString, int>& groups = m_attributes->groupTable();
    // The keys are collected first, because removing entries while iterating over the same table
    // would invalidate the iterator.
    QStringList stale;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        if (!findByGroupKey(it.key()))
            stale.append(it.key());
    for (const QString& key : stale)
        m_attributes->removeGroupEntry(groupKey(key));
}

QList<QCPGraph*>* CurveStore::groupMembers(int id)
{
    // The caller owns the list, which is never null. Group 0 gives an empty list rather than all
    // ungrouped curves, and the members come in the order of the table's keys, not in plot order.
    auto* members = new QList<QCPGraph*>;
    if (id < 0) {
        m_host->warn(QStringLiteral("VorlixWorkbench::getGroupedGraphs_byGroupId groupId < 0"));
        return members;
    }
    if (id == 0)
        return members;
    const QMap<QString, int>& groups = m_attributes->groupTable();
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        if (it.value() == id)
            if (QCPGraph* graph = findByGroupKey(it.key()))
                members->append(graph);
    return members;
}

QList<QCPGraph*> CurveStore::groupMembersInPlotOrder(int id)
{
    // groupMembers() supplies the membership and the walk over graphs() the order. Reference
    // lines, which groupMembers() would let through, are dropped.
    const std::unique_ptr<QList<QCPGraph*>> found(groupMembers(id));
    QList<QCPGraph*> members;
    for (QCPGraph* graph : graphs())
        if (!isReferenceLine(graph->name()) && found->contains(graph))
            members.append(graph);
    return members;
}

QList<QCPGraph*>* CurveStore::groupOf(QCPGraph* graph)
{
    // Null comes back for a null graph alone. An ungrouped curve counts as a group of one, and the
    // caller owns the list in both remaining cases.
    if (!graph)
        return nullptr;
    const int id = groupId(graph);
    if (id > 0)
        return groupMembers(id);
    return new QList<QCPGraph*>{graph};
}

QList<QCPGraph*> CurveStore::groupOfInPlotOrder(QCPGraph* graph)
{
    if (!graph)
        return {};
    const int id = groupId(graph);
    if (id > 0)
        return groupMembersInPlotOrder(id);
    return {graph};
}

QList<QCPGraph*> CurveStore::groupsOf(const QList<QCPGraph*>& list)
{
    QList<QCPGraph*> result;
    for (QCPGraph* graph : list) {
        const std::unique_ptr<QList<QCPGraph*>> members(groupOf(graph));
        if (!members)
            continue;
        for (QCPGraph* member : *members)
            if (!result.contains(member))
                result.append(member);
    }
    return result;
}

void CurveStore::showGroupSettingWindow()
{
    if (!m_groupSettingWindow)
        m_groupSettingWindow = std::make_unique<QWidget>();
    // The contents are built on the first call and belong to the window through its layout; later
    // calls just show it again.
    if (!m_groupSettingWindow->layout()) {
        auto* box =
            new QGroupBox(QCoreApplication::translate("VorlixWorkbench", "Curve Group Setting"));
        auto* boxLayout = new QVBoxLayout(box);
        auto* label = new QLabel(QStringLiteral("curveName"));
        label->setFrameStyle(48);
        boxLayout->addWidget(label);
        auto* layout = new QVBoxLayout;
        layout->addWidget(box);
        m_groupSettingWindow->setLayout(layout);
    }
    m_groupSettingWindow->show();
}

void CurveStore::printGroups(const QMap<QCPGraph*, int>& groups)
{
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        qCDebug(lcTrace) << it.key() << (it.key() ? it.key()->name() : QString()) << it.value();
}

// --- Working copies and cover ---

QCPGraph* CurveStore::workingCopy(QCPGraph* graph)
{
    if (!graph)
        return nullptr;
    QCPGraph* copy = newWorkingCopy(graph, graph->name());
    // Copies the contents of the container, not the shared pointer to it, so edits to the copy
    // leave the source's points alone.
    copy->data()->set(*graph->data());
    m_attributes->copy(graph, copy);
    return copy;
}

QList<QCPGraph*>* CurveStore::workingCopies(QList<QCPGraph*>* list)
{
    auto* copies = new QList<QCPGraph*>;
    // A null entry yields a null copy, which keeps both lists the same length so that cover() can
    // pair them by index.
    if (list)
        for (QCPGraph* graph : *list)
            copies->append(workingCopy(graph));
    return copies;
}

void CurveStore::cover(QCPGraph* source, QCPGraph* target)
{
    if (coverPoints(source, target))
        m_host->redraw();
}

void CurveStore::cover(QList<QCPGraph*>* sources, QList<QCPGraph*>* targets)
{
    if (!sources || !targets || sources->size() != targets->size())
        return;
    // Stops at the first pair with a null; the pairs before it stay covered. Each covered pair
    // asks for its own redraw, whereas coverGroup() asks for one in total.
    for (int i = 0; i < sources->size(); ++i) {
        if (!sources->at(i) || !targets->at(i))
            return;
        cover(sources->at(i), targets->at(i));
    }
}

void CurveStore::coverGroup(const QList<QCPGraph*>& sources, const QList<QCPGraph*>& targets)
{
    if (sources.size() != targets.size())
        return;
    bool covered = false;
    // coverPoints() has to stand left of the "||": the other way round, the first success would
    // short-circuit and leave the remaining targets uncovered.
    for (int i = 0; i < sources.size(); ++i)
        covered = coverPoints(sources.at(i), targets.at(i)) || covered;
    if (covered)
        m_host->redraw();
}

bool CurveStore::coverPoints(QCPGraph* source, QCPGraph* target)
{
    // False means that nothing was changed, and the callers then skip the redraw.
    if (!source || !target || source == target)
        return false;
    // The covered curve shares the points until either curve changes them:
    // no point is copied. The memory it held goes back to the heap, which
    // keeps it (AllocatorSettings), and the next change of either curve
    // writes its points there.
    *target->data() = *source->data();
    // The record is copied after the points, so the target takes over the attributes of the source
    // as well.
    m_attributes->copy(source, target);
    return true;
}

// --- Clone and dash-id exchange ---

void CurveStore::cloneContextMenuCurve()
{
    const QString source = m_host->contextMenuCurveName();
    const QString proposal = QStringLiteral("(Clone)") + source;
    const QString prompt =
        QStringLiteral("Please input cloned curve's name: **") + source + QStringLiteral("**");
    QString name;
    // Asks again until the answer contains the source's name. Cancelling returns before the
    // snapshot, so it leaves no undo entry.
    while (!name.contains(source)) {
        bool ok = false;
        name = m_host->askText(QStringLiteral("Cloning a curve"), prompt, proposal, &ok);
        if (!ok)
            return;
    }
    // The check for duplicates comes after the dialog, since the user can type a name that is
    // already in use.
    name = uniqueName(name);
    m_host->pushSnapshot(QStringLiteral("duplicate curve ") + source);

    QCPGraph* copy = nullptr;
    {
        // The clone leaves exactly the one snapshot above.
        const UndoRecordingHold suppressed(m_undo->recordingHold());
        copy = m_host->duplicateCurve(source);
    }
    if (!copy)
        return;
    copy->setName(name);
    m_host->announceLegend();
    m_host->redraw();
}

void CurveStore::exchangeDashIds()
{
    QCPGraph* current = find(m_host->legendClickedCurve());
    if (!current)
        return;
    const QString currentId = dashId(current->name());
    bool ok = false;
    const QString otherId = m_host->askText(
        QStringLiteral("Choose a type for reference"),
        QStringLiteral("Please enter the *-dashId that you desired to switched with *-") +
            currentId +
            QStringLiteral(" curves.\nExample: for switch with *-II, please enter II  "),
        QStringLiteral("II"), &ok);
    if (!ok || otherId == currentId)
        return;

    // Both sides are checked before any name changes.
    const QList<QCPGraph*> arriving = withDashId(otherId);
    // Both lists must exist before the first rename. Taken later, this lookup would also catch the
    // curves that had just received currentId and rename them back.
    const QList<QCPGraph*> leaving = withDashId(currentId);
    if (arriving.isEmpty() || leaving.isEmpty()) {
        m_host->warn(QStringLiteral("Cannot find *-") + otherId);
        return;
    }
    for (QCPGraph* graph : arriving)
        graph->setName(dashName(graph->name()) + QLatin1Char('-') + currentId);
    for (QCPGraph* graph : leaving)
        graph->setName(dashName(graph->name()) + QLatin1Char('-') + otherId);

    // The curves that arrived under currentId are duplicated as references. withDashId() returns a
    // finished list, so the copies added during the loop are not copied in turn.
    QList<QCPGraph*> references;
    for (QCPGraph* graph : withDashId(currentId)) {
        QCPGraph* copy = m_host->duplicateCurve(graph->name());
        if (!copy)
            continue;
        copy->setName(copy->name() + QStringLiteral("_Ref"));
        references.append(copy);
    }
    // The suffix "_Ref" becomes part of the last dash part, so the copies have an id of their own
    // and are grouped apart from their sources.
    if (!references.isEmpty())
        groupByDashId(dashId(references.first()->name()));
}

// --- Protection: the flag lives in the curve's record; unprotecting stores false ---

void CurveStore::protect(QCPGraph* curve)
{
    // Sets the flag without a redraw or a snapshot; both are left to the caller.
    if (curve)
        m_attributes->edit(curve).isProtected = true;
}

void CurveStore::unprotect(QCPGraph* curve)
{
    if (!curve)
        return;
    // Starts from the current pen so that its width and style survive, and restores just the
    // colour stored in the curve's record.
    QPen pen = curve->pen();
    pen.setColor(m_attributes->color(curve));
    curve->setPen(pen);
    if (curve->selectionDecorator())
        curve->selectionDecorator()->setPen(QPen(m_attributes->highlightColor(curve)));
    // A curve can be without a legend item, in which case there is no text colour to reset.
    if (QCPPlottableLegendItem* item = m_plot->legend->itemWithPlottable(curve))
        item->setTextColor(QColor(0, 0, 0, 255));
    m_attributes->edit(curve).isProtected = false;
}

void CurveStore::setProtected(QCPGraph* curve)
{
    // A curve that is already protected causes no redraw.
    if (!curve || m_attributes->isProtected(curve))
        return;
    protect(curve);
    m_host->redraw();
}

void CurveStore::setUnprotected(QCPGraph* curve)
{
    if (!curve || !m_attributes->isProtected(curve))
        return;
    unprotect(curve);
    m_host->redraw();
}

// Reference lines are not excluded; the legend text takes the protected
// colour at the next theme pass.
void CurveStore::protectLegendClickedCurve()
{
    m_host->runOnLegendClickedCurve(QStringLiteral("Set Protected"),
                                    [this](QCPGraph* curve) { protect(curve); });
}

void CurveStore::protectSelectedCurves()
{
    const QList<QCPGraph*> selected = selectedCurves();
    // Besides sparing an empty undo step, this return guards last() below, which needs a list with
    // at least one entry.
    if (selected.isEmpty())
        return;
    m_host->pushSnapshot(m_host->selectedCurvesNote(QStringLiteral("Set Protected")));
    for (QCPGraph* curve : selected)
        protect(curve);
    m_host->showCurveInfo(selected.last());
    m_host->redraw();
}

// "Free" on the legend-clicked curve of a selection frees that one curve and
// fixes the other selected curves, so it alone can be moved against them.
void CurveStore::unprotectLegendClickedCurve()
{
    QCPGraph* curve = find(m_host->legendClickedCurve());
    if (!curve)
        return;
    m_host->pushSnapshot(curve->name() + QStringLiteral("| before [Set UnProtected]"));
    // Protects the clicked curve too if it is selected; unprotect() below frees it again, so that
    // call has to come second.
    protectSelectedCurves();
    // A grouped curve moves with its group along y only once it is free.
    const bool grouped = groupId(curve) != 0;
    // Has to be read before unprotect() clears the flag.
    if (grouped && m_attributes->isProtected(curve)) {
        m_plot->xAxis->setSelectedParts(QCPAxis::spNone);
        m_plot->yAxis->setSelectedParts(QCPAxis::spAxis);
    }
    unprotect(curve);
    m_host->showCurveInfo(curve);
    m_host->renewAxisLock();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void CurveStore::unprotectSelectedCurves()
{
    const QList<QCPGraph*> selected = selectedCurves();
    if (selected.isEmpty())
        return;
    m_host->pushSnapshot(m_host->selectedCurvesNote(QStringLiteral("Set UnProtected")));
    // The freed curves can then be dragged along x only.
    m_plot->xAxis->setSelectedParts(QCPAxis::spAxis);
    // The axes are set before the curves are freed, and renewAxisLock() runs after both changes.
    m_plot->yAxis->setSelectedParts(QCPAxis::spNone);
    // Free curves are skipped, so unprotect() does not reset their pens and legend colour.
    for (QCPGraph* curve : selected)
        if (m_attributes->isProtected(curve))
            unprotect(curve);
    m_host->showCurveInfo(selected.last());
    m_host->renewAxisLock();
    m_host->redraw();
}
