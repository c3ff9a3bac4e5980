#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// What the alignment-service panel of an auto-process helper offers the
// service while a request runs: the progress bar of each client ("BUSY",
// "DONE", "RESET"), its status and elapsed-time labels, whether the helper
// runs a developer batch, and the helper's list of failed steps. A panel
// registers with AlignmentService::attachPanel; the first one attached and
// still alive is the one the service talks to.
class ServicePanel
{
public:
    virtual ~ServicePanel() = default;
    virtual void setApiProgressBarState(QString state, int apiId) = 0;
    virtual void setApiRespondLabelText(QString text, int apiId) = 0;
    virtual void setApiRespondTimeLabelText(QString text, int apiId) = 0;
    virtual bool isBatchMode() const = 0;
    virtual void addFailedStep(int stepId, QString message) = 0;
    // For the developer service batch: batch mode on or off, the failure
    // texts recorded so far (step results other than "done" and the
    // service's own failures), in order, and the client's arrow-source box
    // checked as a user checks it. A panel without these offers no batch:
    // the batch then fails its cases with a clear text instead of waiting.
    virtual void setBatchMode(bool) {}
    virtual QStringList failedStepMessages() const { return QStringList(); }
    virtual bool checkArrowSource(int) { return false; }
};

#define ServicePanel_iid "org.tessaline.ServicePanel"
Q_DECLARE_INTERFACE(ServicePanel, ServicePanel_iid)
