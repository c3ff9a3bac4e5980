/*
 * Cuts out and recolours the watermark picture, working on copies so the source image stays
 * unchanged.
 */
#include "chart/logotint.h"

#include <cmath>

QImage LogoTint::leftPart(const QImage& logo)
{
    return logo.copy(0, 0, int(std::trunc(logo.width() * 0.6)), logo.height());
}

QImage LogoTint::tinted(const QImage& logo, const QColor& color)
{
    // Gives one 32-bit QRgb per pixel, which the scan line cast below relies on.
    QImage image = logo.convertToFormat(QImage::Format_ARGB32);
    // 255 * 0.04 = 10.2, so alpha is 10.
    const QRgb faint = qRgba(color.red(), color.green(), color.blue(),
                             int(std::lround(255 * opacity)));
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) != 0 ? faint : qRgba(0, 0, 0, 0);
    }
    return image;
}
