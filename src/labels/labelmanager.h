#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QVector>

// Least form of the chart's label manager: it keeps each label as its JSON
// object, so projects and label exports carry their labels through a save
// and a reopen unchanged. The label classes that draw them replace it.
class LabelManager : public QObject
{
    Q_OBJECT
public:
    explicit LabelManager(QObject* parent = nullptr);

    // One object per label, empty objects left out.
    QJsonArray toJsonArray() const;
    // One label per object of the array; returns the indices of the new labels in array order.
    QList<int> createLabel_byJsonArray(const QJsonArray& labelJsonArray);

    int labelCount() const { return m_labels.size(); }
    QJsonObject label(int index) const { return m_labels.value(index); }
    void setLabel(int index, const QJsonObject& label);
    // The index of the first label with that "id", or -1.
    int getLabel_byId(const QString& id) const;
    void deleteLabel(int index);
    // Labels convert their x positions when the depth unit changes; the
    // stored objects carry no position of their own in this form.
    void xUnitTransformation(double factor, const QString& toUnit);

    // The text of a text label ("text").
    static QString textOf(const QJsonObject& label);
    static void setTextOf(QJsonObject& label, const QString& text);

private:
    QVector<QJsonObject> m_labels;
};
