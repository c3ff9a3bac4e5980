#include "quantification/scombobox.h"

#include <QCompleter>
#include <QLineEdit>
#include <QWheelEvent>

#include "analysis/analysishost.h"

SComboBox::SComboBox(QWidget* parent) : QComboBox(parent) {}

void SComboBox::wheelEvent(QWheelEvent* event)
{
    // Not taken: a surrounding scroll area scrolls instead.
    event->ignore();
}

void setUpCurveNameComboBox(QComboBox* box, QWidget* parent, const QStringList& curveNames)
{
    auto* completer = new QCompleter(curveNames, parent);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setEditable(true);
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
