/*
 * Both size hints go through one helper that turns the box's state into a string and looks up a
 * shared size under it. A box that yields no string, or whose string has changed since its first
 * measurement, asks QComboBox directly.
 */
#include "analysis/settingsrowchooser.h"

#include "analysis/settingsrowsizes.h"

SettingsRowChooser::SettingsRowChooser(QWidget* parent) : QComboBox(parent) {}

QString SettingsRowChooser::content(bool minimum) const
{
    QString content;
    for (int number :
         {int(minimum), int(sizeAdjustPolicy()), minimumContentsLength(), iconSize().width(),
          iconSize().height(), int(isEditable()), int(hasFrame()), count()})
        SettingsRowSizes::addNumber(content, number);
    content.append(placeholderText());
    for (int i = 0; i < count(); ++i) {
        if (!itemIcon(i).isNull())
            return QString();
        // The zero character keeps item boundaries in the key: without it "a", "bc" and "ab", "c"
        // would give the same string.
        content.append(QChar(0));
        content.append(itemText(i));
    }
    return content;
}

QSize SettingsRowChooser::measured(bool minimum) const
{
    ensurePolished();
    const auto own = [this, minimum] {
        return minimum ? QComboBox::minimumSizeHint() : QComboBox::sizeHint();
    };
    const QString state = content(minimum);
    QString& first = m_firstContent[minimum ? 1 : 0];
    // An icon state is a null string, so it leaves the slot unset. The changed flag is never reset
    // and covers both hints.
    if (first.isNull())
        first = state;
    else if (state != first)
        m_changedSinceMeasured = true;
    if (state.isEmpty() || m_changedSinceMeasured)
        return own();
    return SettingsRowSizes::measuredOnce(this, state, own);
}

QSize SettingsRowChooser::sizeHint() const
{
    return measured(false);
}

QSize SettingsRowChooser::minimumSizeHint() const
{
    return measured(true);
}
