#include "analysis/analyzewindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>

#include "app/vorlixworkbench.h"

AnalyzeWindow::AnalyzeWindow(VorlixWorkbench* vorlix, const QString& title,
                             const char* clearingSlot, Frame frame, CloseBehaviour behaviour)
    : QWidget(vorlix, Qt::Window), m_vorlix(vorlix), m_clearingSlot(clearingSlot)
{
    if (frame == ScrollFrame) {
        m_scrollArea = new QScrollArea(vorlix);
        m_scrollArea->setWindowFlags(Qt::Window);
        m_scrollArea->setWidgetResizable(true);
        m_scrollArea->setWidget(this);
    }
    QWidget* shown = this->frame();
    shown->setWindowTitle(title);
    shown->setAttribute(Qt::WA_DeleteOnClose, behaviour == DeleteOnClose);
    shown->installEventFilter(this);
    if (vorlix)
        connect(vorlix, SIGNAL(openSaveWarningDialogStatus(QString)), this,
                SLOT(changeWindowStaysOnTopFlag(QString)));
}

QWidget* AnalyzeWindow::frame() const
{
    if (m_scrollArea)
        return m_scrollArea;
    return const_cast<AnalyzeWindow*>(this);
}

void AnalyzeWindow::showFrame()
{
    frame()->show();
}

void AnalyzeWindow::loadJsonObject(QJsonObject settings)
{
    m_loadedSettings = settings;
}

void AnalyzeWindow::changeWindowStaysOnTopFlag(QString status)
{
    QWidget* shown = frame();
    const bool wasVisible = shown->isVisible();
    if (status == QLatin1String("Opening"))
        shown->setWindowFlags((shown->windowFlags() & ~Qt::WindowStaysOnTopHint) |
                              Qt::WindowStaysOnBottomHint);
    else if (status == QLatin1String("Closing"))
        shown->setWindowFlags((shown->windowFlags() & ~Qt::WindowStaysOnBottomHint) |
                              Qt::WindowStaysOnTopHint);
    else
        return;
    // Changing the flags hides a window; only a shown one comes back.
    if (wasVisible)
        shown->show();
}

void AnalyzeWindow::disconnectOpenSaveWarningDialogStatus()
{
    if (m_vorlix)
        disconnect(m_vorlix, SIGNAL(openSaveWarningDialogStatus(QString)), this,
                   SLOT(changeWindowStaysOnTopFlag(QString)));
}

bool AnalyzeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == frame() && event->type() == QEvent::Close) {
        windowClosing();
        if (m_vorlix && m_clearingSlot)
            QMetaObject::invokeMethod(m_vorlix, m_clearingSlot, Qt::DirectConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void AnalyzeWindow::windowClosing() {}

AnalyzeWindow::~AnalyzeWindow()
{
    for (QHBoxLayout* row : {chooseColorLayout, fontSizeAddArrowLayout, addLabelButtonLayout})
        if (row && !row->parent())
            delete row;
}

// --- The colour, font and add-label rows (least form) ---

void AnalyzeWindow::createUI()
{
    if (useCurveColor_checkBox)
        return;
    useCurveColor_checkBox = new QCheckBox(QStringLiteral("Use Curve Color"), this);
    colorPreview_widget = new QWidget(this);
    colorPreview_widget->setMaximumWidth(25);
    useCustomColor_button = new QPushButton(QStringLiteral("Choose Color"), this);
    useCustomColor_button->setMaximumWidth(100);
    chooseColorLayout = new QHBoxLayout();
    chooseColorLayout->addWidget(useCurveColor_checkBox);
    chooseColorLayout->addWidget(colorPreview_widget);
    chooseColorLayout->addWidget(useCustomColor_button);

    fontSize_label = new QLabel(QStringLiteral("Font Size:"), this);
    fontSize_label->setMaximumWidth(60);
    fontSize_input = new QLineEdit(this);
    fontSize_input->setMaximumWidth(50);
    fontSize_input->setAlignment(Qt::AlignCenter);
    addArrow_checkBox = new QCheckBox(QStringLiteral("Add Arrow"), this);
    fontSizeAddArrowLayout = new QHBoxLayout();
    fontSizeAddArrowLayout->addWidget(fontSize_label);
    fontSizeAddArrowLayout->addWidget(fontSize_input);
    fontSizeAddArrowLayout->addWidget(addArrow_checkBox);

    addLabelButton = new QPushButton(QStringLiteral("Add Label"), this);
    addLabelButtonLayout = new QHBoxLayout();
    addLabelButtonLayout->addWidget(addLabelButton);

    setChooseColorLayoutVisible(false);
    setFontSizeAddArrowLayoutVisible(false);
    setAddLabelButtonLayoutVisible(false);

    // By signature, so that a subclass's override of a slot receives them.
    connect(useCurveColor_checkBox, SIGNAL(stateChanged(int)), this, SLOT(useCurveColor_checkBox_stateChanged()));
    connect(useCustomColor_button, SIGNAL(clicked(bool)), this, SLOT(useCustomColor_button_clicked()));
    connect(addLabelButton, SIGNAL(clicked(bool)), this, SLOT(addLabelButton_clicked()));

    useCurveColor_checkBox->setChecked(true);
    useCustomColor_button->setEnabled(false);
    fontSize_input->setText(QStringLiteral("10"));
}

void AnalyzeWindow::setFineTuningInterface_forLabel(Label*) {}
void AnalyzeWindow::replaceLabelButton_clicked() {}
void AnalyzeWindow::addLabelButton_clicked() {}

QColor AnalyzeWindow::getPreviewColor() const
{
    return colorPreview_widget ? colorPreview_widget->palette().color(QPalette::Window) : QColor();
}

int AnalyzeWindow::getFontSizeInput() const
{
    return fontSize_input ? fontSize_input->text().toInt() : 0;
}

void AnalyzeWindow::useCurveColor_checkBox_stateChanged()
{
    useCustomColor_button->setEnabled(!useCurveColor_checkBox->isChecked());
}

void AnalyzeWindow::useCustomColor_button_clicked()
{
    if (!m_vorlix)
        return;
    const QColor chosen = m_vorlix->showColorDialog(QColor(Qt::green));
    if (chosen.isValid())
        setColorPreview_widgetColor(chosen);
}

void AnalyzeWindow::setColorPreview_widgetColor(QColor color)
{
    QPalette palette = colorPreview_widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
    colorPreview_widget->setPalette(palette);
    colorPreview_widget->setAutoFillBackground(true);
    colorPreview_widget->repaint();
}

void AnalyzeWindow::setChooseColorLayoutVisible(bool visible)
{
    for (QWidget* widget : {static_cast<QWidget*>(useCurveColor_checkBox), colorPreview_widget,
                            static_cast<QWidget*>(useCustomColor_button)})
        widget->setVisible(visible);
    chooseColorLayoutVisible = visible;
}

void AnalyzeWindow::setFontSizeAddArrowLayoutVisible(bool visible)
{
    for (QWidget* widget : {static_cast<QWidget*>(fontSize_label), static_cast<QWidget*>(fontSize_input),
                            static_cast<QWidget*>(addArrow_checkBox)})
        widget->setVisible(visible);
    fontSizeAddArrowLayoutVisible = visible;
}

void AnalyzeWindow::setAddLabelButtonLayoutVisible(bool visible)
{
    addLabelButton->setVisible(visible);
    addLabelButtonLayoutVisible = visible;
}
