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
    // The font database is the process's: every main window, label and
    // panel asks for the typefaces, and each registration would read the
    // files again and keep another copy of them.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    initAppResources();
    for (const char* font : fonts)
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
}
