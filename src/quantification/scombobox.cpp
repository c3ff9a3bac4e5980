#include "quantification/scombobox.h"

#include <QCompleter>
#include <QLineEdit>
#include <QWheelEvent>

#include "analysis/analysishost.h"
#include "analysis/settingsrowsizes.h"

SComboBox::SComboBox(QWidget* parent) : QComboBox(parent) {}

QString SComboBox::content(bool minimum) const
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
        content.append(QChar(0));
        content.append(itemText(i));
    }
    return content;
}

QSize SComboBox::measured(bool minimum) const
{
    ensurePolished();
    const auto own = [this, minimum] {
        return minimum ? QComboBox::minimumSizeHint() : QComboBox::sizeHint();
    };
    const QString state = content(minimum);
    QString& first = m_firstContent[minimum ? 1 : 0];
    if (first.isNull())
        first = state;
    else if (state != first)
        m_changedSinceMeasured = true;
    if (state.isEmpty() || m_changedSinceMeasured)
        return own();
    return SettingsRowSizes::measuredOnce(this, state, own);
}

QSize SComboBox::sizeHint() const
{
    return measured(false);
}

QSize SComboBox::minimumSizeHint() const
{
    return measured(true);
}

void SComboBox::wheelEvent(QWheelEvent* event)
{
    // Not taken: a surrounding scroll area scrolls instead.
    event->ignore();
}

void setUpCurveNameComboBox(QComboBox* box, QWidget* parent, const QStringList& curveNames)
{
    auto* completer = new QCompleter(curveNames, parent);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Editable through a line edit of its own: setEditable() would build the
    // popup's list and its frame at once, a dozen widgets for every chooser
    // of every row, where the popup builds them when it first opens. The
    // edit has its completer before the box takes it, so the box makes no
    // completer of its own to be replaced at once.
    auto* edit = new QLineEdit(box);
    edit->setPalette(box->palette());
    edit->setCompleter(completer);
    box->setLineEdit(edit);
    box->insertItems(0, curveNames);
    box->setCompleter(completer);
    box->lineEdit()->setPlaceholderText(QStringLiteral("choose"));
    box->setInsertPolicy(QComboBox::NoInsert);
}

SComboBox* createCurveNameComboBox(QWidget* parent, AnalysisHost* host)
{
    auto* box = new SComboBox(parent);
    setUpCurveNameComboBox(box, parent,
                           host ? host->curveSet().chooserNames() : QStringList{QString()});
    return box;
}
