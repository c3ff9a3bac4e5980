/*
 * Builds a row of a file's check box, a grey line and a collapse box, and reports changes of
 * either box to the outside. A box's stateChanged reaches a slot here, which sends it on as a
 * signal with the file name added, so one listener can serve several rows and tell them apart.
 */
#include "analysis/demarcationcontroller.h"

#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include "platform/debugchannel.h"

DemarcationController::DemarcationController(QString fileName) : QWidget(nullptr), m_fileName(fileName)
{
    QWidget::setWindowTitle(QStringLiteral("Dematcation Widget"));
    createUI();
}

void DemarcationController::createUI()
{
    qCDebug(lcTrace) << "void DemarcationController::createUI() { START";
    m_layout = new QHBoxLayout(this);
    m_file = new QCheckBox(m_fileName, this);
    m_separator = new QFrame(this);
    // Fixed at two pixels high and free to grow in width, the frame fills the space between the
    // boxes as a thin line.
    m_separator->setFixedHeight(2);
    m_separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_separator->setStyleSheet(QStringLiteral("background-color: #999999;"));
    m_collapse = new QCheckBox(QStringLiteral("Collpase"), this);
    m_layout->addWidget(m_file);
    m_layout->addWidget(m_separator);
    m_layout->addWidget(m_collapse);
    connect(m_file, &QCheckBox::stateChanged, this,
            &DemarcationController::demarcationCheckBoxStateChanged);
    connect(m_collapse, &QCheckBox::stateChanged, this,
            &DemarcationController::collapseCheckBoxStateChanged);
    qCDebug(lcTrace) << "void DemarcationController::createUI() { END";
}

// setChecked emits stateChanged when the state really changes, so a change made here reaches the
// listeners just as a click does, while setting the present state again sends nothing.
void DemarcationController::setFileNameChecked(bool checked)
{
    qCDebug(lcTrace) << "void DemarcationController::setFileNameChecked(bool checked) { START";
    m_file->setChecked(checked);
    qCDebug(lcTrace) << "void DemarcationController::setFileNameChecked(bool checked) { END";
}

void DemarcationController::demarcationCheckBoxStateChanged(int state)
{
    emit demarcationCheckBoxStateChangedSignal(state, m_fileName);
}

void DemarcationController::collapseCheckBoxStateChanged(int state)
{
    emit collapseCheckBoxStateChangedSignal(state, m_fileName);
}
