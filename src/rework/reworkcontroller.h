#pragma once

#include <QString>
#include <QWidget>

class VorlixWorkbench;

// A panel of a rework window, as far as the undo history goes: a click on
// it brings the chart back to the panel's undo stamp, which follows the
// history when its oldest snapshots are dropped.
class ReworkController : public QWidget
{
    Q_OBJECT
public:
    ReworkController(QWidget* mainWindow, QString controllerName, QWidget* parent = nullptr);

    int undoStamp = -1;
    QString controllerName;

public slots:
    void undoStamp_minus_one();
    void set_undoStamp(int undoStamp);

signals:
    void getFocus(QString controllerName);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    VorlixWorkbench* m_vorlix = nullptr;
};
