// The settings file "info.txt" in the current directory. Settings are applied
// through the same actions, check boxes and slots that the user would use, so
// every handler of a menu action also runs for a restored setting.
#include "app/vorlixworkbench.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>

#include "app/ui_vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "chart/chartlook.h"
#include "files/openedfile.h"
#include "platform/debugchannel.h"

namespace {
const QString infoFileName = QStringLiteral("info.txt");
// A settings file is a few hundred bytes; anything far larger is no settings file.
constexpr qint64 maxInfoFileSize = 1 << 20;

QString checkDigit(const QAction* action)
{
    return action->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// One digit per axis: X, Y1, Y2, then the third axis, which readers that
// know three axes pass over.
QString checkDigits(const QAction* x, const QAction* y, const QAction* y2, const QAction* y3)
{
    return QLatin1Char('[') + checkDigit(x) + checkDigit(y) + checkDigit(y2) + checkDigit(y3) +
           QLatin1Char(']');
}

// Positions of the first three axes missing from a short value count as
// "0"; a value of three digits, as files written before the third axis had
// its digit hold, leaves the third axis as it is.
void applyCheckDigits(QString value, QAction* x, QAction* y, QAction* y2, QAction* y3)
{
    value.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QAction* const actions[] = {x, y, y2};
    for (int i = 0; i < 3; ++i)
        actions[i]->setChecked(i < value.size() && value.at(i) == QLatin1Char('1'));
    if (value.size() > 3)
        y3->setChecked(value.at(3) == QLatin1Char('1'));
}

struct RangeEdit
{
    const char* key;
    QLineEdit* Ui::VorlixWorkbenchPanel::*edit;
    void (VorlixWorkbench::*finished)();
};

const RangeEdit rangeEdits[] = {
    {"lineEdit_Xaxis_max", &Ui::VorlixWorkbenchPanel::lineEdit_Xaxis_max,
     &VorlixWorkbench::on_lineEdit_Xaxis_max_editingFinished},
    {"lineEdit_Xaxis_min", &Ui::VorlixWorkbenchPanel::lineEdit_Xaxis_min,
     &VorlixWorkbench::on_lineEdit_Xaxis_min_editingFinished},
    {"lineEdit_Yaxis_max", &Ui::VorlixWorkbenchPanel::lineEdit_Yaxis_max,
     &VorlixWorkbench::on_lineEdit_Yaxis_max_editingFinished},
    {"lineEdit_Yaxis_min", &Ui::VorlixWorkbenchPanel::lineEdit_Yaxis_min,
     &VorlixWorkbench::on_lineEdit_Yaxis_min_editingFinished},
    {"lineEdit_Y2axis_max", &Ui::VorlixWorkbenchPanel::lineEdit_Y2axis_max,
     &VorlixWorkbench::on_lineEdit_Y2axis_max_editingFinished},
    {"lineEdit_Y2axis_min", &Ui::VorlixWorkbenchPanel::lineEdit_Y2axis_min,
     &VorlixWorkbench::on_lineEdit_Y2axis_min_editingFinished},
};

// The five label-loading options with their keys in "info.txt".
QList<QPair<QString, QAction*>> labelLoadingOptions(const Ui::VorlixWorkbench* ui)
{
    return {
        {QStringLiteral("LoadLabelOption_AlwaysAsk"), ui->actionAlways_Ask},
        {QStringLiteral("LoadLabelOption_Upper0_75"), ui->actionUpper_0_75},
        {QStringLiteral("LoadLabelOption_Medium0_5"), ui->actionMedium_0_5},
        {QStringLiteral("LoadLabelOption_Low0_25"), ui->actionLow_0_25},
        {QStringLiteral("LoadLabelOption_DoNotLoad"), ui->actionDo_Not_Load_Label},
    };
}

QAction* labelLoadingOption(const Ui::VorlixWorkbench* ui, const QString& key)
{
    for (const auto& option : labelLoadingOptions(ui))
        if (option.first == key)
            return option.second;
    return nullptr;
}

const RangeEdit* rangeEdit(const QString& key)
{
    for (const RangeEdit& range : rangeEdits)
        if (key == QLatin1String(range.key))
            return &range;
    return nullptr;
}
} // namespace

QString VorlixWorkbench::getAxisFontSizeSetting()
{
    return m_chartAxes->fontSizeSetting();
}

void VorlixWorkbench::saveInfo()
{
    // The settings file is the top-level window's: a main window embedded
    // as a plot writes none.
    if (parentWidget())
        return;
    const auto boxDigit = [](const QCheckBox* box) {
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    const QList<QPair<QString, QString>> lines{
        {QStringLiteral("ui_theme"), get_ui_theme()},
        {QStringLiteral("aboutPageHasShown"),
         aboutPageHasShown ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("isLegendVisible"), checkDigit(ui->actionLegend)},
        {QStringLiteral("isGridLineVisible"), boxDigit(ui->checkBox_GridLine)},
        {QStringLiteral("isSubGridLineVisible"), boxDigit(ui->checkBox_SubGridLine)},
        {QStringLiteral("AxisLabelSetting"),
         checkDigits(ui->actionX_Axis_Label, ui->actionY_Axis_Label, ui->actionY2_Axis_Label,
                     ui->actionY3_Axis_Label)},
        {QStringLiteral("TickLabelSetting"),
         checkDigits(ui->actionX_Tick_Label, ui->actionY_Tick_Label, ui->actionY2_Tick_Label,
                     ui->actionY3_Tick_Label)},
        {QStringLiteral("TicksSetting"),
         checkDigits(ui->actionX_Axis_Ticks, ui->actionY_Axis_Ticks, ui->actionY2_Axis_Ticks,
                     ui->actionY3_Axis_Ticks)},
        {QStringLiteral("SubTicksSetting"),
         checkDigits(ui->actionX_Axis_SubTicks, ui->actionY_Axis_SubTicks,
                     ui->actionY2_Axis_SubTicks, ui->actionY3_Axis_SubTicks)},
        {QStringLiteral("AxisFontSizeSetting"), m_chartAxes->fontSizeSetting()},
    };
    QString text = QStringLiteral("Window Info:\r\n");
    for (const auto& line : lines)
        text += line.first + QLatin1Char(':') + line.second + QStringLiteral("\r\n");
    for (const auto& option : labelLoadingOptions(ui))
        text +=
            option.first + QLatin1Char(':') + checkDigit(option.second) + QStringLiteral("\r\n");

    // Every open saves the settings: a file that holds them already is left
    // alone, sparing the wait for the disk that a new one costs.
    const QByteArray bytes = text.toUtf8();
    OpenedFile current;
    if (current.read(infoFileName, bytes.size()) == OpenedFile::Status::Read &&
        current.bytes() == bytes)
        return;
    // A failed write leaves the previous file as it was.
    QSaveFile file(infoFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        qCDebug(lcTrace) << "void VorlixWorkbench::saveInfo(){ FAILED";
        return;
    }
    qCDebug(lcTrace) << "void VorlixWorkbench::saveInfo(){ SUCCESS!";
}

namespace {
void applySettingsLine(VorlixWorkbench& w, const QString& key, const QString& value)
{
    const bool one = value == QLatin1String("1");
    if (key == QLatin1String("ui_theme")) {
        // The theme follows the check mark of its menu entry; a name that is
        // neither theme leaves it as it is.
        w.switch_UI_theme_checkableMenu(value);
    } else if (key == QLatin1String("aboutPageHasShown")) {
        w.aboutPageHasShown = value.toInt() != 0;
    } else if (key == QLatin1String("isLegendVisible")) {
        w.ui->actionLegend->setChecked(one);
    } else if (key == QLatin1String("isGridLineVisible")) {
        w.ui->checkBox_GridLine->setChecked(one);
        w.on_checkBox_GridLine_clicked(one);
    } else if (key == QLatin1String("isSubGridLineVisible")) {
        w.ui->checkBox_SubGridLine->setChecked(one);
        w.on_checkBox_SubGridLine_clicked(one);
    } else if (key == QLatin1String("AxisLabelSetting")) {
        applyCheckDigits(value, w.ui->actionX_Axis_Label, w.ui->actionY_Axis_Label,
                         w.ui->actionY2_Axis_Label, w.ui->actionY3_Axis_Label);
    } else if (key == QLatin1String("TickLabelSetting")) {
        applyCheckDigits(value, w.ui->actionX_Tick_Label, w.ui->actionY_Tick_Label,
                         w.ui->actionY2_Tick_Label, w.ui->actionY3_Tick_Label);
    } else if (key == QLatin1String("TicksSetting")) {
        applyCheckDigits(value, w.ui->actionX_Axis_Ticks, w.ui->actionY_Axis_Ticks,
                         w.ui->actionY2_Axis_Ticks, w.ui->actionY3_Axis_Ticks);
    } else if (key == QLatin1String("SubTicksSetting")) {
        applyCheckDigits(value, w.ui->actionX_Axis_SubTicks, w.ui->actionY_Axis_SubTicks,
                         w.ui->actionY2_Axis_SubTicks, w.ui->actionY3_Axis_SubTicks);
    } else if (key == QLatin1String("AxisFontSizeSetting")) {
        // Triggering the entry runs its handler, which records the size.
        if (value == QLatin1String("small"))
            w.ui->actionAxisSize_Small->trigger();
        else
            w.ui->actionAxisSize_Big->trigger();
    } else if (QAction* option = labelLoadingOption(w.ui, key)) {
        option->setChecked(one);
    } else if (key == QLatin1String("windowPos_x")) {
        w.move(value.toInt(), w.y());
    } else if (key == QLatin1String("windowPos_y")) {
        w.move(w.x(), value.toInt());
    } else if (key == QLatin1String("windowSize_x")) {
        w.resize(value.toInt(), w.height());
    } else if (key == QLatin1String("windowSize_y")) {
        w.resize(w.width(), value.toInt());
    } else if (key == QLatin1String("actionX_axis_log_mode") ||
               key == QLatin1String("actionY_axis_log_mode") ||
               key == QLatin1String("actionY2_axis_log_mode") ||
               key == QLatin1String("actionY3_axis_log_mode")) {
        // The key is the action's object name; its handler switches the axis scale.
        w.findChild<QAction*>(key)->setChecked(value.toInt() != 0);
    } else if (const RangeEdit* range = rangeEdit(key)) {
        // The line edit's own handler applies the range.
        (w.ui->*(range->edit))->setText(value);
        (w.*(range->finished))();
    } else if (key == QLatin1String("hightlight_color")) {
        w.chartLook().state().highLight.setColor(QColor(value));
    }
}
} // namespace

void VorlixWorkbench::readInfo()
{
    OpenedFile file;
    if (file.read(infoFileName, maxInfoFileSize) != OpenedFile::Status::Read)
        return;
    const QString text = QString::fromUtf8(file.bytes());
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A line without ":" (an empty one, say) carries no setting.
        if (!line.contains(QLatin1Char(':')))
            continue;
        const QStringList parts = line.split(QLatin1Char(':'));
        applySettingsLine(*this, parts.at(0), parts.at(1));
    }
}
