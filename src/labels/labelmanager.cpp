#include "labels/labelmanager.h"

LabelManager::LabelManager(QObject* parent) : QObject(parent) {}

QJsonArray LabelManager::toJsonArray() const
{
    QJsonArray array;
    for (const QJsonObject& label : m_labels)
        if (!label.isEmpty())
            array.append(label);
    return array;
}

QList<int> LabelManager::createLabel_byJsonArray(const QJsonArray& labelJsonArray)
{
    QList<int> created;
    for (const QJsonValue& value : labelJsonArray) {
        created.append(m_labels.size());
        m_labels.append(value.toObject());
    }
    return created;
}

void LabelManager::setLabel(int index, const QJsonObject& label)
{
    if (index >= 0 && index < m_labels.size())
        m_labels[index] = label;
}

int LabelManager::getLabel_byId(const QString& id) const
{
    for (int i = 0; i < m_labels.size(); ++i)
        if (m_labels.at(i).value(QStringLiteral("id")).toString() == id)
            return i;
    return -1;
}

void LabelManager::deleteLabel(int index)
{
    if (index >= 0 && index < m_labels.size())
        m_labels.remove(index);
}

void LabelManager::xUnitTransformation(double, const QString&) {}

QString LabelManager::textOf(const QJsonObject& label)
{
    return label.value(QStringLiteral("text")).toString();
}

void LabelManager::setTextOf(QJsonObject& label, const QString& text)
{
    label.insert(QStringLiteral("text"), text);
}
