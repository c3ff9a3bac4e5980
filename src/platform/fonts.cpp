#include "platform/fonts.h"

#include <QFontDatabase>
#include <QString>

#include "platform/appresources.h"

void loadCustomFonts()
{
    static const char* const fonts[] = {
        ":/Fonts/TitilliumWeb-Light.ttf",      ":/Fonts/Raleway-Regular.ttf",
        ":/Fonts/RobotoCondensed-Regular.ttf", ":/Fonts/Lato-Regular.ttf",
        ":/Fonts/OpenSans-Bold.ttf",           ":/Fonts/Eczar-Regular.ttf",
        ":/Fonts/VarelaRound-Regular.ttf",     ":/Fonts/CutiveMono-Regular.ttf",
        ":/Fonts/RobotoMono-Regular.ttf",
    };
    initAppResources();
    for (const char* font : fonts)
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
}
