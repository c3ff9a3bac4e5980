#include "analysis/offsetcurvemanager.h"

#include <QDebug>
#include <algorithm>

#include "analysis/offsetcurve.h"
#include "app/vorlixworkbench.h"
#include "plot/chartwidget.h"

namespace {
const QString kLeft = QStringLiteral("_L");
const QString kRight = QStringLiteral("_R");
} // namespace

OffsetCurveManager::~OffsetCurveManager()
{
    const QList<OffsetCurve*> curves = m_offsetCurves;
    m_offsetCurves.clear();
    qDeleteAll(curves);
}

void OffsetCurveManager::registerOpenedCurves(const QList<QCPGraph*>& graphs,
                                              const QList<QString>& fileNames,
                                              VorlixWorkbench* mainWindow,
                                              const QHash<QCPGraph*, OffsetCurve::Reopened>& reopened)
{
    if (graphs.size() != fileNames.size() || graphs.isEmpty())
        return;
    // Reopened curves draw moved points: their untouched ones count instead.
    double maxX = mainWindow && reopened.isEmpty() ? mainWindow->getMaxXPos_ofGraphList(graphs) : 0;
    for (int i = 0; i < graphs.size(); ++i) {
        QCPGraph* graph = graphs.at(i);
        qDebug() << "graph: " << (graph ? graph->name() : QString()) << " fileName: " << fileNames.at(i);
        auto* c = new OffsetCurve(graph, fileNames.at(i), mainWindow);
        // Restored before the rows are made, so that they show the whole curve's name.
        const auto saved = reopened.constFind(graph);
        if (saved != reopened.constEnd()) {
            c->restoreReopened(*saved);
            maxX = std::max(maxX, saved->record.fileMaxX);
        }
        if (!reopened.isEmpty() && !c->originalPoints().isEmpty())
            maxX = std::max(maxX, c->originalPoints().constLast().key);
        addOffsetCurve(c);
    }
    if (mainWindow)
        setMaxXPosOfFile(fileNames.first(), maxX);
    emitOffsetCurveCountChanged();
}

QJsonObject OffsetCurveManager::savedSetting(const QCPGraph* graph) const
{
    if (!graph)
        return QJsonObject();
    for (OffsetCurve* c : m_offsetCurves)
        if (c->getCurve() == graph || c->getCurve_R() == graph)
            return c->hasSettingToKeep() ? c->recordFor(graph).toJson() : QJsonObject();
    return QJsonObject();
}

QString OffsetCurveManager::wholeCurveName(const QString& name) const
{
    for (OffsetCurve* c : m_offsetCurves) {
        const QString whole = c->getCurveName();
        if (name == whole + kLeft || name == whole + kRight)
            return whole;
    }
    return name;
}

void OffsetCurveManager::reattachToChart(VorlixWorkbench* mainWindow)
{
    if (!mainWindow)
        return;
    const QList<OffsetCurve*> curves = m_offsetCurves;
    bool changed = false;
    for (OffsetCurve* c : curves) {
        if (!m_offsetCurves.contains(c) || c->getCurve())
            continue;
        const QString name = c->getCurveName();
        QCPGraph* left = mainWindow->findGraph(name + kLeft);
        QCPGraph* right = mainWindow->findGraph(name + kRight);
        QCPGraph* whole = mainWindow->findGraph(name);
        changed = true;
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
    ++m_renewDepth;
    for (OffsetCurve* c : curves) {
        if (!m_offsetCurves.contains(c) || !c->isSelected())
            continue;
        const bool takesMultiplier =
            m_multiplierSynchronized && c->isValueAxisLog() == m_multiplierOnLogAxis;
        c->setStartLinePos_Offset_Multiplier(m_startLinePos, m_offset,
                                             takesMultiplier ? m_multiplier : c->getMultiplier());
    }
    if (--m_renewDepth == 0 && m_renewedInPass) {
        OffsetCurve* last = m_renewedInPass;
        m_renewedInPass = nullptr;
        last->finishRenewal();
    }
}

void OffsetCurveManager::noteRenewed(OffsetCurve* offsetCurve)
{
    m_renewedInPass = offsetCurve;
}

void OffsetCurveManager::synchronizeTo_selectedOffsetCurveSetting()
{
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
    return m_offsetCurves.contains(offsetCurve);
}

bool OffsetCurveManager::isOffsetCurveExisted(QString curveName) const
{
    return findByCurveName(curveName) != nullptr;
}

bool OffsetCurveManager::isOffsetCurveSelected(QString curveName) const
{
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
    if (!offsetCurve || m_offsetCurves.contains(offsetCurve))
        return;
    m_offsetCurves.append(offsetCurve);
    offsetCurve->setOffsetCurveManager(this);
    emit addOffsetCurveSignal(offsetCurve);
}

void OffsetCurveManager::removeOffsetCurve(OffsetCurve* offsetCurve)
{
    qDebug() << "void OffsetCurveManager::removeOffsetCurve(OffsetCurve* offsetCurve) { START";
    if (!m_offsetCurves.contains(offsetCurve))
        return;
    m_offsetCurves.removeAll(offsetCurve);
    emit removeOffsetCurveSignal(offsetCurve);
    delete offsetCurve;
    qDebug() << "void OffsetCurveManager::removeOffsetCurve(OffsetCurve* offsetCurve) { END";
}

void OffsetCurveManager::removeOffsetCurve(QString curveName)
{
    // Either part's name removes the whole offset curve with its other part
    // and its start line.
    if (OffsetCurve* c = findByCurveName(curveName))
        removeOffsetCurve(c);
}

void OffsetCurveManager::removeAllOffsetCurves()
{
    const QList<OffsetCurve*> curves = m_offsetCurves;
    emit removeOffsetCurveSignal_forOffsetCurveList(curves);
    m_offsetCurves.clear();
    qDeleteAll(curves);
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
        if (!m_offsetCurves.contains(c))
            continue;
        if (c->isCurve_selected())
            qDebug() << "offsetCurve->isCurve_selected()" << c->getCurveName();
        else if (c->isCurve_R_selected())
            qDebug() << "offsetCurve->isCurve_R_selected()" << c->getCurveName();
        else if (c->isStartLine_selected())
            qDebug() << "offsetCurve->isStartLine_selected()" << c->getCurveName();
        else
            continue;
        c->renewSetting_byMouseDragging(true);
    }
}

void OffsetCurveManager::renewSingleOffsetCurve_byMouseDragging(QString curveName)
{
    if (OffsetCurve* c = getOffsetCurve(curveName))
        c->renewSetting_byMouseDragging(false);
}

// --- Unit change ---

void OffsetCurveManager::xUnitTransformation(double factor)
{
    for (OffsetCurve* c : m_offsetCurves)
        c->xUnitTransformation(factor);
    for (double& x : m_maxXPosOfFile)
        x *= factor;
}

void OffsetCurveManager::qDebugAllOffsetCurves() const
{
    for (OffsetCurve* c : m_offsetCurves)
        qDebug() << "fileName: " << c->getFileName() << " curveName: " << c->getCurveName();
}

void OffsetCurveManager::emitOffsetCurveCountChanged()
{
    emit offsetCurveCountChanged();
}
