#pragma once

#include <QColor>
#include <QImage>

// The logo watermark: the left part of the maker's picture in one colour,
// faint enough to sit behind the curves.
class LogoTint
{
public:
    static constexpr double opacity = 0.04;
    // The first trunc(width x 0.6) columns, full height.
    static QImage leftPart(const QImage& logo);
    // Every pixel that is not fully transparent becomes color at full
    // strength, then the whole picture is laid down at the watermark's
    // opacity; transparent pixels stay transparent.
    static QImage tinted(const QImage& logo, const QColor& color);
};
