#pragma once

#include <QJsonObject>
#include <QLatin1String>
#include <QList>
#include <QVector>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// A row (or a block of rows) of a settings window. Its settings object is
// read off one table of (JSON key, field) that the row fills as it builds its
// fields, and a saved object is loaded back through the same table, in the
// table's order: a field whose change recomputes another is bound before it.
// Missing keys load as empty texts, unchecked boxes and 0.
class SettingsRow : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Each field under its key; a block's rows under their list's key.
    virtual QJsonObject rowSettings() const;
    virtual void loadRowSettings(const QJsonObject& settings);

protected:
    // A row this block just appended to its rows: shown and fitted by the
    // window as the window's own rows are (SettingsRowListWindow::rowAdded).
    void rowAdded(QWidget* row);

    // The text as a JSON string: a line edit's, a chooser's current text (set
    // by setCurrentText), a label's.
    void bindText(QLatin1String key, QLineEdit* edit);
    void bindText(QLatin1String key, QComboBox* box);
    void bindText(QLatin1String key, QLabel* label);
    // The text as a JSON number (a text that is no number gives 0), loaded
    // back as 'g' with 6 significant digits.
    void bindNumber(QLatin1String key, QLineEdit* edit);
    void bindChecked(QLatin1String key, QAbstractButton* box);
    // A block's rows: the settings of the rows that stand in `layout`, and
    // for each saved one a row from `addRow`, loaded.
    void bindRows(QLatin1String key, QVBoxLayout* layout, std::function<SettingsRow*()> addRow);
    // An object of its own (a list widget's): what `save` gives, and `load`
    // with the saved object (an empty one for none).
    void bindObject(QLatin1String key, std::function<QJsonObject()> save,
                    std::function<void(const QJsonObject&)> load);

private:
    enum class Kind { LineText, ChooserText, LabelText, Number, Checked, Rows, Object };
    struct Field
    {
        QLatin1String key;
        Kind kind;
        QWidget* widget = nullptr;
        QVBoxLayout* rows = nullptr;
        std::function<SettingsRow*()> addRow = {};
        std::function<QJsonObject()> save = {};
        std::function<void(const QJsonObject&)> load = {};
    };
    QVector<Field> m_fields;
};
