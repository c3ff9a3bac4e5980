#pragma once

// A widget type that only its source's later include declares.
#include <QString>

QString labelOf(const QWidget* widget);
