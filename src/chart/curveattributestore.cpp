/*
 * Keeps side data for curves in three tables: attribute records and math mode point copies are
 * keyed by the graph's address, group ids by a key taken from the curve name. Reads of attributes
 * go through find() and turn a missing record or an unset attribute into a default, while edit()
 * creates the record on first use. Storing under a graph first calls watch(), which ties the
 * graph's destroyed signal to forget(), so both address-keyed tables drop a dying graph. Group ids
 * outlive their graphs and go only through the group methods.
 */
#include "chart/curveattributestore.h"

namespace {
const QString kMirror = QStringLiteral("(mirror)");
} // namespace

CurveAttributeStore::CurveAttributeStore(QObject* parent) : QObject(parent) {}

CurveAttributeStore::~CurveAttributeStore() = default;

// --- Records ---

const CurveAttributes* CurveAttributeStore::find(const QCPGraph* graph) const
{
    const auto it = m_records.constFind(graph);
    // The pointer leads into the table itself, so don't keep it across a call that adds or removes
    // records.
    return it == m_records.constEnd() ? nullptr : &it->attributes;
}

CurveAttributes CurveAttributeStore::of(const QCPGraph* graph) const
{
    const CurveAttributes* found = find(graph);
    return found ? *found : CurveAttributes();
}

// Calling this is already a change: a graph without a record gets an empty one, which contains()
// and graphs() then report. Use find() or of() just to look.
CurveAttributes& CurveAttributeStore::edit(QCPGraph* graph)
{
    Q_ASSERT(graph);
    auto it = m_records.find(graph);
    if (it == m_records.end()) {
        watch(graph);
        it = m_records.insert(graph, Record{graph, CurveAttributes()});
    }
    return it->attributes;
}

// The target takes over the whole record, unset attributes included; if the source has no record,
// the target keeps its own.
void CurveAttributeStore::copy(const QCPGraph* from, QCPGraph* to)
{
    if (!from || !to || from == to)
        return;
    if (const CurveAttributes* source = find(from)) {
        // Copied out first, because edit() may insert into the same table that the source pointer
        // leads into.
        const CurveAttributes attributes = *source;
        edit(to) = attributes;
    }
}

void CurveAttributeStore::remove(const QCPGraph* graph)
{
    m_records.remove(graph);
}

// Math mode copies and group ids stay; they have their own clearing methods.
void CurveAttributeStore::clear()
{
    m_records.clear();
}

bool CurveAttributeStore::contains(const QCPGraph* graph) const
{
    return m_records.contains(graph);
}

QList<QCPGraph*> CurveAttributeStore::graphs() const
{
    QList<QCPGraph*> graphs;
    graphs.reserve(int(m_records.size()));
    for (const Record& record : m_records)
        graphs.append(record.graph);
    return graphs;
}

QColor CurveAttributeStore::color(const QCPGraph* graph) const
{
    const CurveAttributes* found = find(graph);
    return found ? found->color.value_or(QColor()) : QColor();
}

QColor CurveAttributeStore::highlightColor(const QCPGraph* graph) const
{
    const CurveAttributes* found = find(graph);
    return found ? found->highlightColor.value_or(QColor()) : QColor();
}

QString CurveAttributeStore::yUnit(const QCPGraph* graph) const
{
    const CurveAttributes* found = find(graph);
    return found ? found->yUnit.value_or(QString()) : QString();
}

bool CurveAttributeStore::isProtected(const QCPGraph* graph) const
{
    const CurveAttributes* found = find(graph);
    return found && found->isProtected.value_or(false);
}

// The fallback replaces only an unset shape: with fallback 5, a recorded 0 still returns 0.
int CurveAttributeStore::markerShape(const QCPGraph* graph, int fallback) const
{
    const CurveAttributes* found = find(graph);
    return found ? found->markerShape.value_or(fallback) : fallback;
}

int CurveAttributeStore::markerSize(const QCPGraph* graph, int fallback) const
{
    const CurveAttributes* found = find(graph);
    return found ? found->markerSize.value_or(fallback) : fallback;
}

// A result of 0 can mean that no length was recorded, so test it before dividing by it.
double CurveAttributeStore::length(const QCPGraph* graph) const
{
    const CurveAttributes* found = find(graph);
    return found ? found->length.value_or(0) : 0;
}

double CurveAttributeStore::height(const QCPGraph* graph) const
{
    const CurveAttributes* found = find(graph);
    return found ? found->height.value_or(0) : 0;
}

double CurveAttributeStore::dotDistance(const QCPGraph* graph) const
{
    const CurveAttributes* found = find(graph);
    return found ? found->dotDistance.value_or(0) : 0;
}

// --- Groups ---

QString CurveAttributeStore::groupKey(const QString& curveName)
{
    // Mirroring only adds or removes the prefix, so a mirrored curve keeps its group.
    if (!curveName.contains(kMirror))
        return curveName;
    // The text after the last mark is the key: "(mirror)A" splits into "" and "A" and gives "A",
    // as does "(mirror)(mirror)A".
    return curveName.split(kMirror).constLast();
}

int CurveAttributeStore::groupId(const QString& key, int fallback) const
{
    return m_groups.value(key, fallback);
}

int CurveAttributeStore::groupIdOf(const QCPGraph* graph) const
{
    return graph ? m_groups.value(groupKey(graph->name()), 0) : 0;
}

// Tells a stored id of 0 from no entry, which groupIdOf() reports alike.
bool CurveAttributeStore::hasGroupEntry(const QString& key) const
{
    return m_groups.contains(key);
}

// The key is stored as given, so pass a name through groupKey() first or groupIdOf() won't find
// the entry.
void CurveAttributeStore::setGroupId(const QString& key, int id)
{
    m_groups.insert(key, id);
}

void CurveAttributeStore::removeGroupEntry(const QString& key)
{
    m_groups.remove(key);
}

void CurveAttributeStore::clearGroups()
{
    m_groups.clear();
}

// --- Math mode ---

void CurveAttributeStore::setMathModeCopy(QCPGraph* graph, const QVector<QCPGraphData>& points)
{
    Q_ASSERT(graph);
    watch(graph);
    // A second call for the same graph replaces the earlier points.
    m_mathModeCopies.insert(graph, MathModeCopy{graph, points});
}

bool CurveAttributeStore::hasMathModeCopy(const QCPGraph* graph) const
{
    return m_mathModeCopies.contains(graph);
}

QVector<QCPGraphData> CurveAttributeStore::mathModeCopy(const QCPGraph* graph) const
{
    const auto it = m_mathModeCopies.constFind(graph);
    return it == m_mathModeCopies.constEnd() ? QVector<QCPGraphData>() : it->points;
}

QList<QCPGraph*> CurveAttributeStore::mathModeGraphs() const
{
    QList<QCPGraph*> graphs;
    for (const MathModeCopy& copy : m_mathModeCopies)
        graphs.append(copy.graph);
    return graphs;
}

void CurveAttributeStore::removeMathModeCopy(const QCPGraph* graph)
{
    m_mathModeCopies.remove(graph);
}

void CurveAttributeStore::clearMathModeCopies()
{
    m_mathModeCopies.clear();
}

// --- Lifetime ---

void CurveAttributeStore::watch(QCPGraph* graph)
{
    // One connection per graph however often its record comes and goes.
    connect(graph, &QObject::destroyed, this, &CurveAttributeStore::forget, Qt::UniqueConnection);
}

// Without this, a new graph allocated at the same address would inherit the dead one's attributes
// and points.
void CurveAttributeStore::forget(QObject* graph)
{
    // Only the address is used: the graph is already being destroyed.
    m_records.remove(graph);
    m_mathModeCopies.remove(graph);
}
