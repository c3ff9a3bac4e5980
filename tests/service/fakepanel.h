#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "service/servicepanel.h"

// A service panel that records what the service tells it, as "STATE id",
// "respond id text", "time id text" and "failed step text" lines.
class FakePanel : public QObject, public ServicePanel
{
    Q_OBJECT
    Q_INTERFACES(ServicePanel)
public:
    QStringList calls;
    bool batchMode = false;

    void setApiProgressBarState(QString state, int apiId) override
    {
        calls << state + " " + QString::number(apiId);
    }
    void setApiRespondLabelText(QString text, int apiId) override
    {
        calls << "respond " + QString::number(apiId) + " " + text;
    }
    void setApiRespondTimeLabelText(QString text, int apiId) override
    {
        calls << "time " + QString::number(apiId) + " " + text;
    }
    bool isBatchMode() const override { return batchMode; }
    void addFailedStep(int stepId, QString message) override
    {
        calls << "failed " + QString::number(stepId) + " " + message;
    }
    // The developer batch's side: checked boxes are recorded as "check id"
    // and handed to onCheck when it is set.
    void setBatchMode(bool on) override
    {
        batchMode = on;
        calls << QStringLiteral("batch ") + (on ? "on" : "off");
    }
    QStringList failedStepMessages() const override
    {
        QStringList messages;
        for (const QString& call : calls)
            if (call.startsWith(QLatin1String("failed ")))
                messages << call.section(QLatin1Char(' '), 2);
        return messages;
    }
    bool checkArrowSource(int apiId) override
    {
        calls << "check " + QString::number(apiId);
        if (onCheck)
            onCheck(apiId);
        return true;
    }
    std::function<void(int)> onCheck;

    QStringList startingWith(const QString& prefix) const
    {
        QStringList found;
        for (const QString& call : calls)
            if (call.startsWith(prefix))
                found << call;
        return found;
    }
};
