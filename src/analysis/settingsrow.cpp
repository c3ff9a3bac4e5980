/*
 * Saves and loads a row of widgets through a list of bindings, so that one pair of methods serves
 * rows with different fields. Each bind call appends a key, a kind and the widget, layout or
 * callbacks behind it; rowSettings and loadRowSettings both walk that list in binding order and
 * recurse into nested rows. The kind decides which widget type the stored pointer is cast to, and
 * bound widgets must still exist when either method runs.
 */
#include "analysis/settingsrow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "analysis/layouthelpers.h"
#include "analysis/settingsrowlistwindow.h"

// Hands the new row to the nearest SettingsRowListWindow among the parents, however deep this row
// is nested. Outside such a window the row is simply shown.
void SettingsRow::rowAdded(QWidget* row)
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* window = qobject_cast<SettingsRowListWindow*>(up)) {
            window->rowAdded(row);
            return;
        }
    }
    row->show();
}

// The overload chosen by the widget's type fixes the kind, which keeps the later static_cast
// correct.
void SettingsRow::bindText(QLatin1String key, QLineEdit* edit)
{
    m_fields.append({key, Kind::LineText, edit, nullptr, {}});
}

void SettingsRow::bindText(QLatin1String key, QComboBox* box)
{
    m_fields.append({key, Kind::ChooserText, box, nullptr, {}});
}

void SettingsRow::bindText(QLatin1String key, QLabel* label)
{
    m_fields.append({key, Kind::LabelText, label, nullptr, {}});
}

void SettingsRow::bindNumber(QLatin1String key, QLineEdit* edit)
{
    m_fields.append({key, Kind::Number, edit, nullptr, {}});
}

void SettingsRow::bindChecked(QLatin1String key, QAbstractButton* box)
{
    m_fields.append({key, Kind::Checked, box, nullptr, {}});
}

void SettingsRow::bindRows(QLatin1String key, QVBoxLayout* layout,
                           std::function<SettingsRow*()> addRow)
{
    m_fields.append({key, Kind::Rows, nullptr, layout, std::move(addRow)});
}

void SettingsRow::bindObject(QLatin1String key, std::function<QJsonObject()> save,
                             std::function<void(const QJsonObject&)> load)
{
    m_fields.append({key, Kind::Object, nullptr, nullptr, {}, std::move(save), std::move(load)});
}

QJsonObject SettingsRow::rowSettings() const
{
    QJsonObject settings;
    for (const Field& field : m_fields) {
        QJsonValue value;
        switch (field.kind) {
        case Kind::LineText:
            value = static_cast<QLineEdit*>(field.widget)->text();
            break;
        case Kind::ChooserText:
            value = static_cast<QComboBox*>(field.widget)->currentText();
            break;
        case Kind::LabelText:
            value = static_cast<QLabel*>(field.widget)->text();
            break;
        case Kind::Number:
            value = static_cast<QLineEdit*>(field.widget)->text().toDouble();
            break;
        case Kind::Checked:
            value = static_cast<QAbstractButton*>(field.widget)->isChecked();
            break;
        case Kind::Rows: {
            QJsonArray rows;
            for (const SettingsRow* row : widgetsOfLayout<SettingsRow>(field.rows))
                rows.append(row->rowSettings());
            value = rows;
            break;
        }
        case Kind::Object:
            value = field.save();
            break;
        }
        settings.insert(field.key, value);
    }
    return settings;
}

void SettingsRow::loadRowSettings(const QJsonObject& settings)
{
    for (const Field& field : m_fields) {
        // A missing key is not skipped: it reads as empty text, 0, false, no rows or an empty
        // object, and that is what gets loaded.
        const QJsonValue value = settings.value(field.key);
        switch (field.kind) {
        case Kind::LineText:
            static_cast<QLineEdit*>(field.widget)->setText(value.toString());
            break;
        case Kind::ChooserText:
            // A box that is not editable changes only if the text matches one of its entries;
            // otherwise its choice stays.
            static_cast<QComboBox*>(field.widget)->setCurrentText(value.toString());
            break;
        case Kind::LabelText:
            static_cast<QLabel*>(field.widget)->setText(value.toString());
            break;
        case Kind::Number:
            // Six significant digits are shown, so 0.123456789 becomes "0.123457", and a later
            // save reads that shorter text.
            static_cast<QLineEdit*>(field.widget)
                ->setText(QString::number(value.toDouble(), 'g', 6));
            break;
        case Kind::Checked:
            static_cast<QAbstractButton*>(field.widget)->setChecked(value.toBool());
            break;
        case Kind::Rows:
            // Rows are added to those already in the layout, one per saved entry. An entry for
            // which addRow gives null is passed over.
            for (const QJsonValue& row : value.toArray())
                if (SettingsRow* added = field.addRow())
                    added->loadRowSettings(row.toObject());
            break;
        case Kind::Object:
            field.load(value.toObject());
            break;
        }
    }
}
