/*
 * Holds guarded window pointers in one list per class, oldest first. The header's templates supply
 * the class key and cast back; dead entries are skipped on reading and dropped at the next add of
 * that kind or at any remove.
 */
#include "analysis/windowregistry.h"

#include "analysis/analyzewindow.h"

void WindowRegistry::add(const QMetaObject* kind, QObject* window)
{
    QList<QPointer<QObject>>& windows = m_kinds[kind];
    windows.removeAll(QPointer<QObject>());
    windows.append(window);
}

QObject* WindowRegistry::newest(const QMetaObject* kind) const
{
    // value() yields an empty list for an unknown kind, so a lookup leaves the hash unchanged.
    const QList<QPointer<QObject>> windows = m_kinds.value(kind);
    for (int i = windows.size() - 1; i >= 0; --i)
        if (windows.at(i))
            return windows.at(i);
    return nullptr;
}

void WindowRegistry::forgetKindOf(const QObject* window)
{
    for (const QMetaObject* kind = window->metaObject(); kind; kind = kind->superClass())
        m_kinds.remove(kind);
}

void WindowRegistry::remove(const QObject* window)
{
    for (QList<QPointer<QObject>>& windows : m_kinds) {
        // Backwards, so removing entry i does not shift those still to visit.
        for (int i = windows.size() - 1; i >= 0; --i)
            if (windows.at(i) == window || windows.at(i).isNull())
                windows.removeAt(i);
    }
}

QList<AnalyzeWindow*> WindowRegistry::newestAnalysisWindows() const
{
    QList<AnalyzeWindow*> windows;
    // QHash has no fixed order, so neither has the result.
    for (auto kind = m_kinds.constBegin(); kind != m_kinds.constEnd(); ++kind)
        if (auto* window = qobject_cast<AnalyzeWindow*>(newest(kind.key())))
            windows.append(window);
    return windows;
}
