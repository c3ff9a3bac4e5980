#pragma once

#include <QComboBox>

// A curve chooser of a settings row: a plain combo box whose size hints are
// those a QComboBox measures, measured once for all the choosers with the
// same items and look (SettingsRowSizes), since the rows of a window hold
// the same curve list.
class SettingsRowChooser : public QComboBox
{
    Q_OBJECT
public:
    explicit SettingsRowChooser(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The box's state that decides its hints; empty when an item has an
    // icon (those are measured box by box).
    QString content(bool minimum) const;
    QSize measured(bool minimum) const;

    // The state the box was first measured in. A QComboBox keeps the hints
    // it measured when its items change later (until it is first shown):
    // a box whose items changed measures itself, as a QComboBox does.
    mutable QString m_firstContent[2];
    mutable bool m_changedSinceMeasured = false;
};
