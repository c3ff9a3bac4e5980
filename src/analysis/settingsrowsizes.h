#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

// The size hints of the widgets that every row of a settings window repeats
// (captions, curve choosers): measuring a text shapes it glyph by glyph, and
// a thousand rows would measure the same few texts a thousand times. A hint
// is measured once for the widget's kind, style, font and screen and what
// the widget says decides it (`content`: its text, items, margins), and
// shared by every widget alike. Widgets under a style sheet are measured
// each on its own, since the sheet's rules are not in the key.
namespace SettingsRowSizes {

QSize measuredOnce(const QWidget* widget, const QString& content,
                   const std::function<QSize()>& measure);

// `content` grown by a number, as the keys put it.
void addNumber(QString& content, int number);

// A button's state that decides its size hint: its text, icon size and kind
// of push button; empty when it has an icon or a menu (measured button by
// button).
QString buttonContent(const QAbstractButton* button);

} // namespace SettingsRowSizes
