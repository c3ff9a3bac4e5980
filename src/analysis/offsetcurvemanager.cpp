/*
 * Keeps the list of offset curves and passes one curve's setting on to the other enabled ones. A
 * change enters through synchronizeFrom, is stored as the shared setting and is then applied to
 * each enabled curve in a pass that may be entered again by the curves it changes. A depth counter
 * lets only the outermost pass write the points left due and ask for the final redraw. The list
 * and the membership set change together, and loops whose calls may remove curves run over a copy
 * and test membership again. When curves go, their start lines are collected while the curve
 * objects still exist.
 */
#include "analysis/offsetcurvemanager.h"

#include <QDebug>
#include <algorithm>

#include "analysis/offsetarithmetic.h"
#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvehost.h"
#include "chart/curvestore.h"
#include "interaction/referencelineset.h"
#include "platform/debugchannel.h"
#include "platform/parallelwork.h"
#include "plot/chartwidget.h"

namespace {
const QString kLeft = QStringLiteral("_L");
const QString kRight = QStringLiteral("_R");
} // namespace

OffsetCurveManager::~OffsetCurveManager()
{
    // The list is emptied before anything is deleted, so a call back into the manager finds no
    // half-destroyed curve. The host is a member and outlives this body, so it is still there
    // while the start lines and curves go.
    const QList<OffsetCurve*> curves = m_offsetCurves;
    m_offsetCurves.clear();
    m_members.clear();
    removeStartLines(curves);
    qDeleteAll(curves);
}

OffsetCurveManager::OffsetCurveManager(std::unique_ptr<OffsetCurveHost> host)
    : m_host(std::move(host))
{
}

void OffsetCurveManager::registerOpenedCurves(
    const QList<QCPGraph*>& graphs, const QList<QString>& fileNames,
    const QHash<QCPGraph*, OffsetCurve::Reopened>& reopened, bool fromProject)
{
    if (graphs.size() != fileNames.size() || graphs.isEmpty())
        return;
    OffsetCurveHost* host = m_host.get();
    // Reopened curves draw moved points: their untouched ones count instead.
    const bool untouchedCount = fromProject || !reopened.isEmpty();
    // The host is asked for one maximum over all the curves. Where untouched points count, the
    // maximum starts at 0 and grows in the loop, so curves with negative keys only leave it at 0.
    double maxX = host && !untouchedCount ? host->largestKeyOf(graphs) : 0;
    QHash<QString, double> maxXOfFile;
    QStringList fileOrder;
    for (int i = 0; i < graphs.size(); ++i) {
        QCPGraph* graph = graphs.at(i);
        const QString& fileName = fileNames.at(i);
        qCDebug(lcTrace) << "graph: " << (graph ? graph->name() : QString())
                         << " fileName: " << fileName;
        auto* c = new OffsetCurve(graph, fileName, host);
        // Restored before the rows are made, so that they show the whole curve's name.
        double curveMaxX = 0;
        // Looked up by the chart curve's pointer; a curve without an entry keeps the state its
        // constructor gave it.
        const auto saved = reopened.constFind(graph);
        if (saved != reopened.constEnd()) {
            c->restoreReopened(*saved);
            curveMaxX = saved->record.fileMaxX;
        }
        // The last point stands for the largest x, which holds as long as the points are sorted by
        // key.
        if (untouchedCount && !c->originalPoints().isEmpty())
            curveMaxX = std::max(curveMaxX, c->originalPoints().constLast().key);
        // Must come before the operator[] below, which inserts the label with 0 and would make
        // every label look known.
        if (!maxXOfFile.contains(fileName))
            fileOrder.append(fileName);
        double& fileMax = maxXOfFile[fileName];
        fileMax = std::max(fileMax, curveMaxX);
        maxX = std::max(maxX, curveMaxX);
        // This announces the curve at once, while the file's largest x is recorded only after the
        // loop; offsetCurveCountChanged follows when both are in place.
        addOffsetCurve(c);
    }
    if (host) {
        // With curves of file A ending at 10 and 25 and one of file B at 40, a project records 25
        // for A and 40 for B; otherwise 40 goes under the first label alone.
        if (fromProject)
            for (const QString& fileName : qAsConst(fileOrder))
                setMaxXPosOfFile(fileName, maxXOfFile.value(fileName));
        else
            setMaxXPosOfFile(fileNames.first(), maxX);
    }
    emitOffsetCurveCountChanged();
}

QSet<const QCPGraph*> OffsetCurveManager::startLines() const
{
    QSet<const QCPGraph*> lines;
    for (const OffsetCurve* c : m_offsetCurves)
        if (const QCPGraph* line = c->getStartLine())
            lines.insert(line);
    return lines;
}

bool OffsetCurveManager::isFileLabelInUse(const QString& fileName) const
{
    for (const OffsetCurve* c : m_offsetCurves)
        if (c->getFileName() == fileName)
            return true;
    return false;
}

QJsonObject OffsetCurveManager::savedSetting(const QCPGraph* graph) const
{
    if (!graph)
        return QJsonObject();
    // The file label goes along even with nothing else to keep, so that
    // the reopened curves are grouped under the files they came from.
    for (OffsetCurve* c : m_offsetCurves)
        if (c->getCurve() == graph || c->getCurve_R() == graph)
            return c->hasSettingToKeep() ? c->recordFor(graph).toJson()
                                         : OffsetCurveRecord::fileNameOnly(c->getFileName());
    return QJsonObject();
}

QString OffsetCurveManager::wholeCurveName(const QString& name) const
{
    // The suffix is not simply cut off: a name ending in "_L" is shortened only if a listed offset
    // curve has the remaining name.
    for (OffsetCurve* c : m_offsetCurves) {
        const QString whole = c->getCurveName();
        if (name == whole + kLeft || name == whole + kRight)
            return whole;
    }
    return name;
}

void OffsetCurveManager::reattachToChart()
{
    if (!m_host)
        return;
    CurveStore& registry = m_host->curveRegistry();
    const QList<OffsetCurve*> curves = m_offsetCurves;
    bool changed = false;
    for (OffsetCurve* c : curves) {
        // A curve that still has its chart curve was not touched by the rebuild. The membership
        // test comes first because a removal earlier in the loop may have deleted the object, and
        // the copied list would still point to it.
        if (!m_members.contains(c) || c->getCurve())
            continue;
        const QString name = c->getCurveName();
        QCPGraph* left = registry.find(name + kLeft);
        QCPGraph* right = registry.find(name + kRight);
        QCPGraph* whole = registry.find(name);
        changed = true;
        // Both parts are needed for a split curve; with only one of them found, the whole curve is
        // tried next, and without that the offset curve is removed.
        if (left && right)
            c->reattach(left, right);
        else if (whole)
            c->reattach(whole, nullptr);
        else
            removeOffsetCurve(c);
    }
    if (changed)
        emitOffsetCurveCountChanged();
}

// --- The shared setting ---

void OffsetCurveManager::setStartLinePos(double startLinePos)
{
    m_startLinePos = startLinePos;
}

void OffsetCurveManager::setOffset(double offset)
{
    m_offset = offset;
}

void OffsetCurveManager::setMultiplier(double multiplier)
{
    m_multiplier = multiplier;
}

void OffsetCurveManager::setStartLinePos_Offset_Multiplier(double startLinePos, double offset,
                                                           double multiplier)
{
    m_startLinePos = startLinePos;
    m_offset = offset;
    m_multiplier = multiplier;
}

void OffsetCurveManager::takeSetting(OffsetCurve* source)
{
    setStartLinePos_Offset_Multiplier(source->getStartLinePos(), source->getOffset(),
                                      source->getMultiplier());
    // The axis kind is stored with the multiplier because renewAllOffsetCurves_bySetting compares
    // it with each receiving curve's axis.
    m_multiplierOnLogAxis = source->isValueAxisLog();
}

void OffsetCurveManager::synchronizeFrom(OffsetCurve* source)
{
    if (!source)
        return;
    takeSetting(source);
    renewAllOffsetCurves_bySetting();
}

void OffsetCurveManager::renewAllOffsetCurves_bySetting()
{
    // Each curve returns at once where a value is unchanged, which ends the
    // chain of synchronisations that every change starts.
    const QList<OffsetCurve*> curves = m_offsetCurves;
    // Curves that change may call back into this method. The outer call runs at depth 1 and a
    // nested one at 2, so the nested one leaves the writing and the redraw to the outer.
    ++m_renewDepth;
    // Disabled curves keep their own setting. Membership is tested on each round since a curve may
    // be removed while the pass runs.
    for (OffsetCurve* c : curves) {
        if (!m_members.contains(c) || !c->isSelected())
            continue;
        // A curve on the other kind of axis gets its own multiplier handed back, so it still
        // follows the start line and the offset.
        const bool takesMultiplier =
            m_multiplierSynchronized && c->isValueAxisLog() == m_multiplierOnLogAxis;
        c->setStartLinePos_Offset_Multiplier(m_startLinePos, m_offset,
                                             takesMultiplier ? m_multiplier : c->getMultiplier());
    }
    // Done before the counter drops, so isRenewingAll() still holds while the points are written,
    // and the redraw below finds them finished.
    if (m_renewDepth == 1)
        writeDuePoints();
    // The noted curve is cleared before finishRenewal, so a pass started from there begins with a
    // clean note. As the depth is already 0, that pass would count as an outermost one.
    if (--m_renewDepth == 0 && m_renewedInPass) {
        OffsetCurve* last = m_renewedInPass;
        m_renewedInPass = nullptr;
        last->finishRenewal();
    }
}

void OffsetCurveManager::writeDuePoints()
{
    QVector<OffsetCurve::PartWrite> writes;
    qint64 points = 0;
    // All writes are collected before the first one runs, so the list no longer changes while the
    // parallel work reads it.
    for (OffsetCurve* c : qAsConst(m_offsetCurves))
        for (const OffsetCurve::PartWrite& write : c->takeDueWrites()) {
            writes.append(write);
            // The range is half-open: from 100 to 250 adds 150 points.
            points += write.to - write.from;
        }
    // Each part is its own memory: they are written side by side.
    ParallelWork::forEach(
        writes.size(),
        [&](int i) {
            // Reads its own entry and nothing that another index writes, so the order in which the
            // parts run does not matter.
            const OffsetCurve::PartWrite& w = writes.at(i);
            OffsetArithmetic::writePart(*w.original, w.from, w.to, w.keyShift, w.multiplier,
                                        w.logAxis, w.out);
        },
        points, qint64(1) << 18);
}

void OffsetCurveManager::noteRenewed(OffsetCurve* offsetCurve)
{
    // Only the latest curve is kept, since one call of finishRenewal serves the whole pass: three
    // renewed curves still lead to one redraw.
    m_renewedInPass = offsetCurve;
}

void OffsetCurveManager::synchronizeTo_selectedOffsetCurveSetting()
{
    // The first enabled curve in registration order decides; with none enabled the shared setting
    // stays as it was. Nothing is sent to the curves here.
    for (OffsetCurve* c : m_offsetCurves) {
        if (c->isSelected()) {
            takeSetting(c);
            return;
        }
    }
}

// --- The list ---

void OffsetCurveManager::setOffsetCurveSelected_at(int index, bool selected)
{
    if (index >= 0 && index < m_offsetCurves.size())
        m_offsetCurves.at(index)->setSelected(selected);
}

void OffsetCurveManager::setMaxXPosOfFile(QString fileName, double maxXPos)
{
    // Replaces an earlier record of the same label, even with a smaller value.
    m_maxXPosOfFile.insert(fileName, maxXPos);
}

int OffsetCurveManager::getNumber_of_offsetCurves() const
{
    return m_offsetCurves.size();
}

int OffsetCurveManager::getNumber_of_selectedOffsetCurves() const
{
    int n = 0;
    for (OffsetCurve* c : m_offsetCurves)
        n += c->isSelected() ? 1 : 0;
    return n;
}

OffsetCurve* OffsetCurveManager::getOffsetCurve(QString curveName) const
{
    for (OffsetCurve* c : m_offsetCurves) {
        const QString name = c->getCurveName();
        if (curveName == name || curveName == name + kLeft || curveName == name + kRight ||
            curveName == c->getStartLineName())
            return c;
    }
    return nullptr;
}

OffsetCurve* OffsetCurveManager::findByCurveName(const QString& curveName) const
{
    for (OffsetCurve* c : m_offsetCurves) {
        const QString name = c->getCurveName();
        if (curveName == name || curveName == name + kLeft || curveName == name + kRight)
            return c;
    }
    return nullptr;
}

QList<OffsetCurve*> OffsetCurveManager::getAll_offsetCurves() const
{
    return m_offsetCurves;
}

double OffsetCurveManager::getMaxXPos_ofElementsInFile(QString fileName) const
{
    return m_maxXPosOfFile.value(fileName, 0);
}

bool OffsetCurveManager::isOffsetCurveExisted(OffsetCurve* offsetCurve) const
{
    return m_members.contains(offsetCurve);
}

bool OffsetCurveManager::isOffsetCurveExisted(QString curveName) const
{
    // Start-line names do not count here, unlike in getOffsetCurve.
    return findByCurveName(curveName) != nullptr;
}

bool OffsetCurveManager::isOffsetCurveSelected(QString curveName) const
{
    // The search goes on past a match that is not enabled, so a later curve of the same name can
    // still answer yes.
    for (OffsetCurve* c : m_offsetCurves) {
        const QString name = c->getCurveName();
        if ((curveName == name || curveName == name + kRight ||
             curveName == c->getStartLineName()) &&
            c->isSelected())
            return true;
    }
    return false;
}

bool OffsetCurveManager::isAnyOffsetCurveSelected() const
{
    return getNumber_of_selectedOffsetCurves() > 0;
}

void OffsetCurveManager::addOffsetCurve(OffsetCurve* offsetCurve)
{
    if (!offsetCurve || m_members.contains(offsetCurve))
        return;
    m_offsetCurves.append(offsetCurve);
    m_members.insert(offsetCurve);
    // The manager is set and the curve listed before the signal, so a receiver can already look it
    // up and change its setting.
    offsetCurve->setOffsetCurveManager(this);
    emit addOffsetCurveSignal(offsetCurve);
}

void OffsetCurveManager::removeOffsetCurve(OffsetCurve* offsetCurve)
{
    qCDebug(lcTrace)
        << "void OffsetCurveManager::removeOffsetCurve(OffsetCurve* offsetCurve) { START";
    if (!m_members.contains(offsetCurve))
        return;
    // Off the list first, then announced, then deleted: receivers get a pointer that is still
    // valid, while isOffsetCurveExisted already answers false for it.
    m_offsetCurves.removeAll(offsetCurve);
    m_members.remove(offsetCurve);
    emit removeOffsetCurveSignal(offsetCurve);
    delete offsetCurve;
    qCDebug(lcTrace)
        << "void OffsetCurveManager::removeOffsetCurve(OffsetCurve* offsetCurve) { END";
}

void OffsetCurveManager::removeOffsetCurve(QString curveName)
{
    // Either part's name removes the whole offset curve with its other part
    // and its start line.
    if (OffsetCurve* c = findByCurveName(curveName))
        removeOffsetCurve(c);
}

void OffsetCurveManager::removeStartLines(const QList<OffsetCurve*>& curves)
{
    if (!m_host)
        return;
    // A curve without a start line adds nothing, and when no line was deleted the bookkeeping is
    // skipped.
    QList<QCPGraph*> lines;
    for (OffsetCurve* c : curves)
        if (QCPGraph* line = c->getStartLine())
            lines.append(line);
    // One pass over the line lists and one bookkeeping after all, not one
    // of each per curve.
    if (m_host->lineSet().deleteUnRemovable(lines) > 0)
        m_host->lineSet().settleAfterRemoval();
}

void OffsetCurveManager::removeAllOffsetCurves()
{
    const QList<OffsetCurve*> curves = m_offsetCurves;
    // The legend-clicked curve may be a part or a start line of one of them:
    // it is moved off before they go, as the other removals do.
    bool legendClickedGoes = false;
    if (QCPGraph* legendClicked = m_host ? m_host->legendClickedCurve() : nullptr)
        for (const OffsetCurve* c : curves)
            if (legendClicked == c->getCurve() || legendClicked == c->getCurve_R() ||
                legendClicked == c->getStartLine())
                legendClickedGoes = true;
    if (legendClickedGoes)
        m_host->clearLegendCurve();
    // Sent while the curves still exist and are still listed, so receivers may read them; the
    // pointers must not be kept beyond this call.
    emit removeOffsetCurveSignal_forOffsetCurveList(curves);
    m_offsetCurves.clear();
    m_members.clear();
    // The lines are asked from the curves, so this has to run before the curves are deleted.
    removeStartLines(curves);
    qDeleteAll(curves);
    // Only after the deletion, so that the first curve picked from the chart is not one of those
    // just removed.
    if (legendClickedGoes)
        m_host->resetLegendCurve();
    // Back to the values of a new manager, so curves opened later do not take over the setting of
    // the removed ones. A multiplier of 1 is neutral on a logarithmic axis, hence the flag beside
    // it.
    m_startLinePos = 0;
    m_offset = 0;
    m_multiplier = 1.0;
    m_multiplierOnLogAxis = true;
}

// --- Drags ---

void OffsetCurveManager::renewAllOffsetCurves_byMouseDragging()
{
    const QList<OffsetCurve*> curves = m_offsetCurves;
    for (OffsetCurve* c : curves) {
        if (!m_members.contains(c))
            continue;
        // The three tests differ only in what they trace; a curve with none of its parts or its
        // start line selected is passed over.
        if (c->isCurve_selected())
            qCDebug(lcTrace) << "offsetCurve->isCurve_selected()" << c->getCurveName();
        else if (c->isCurve_R_selected())
            qCDebug(lcTrace) << "offsetCurve->isCurve_R_selected()" << c->getCurveName();
        else if (c->isStartLine_selected())
            qCDebug(lcTrace) << "offsetCurve->isStartLine_selected()" << c->getCurveName();
        else
            continue;
        // Synchronising may remove or change other curves, which is why the loop runs over a copy
        // and tests membership.
        c->renewSetting_byMouseDragging(true);
    }
}

void OffsetCurveManager::renewSingleOffsetCurve_byMouseDragging(QString curveName)
{
    // No synchronisation here: the dragged curve alone takes the new setting. The name may also be
    // that of its start line.
    if (OffsetCurve* c = getOffsetCurve(curveName))
        c->renewSetting_byMouseDragging(false);
}

// --- Unit change ---

void OffsetCurveManager::xUnitTransformation(double factor)
{
    for (OffsetCurve* c : m_offsetCurves)
        c->xUnitTransformation(factor);
    // The records are scaled in place to stay in the unit of the curves: a largest x of 25 with
    // factor 10 becomes 250.
    for (double& x : m_maxXPosOfFile)
        x *= factor;
}

void OffsetCurveManager::qDebugAllOffsetCurves() const
{
    for (OffsetCurve* c : m_offsetCurves)
        qCDebug(lcTrace) << "fileName: " << c->getFileName() << " curveName: " << c->getCurveName();
}

void OffsetCurveManager::emitOffsetCurveCountChanged()
{
    emit offsetCurveCountChanged();
}
