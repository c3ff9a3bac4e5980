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

    // A coloured caption (a list's title, a notice): the look that a style
    // sheet of a background, a text colour and a padding above and below
    // gives a label, by the label's palette and margins instead. A style
    // sheet would give every block's caption a style of its own, polished
    // and measured caption by caption.
    static void setColoured(QLabel* label, const QColor& background, const QColor& text,
                            int padding = 0);

private:
    // The label's state that decides its hints.
    QString content(bool minimum) const;
};
