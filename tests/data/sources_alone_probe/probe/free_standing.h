#pragma once

// A header that no source includes first: checked by itself.
#include <QString>

QWidget* widgetNamed(const QString& name);
