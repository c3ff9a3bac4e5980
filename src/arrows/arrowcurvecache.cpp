/*
 * Answers curve lookups from a hash and asks the wrapped host only on the first request for a
 * name; names that were not found are remembered too.
 */
#include "arrows/arrowcurvecache.h"

ArrowCurve ArrowCurveCache::findCurve(const QString& name) const
{
    auto it = m_entries.constFind(name);
    if (it == m_entries.constEnd()) {
        auto entry = std::make_shared<Entry>();
        entry->curve = m_host.findCurve(name);
        if (entry->curve.found) {
            const CurveView& view = entry->curve.view;
            entry->levels.resize(view.count());
            for (int i = 0; i < view.count(); ++i)
                entry->levels[i] = entry->curve.level(i);
            // The curve points into its own entry, whose address stays fixed when the hash grows
            // because the entry is held by shared_ptr.
            entry->curve.levels = &entry->levels;
        }
        it = m_entries.insert(name, entry);
    }
    return (*it)->curve;
}
