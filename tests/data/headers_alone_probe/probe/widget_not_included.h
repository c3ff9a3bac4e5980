#pragma once

// A widget type after a header that does not declare it.
#include <QString>

QWidget* widgetNamed(const QString& name);
