#include "platform/slotsbyname.h"

#include <QByteArray>
#include <QDebug>
#include <QHash>
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <algorithm>

namespace {

// The signal of sender named by the end of a slot's name: the one of that
// exact signature, else the first one declared with that name whose
// parameters start with the slot's. -1 when there is none.
int signalNamed(const QObject* sender, const char* signal, const char* slot)
{
    const QMetaObject* meta = sender->metaObject();
    const int exact = meta->indexOfSignal(signal);
    if (exact >= 0)
        return exact;
    const int length = int(qstrlen(signal)) - 1; // without the closing ')'
    int first = -1;
    QList<QByteArray> compatible;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        if (qstrncmp(method.methodSignature().constData(), signal, length) == 0) {
            if (first < 0)
                first = i;
            compatible.append(method.methodSignature());
        }
    }
    if (compatible.size() > 1)
        qWarning() << "QMetaObject::connectSlotsByName: Connecting slot" << slot
                   << "with the first of the following compatible signals:" << compatible;
    return first;
}

} // namespace

void connectSlotsByName(QObject* object)
{
    if (!object)
        return;
    const QMetaObject* meta = object->metaObject();
    // The candidates in QMetaObject::connectSlotsByName's order: the
    // children depth first, the object itself last.
    const QObjectList objects = object->findChildren<QObject*>(QString()) << object;
    QHash<QByteArray, QVector<int>> byName;
    for (int i = 0; i < objects.size(); ++i) {
        const QByteArray name = objects.at(i)->objectName().toLatin1();
        if (!name.isEmpty())
            byName[name].append(i);
    }
    for (int m = 0; m < meta->methodCount(); ++m) {
        const QByteArray signature = meta->method(m).methodSignature();
        const char* slot = signature.constData();
        if (signature.size() < 3 || slot[0] != 'o' || slot[1] != 'n' || slot[2] != '_')
            continue;
        // Every child whose name, followed by '_', starts the rest of the
        // slot's name, in the order of the list.
        QVector<int> candidates;
        for (int end = 3; end < signature.size(); ++end) {
            if (slot[end] != '_' || end == 3)
                continue;
            const auto found = byName.constFind(QByteArray::fromRawData(slot + 3, end - 3));
            if (found != byName.constEnd())
                candidates += *found;
        }
        std::sort(candidates.begin(), candidates.end());
        bool connected = false;
        for (int index : candidates) {
            const QObject* sender = objects.at(index);
            const int nameLength = int(sender->objectName().toLatin1().size());
            const int signal = signalNamed(sender, slot + nameLength + 4, slot);
            if (signal < 0)
                continue;
            if (QObject::connect(sender, sender->metaObject()->method(signal), object, meta->method(m))) {
                connected = true;
                break;
            }
        }
        if (connected) {
            // The overloads made for default arguments are connected with it.
            while (meta->method(m + 1).attributes() & QMetaMethod::Cloned)
                ++m;
        } else if (!(meta->method(m).attributes() & QMetaMethod::Cloned)) {
            const int paren = signature.indexOf('(');
            if (signature.lastIndexOf('_', paren - 1) > 3)
                qWarning("QMetaObject::connectSlotsByName: No matching signal for %s", slot);
        }
    }
}
