#pragma once

#include <QObject>
#include <QStringList>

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
    QStringList startingWith(const QString& prefix) const
    {
        QStringList found;
        for (const QString& call : calls)
            if (call.startsWith(prefix))
                found << call;
        return found;
    }
};
