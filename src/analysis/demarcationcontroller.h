#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QHBoxLayout;

// The header row of one opened file in an element list: the file's check
// box, a separator and the "Collpase" box that folds the file's rows away.
class DemarcationController : public QWidget
{
    Q_OBJECT
public:
    explicit DemarcationController(QString fileName);

    QString getFileName() const { return m_fileName; }
    void setFileNameChecked(bool checked);
    QCheckBox* fileCheckBox() const { return m_file; }
    QCheckBox* collapseCheckBox() const { return m_collapse; }

signals:
    void demarcationCheckBoxStateChangedSignal(int, QString);
    void collapseCheckBoxStateChangedSignal(int, QString);

public slots:
    void demarcationCheckBoxStateChanged(int state);
    void collapseCheckBoxStateChanged(int state);

private:
    void createUI();

    QHBoxLayout* m_layout = nullptr;
    QString m_fileName;
    QCheckBox* m_file = nullptr;
    QFrame* m_separator = nullptr;
    QCheckBox* m_collapse = nullptr;
};
