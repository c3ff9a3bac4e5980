#pragma once

#include <QLabel>

// A caption of a settings row ("LB:", "Count", a field's label): a plain
// label whose size hints are measured once for its text and look and shared
// by every caption alike (SettingsRowSizes), so a restore of a thousand rows
// measures each caption text once. It shows and behaves as a QLabel.
class SettingsRowCaption : public QLabel
{
public:
    explicit SettingsRowCaption(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The label's state that decides its hints.
    QString content(bool minimum) const;
};
