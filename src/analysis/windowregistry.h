#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>

class AnalyzeWindow;

// The tool and analysis windows open over one main window, found by their
// kind: the window's class (open<FourYuanAnalysisWindow>()). Each kind keeps
// its windows in opening order; the newest is the one the rest of the system
// talks to, and the kinds open several times at once (TOF-SIMS, quantitative
// analysis) are walked through all<>(). Guarded pointers: a window that ended
// its own life drops out. Every main window has its own, an embedded plot
// too, so a closing window is forgotten only by its own main window.
class WindowRegistry
{
public:
    // The window becomes the newest of its kind W.
    template <typename W> void add(W* window) { add(&W::staticMetaObject, window); }
    // The newest window of kind W that is still open, else null.
    template <typename W> W* open() const
    {
        return static_cast<W*>(newest(&W::staticMetaObject));
    }
    // Every window of kind W that is still open, in opening order.
    template <typename W> QList<W*> all() const
    {
        QList<W*> windows;
        for (const QPointer<QObject>& window : m_kinds.value(&W::staticMetaObject))
            if (window)
                windows.append(static_cast<W*>(window.data()));
        return windows;
    }

    // A closing window forgets its kind: every kind the window is one of
    // (its class or a base class) loses all its entries, also when the
    // window was an older one of the kind.
    void forgetKindOf(const QObject* window);
    // The window leaves the kinds it was added to; the others stay.
    void remove(const QObject* window);
    // The newest window of every kind that is an analysis window.
    QList<AnalyzeWindow*> newestAnalysisWindows() const;

private:
    void add(const QMetaObject* kind, QObject* window);
    QObject* newest(const QMetaObject* kind) const;

    QHash<const QMetaObject*, QList<QPointer<QObject>>> m_kinds;
};
