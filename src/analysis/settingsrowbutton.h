#pragma once

#include "analysis/settingsrowsizes.h"

// A button of a settings row ("-", "Calculate", "Linked"): a QPushButton or
// QCheckBox whose size hint is measured once for its text and look and
// shared by every button alike (SettingsRowSizes). Its minimum size hint
// follows from the hint, as the button's own does.
template <class Button> class SettingsRowButton : public Button
{
public:
    using Button::Button;

    QSize sizeHint() const override
    {
        this->ensurePolished();
        const QString content = SettingsRowSizes::buttonContent(this);
        if (content.isEmpty())
            return Button::sizeHint();
        return SettingsRowSizes::measuredOnce(this, content, [this] { return Button::sizeHint(); });
    }
};
