#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCPGraph;
class ReworkHost;

// The base of every panel of a rework window (shift, magnify, constant,
// a.u. align and the others). A click on a panel brings the chart back to
// the panel's undo stamp, which follows the history when its oldest
// snapshots are dropped, and asks the window for the focus.
class ReworkController : public QWidget
{
    Q_OBJECT
public:
    explicit ReworkController(ReworkHost* host);

    // Builds the panel's widgets; each panel calls its own from its constructor.
    virtual void createUI() {}
    // A solid grey-blue background for the panel in focus, transparent otherwise.
    void setHighlighted(bool highlighted);
    // Gives a panel's number input or read-out the fixed width in which a
    // number of 6 significant digits shows whole ("-1.23457e+18"), never
    // less than 50: a narrower field hides the number's first digits.
    static void fitNumberWidth(QWidget* field);

    QString controllerName;
    // -100: not set; a negative stamp never restores anything.
    int undoStamp = -100;
    // What the panel reaches of the main window; null once the host has gone.
    QPointer<ReworkHost> host;
    bool isFocused = false;

public slots:
    void undoStamp_minus_one();
    void set_undoStamp(int undoStamp);
    void set_controllerName(QString controllerName);

signals:
    void getFocus(QString controllerName);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The panels of a window: closed (each runs its own close handling),
// hidden or shown together. Panels already gone are passed over.
void closeReworkControllers(const QList<QPointer<ReworkController>>& controllers);
void hideReworkControllers(const QList<QPointer<ReworkController>>& controllers);
void showReworkControllers(const QList<QPointer<ReworkController>>& controllers);

// Takes a panel's own chart graph (a line or a working copy) off the chart
// and deletes it; a graph already gone is passed over.
void removeReworkGraph(QCPGraph* graph);
