#include "quantification/scombobox.h"

#include <QCompleter>
#include <QLineEdit>
#include <QWheelEvent>

#include "analysis/analysishost.h"

SComboBox::SComboBox(QWidget* parent) : SettingsRowChooser(parent) {}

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
