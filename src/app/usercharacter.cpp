/*
 * Fixes the edition, version, titles and fonts of the build as global constants and converts
 * editions and file formats to and from text. The edition and the release flag come from macros
 * that the build may define; the defaults here apply otherwise. A window title is put together
 * from titlePrefixByCharacter, the version text and titleSuffixByCharacter, and composeWindowTitle
 * then adds the window's own text and the build mark. The text converters are pairs whose strings
 * must stay equal on both sides.
 */
#include "app/usercharacter.h"

#include <QDebug>

#ifndef TESSALINE_EDITION
#define TESSALINE_EDITION 2
#endif
#ifndef TESSALINE_RELEASE_BUILD
#define TESSALINE_RELEASE_BUILD 1
#endif

// The cast checks nothing. A number without a case in the switches below gives empty titles and an
// empty name instead of an error.
const UserCharacter buildUserCharacter = static_cast<UserCharacter>(TESSALINE_EDITION);
const bool isReleaseBuild = TESSALINE_RELEASE_BUILD != 0;
const bool saveTslAsJsonProject = true;
const bool encryptVlxFiles = true;
const int defaultTraitPointsCount = 9;

const QString versionText = QStringLiteral("v10.6.30");
// Set during static initialisation, whose order between source files is not fixed: a static
// initialiser elsewhere must not count on the strings of this file being ready.
const QString applicationTitle = getTitleByCharacter(buildUserCharacter);

const QString appFontFamily = QStringLiteral("Roboto Condensed");
const int appFontSize = 10;
const QString axisLabelFontFamily = QStringLiteral("Roboto Condensed");
const int axisLabelFontSize_Small = 10;
const int axisLabelFontSize_Big = 20;
const QString tickLabelFontFamily = QStringLiteral("Roboto Condensed");
const int tickLabelFontSize_Small = 10;
const int tickLabelFontSize_Big = 20;
const QString widgetFontFamily = QStringLiteral("Roboto Condensed");
const int widgetFontSize = 10;
const QString labelFontFamily = QStringLiteral("Consolas");
const int labelFontSize = 10;

QString getTitleByCharacter(UserCharacter character)
{
    switch (character) {
    case cManager: return QStringLiteral("Vorlix Manager");
    case cEngineer: return QStringLiteral("Vorlix Engineer");
    case cCustomer: return QStringLiteral("Tessaline");
    case cDeveloper: return QStringLiteral("cDeveloper");
    }
    // Reached only by a value without a case. As the switch has no default, compilers can warn
    // when a new enumerator is not handled.
    return QString();
}

QString composeWindowTitle(const QString& windowInfo, const QString& editionTitle,
                           bool releaseBuild)
{
    // Nothing is put between the two parts, so a caller that passes a windowInfo must end it with
    // its own separator.
    QString title = windowInfo + editionTitle;
    if (!releaseBuild)
        title += QStringLiteral(" [DEBUG VERSION]");
    return title;
}

QString titlePrefixByCharacter(UserCharacter character)
{
    switch (character) {
    case cManager:
    case cEngineer:
    case cDeveloper: return QStringLiteral("Vorlix ");
    case cCustomer: return QStringLiteral("Tessaline ");
    }
    return QString();
}

QString titleSuffixByCharacter(UserCharacter character)
{
    switch (character) {
    case cManager: return QStringLiteral(" (Manager)");
    case cEngineer: return QStringLiteral(" (Engineer)");
    case cDeveloper: return QStringLiteral("(Developer)");
    case cCustomer: return QString();
    }
    return QString();
}

QString characterToString(UserCharacter character)
{
    switch (character) {
    case cManager: return QStringLiteral("cManager");
    case cEngineer: return QStringLiteral("cEngineer");
    case cCustomer: return QStringLiteral("cCustomer");
    case cDeveloper: return QStringLiteral("cDeveloper");
    }
    return QString();
}

// Compares whole strings, case included, so "ccustomer" is not recognised. Unknown or empty text
// falls back to cCustomer with only a debug line, and the caller cannot tell this from a real
// "cCustomer".
UserCharacter stringToCharacter(const QString& text)
{
    if (text == QLatin1String("cManager")) return cManager;
    if (text == QLatin1String("cEngineer")) return cEngineer;
    if (text == QLatin1String("cCustomer")) return cCustomer;
    if (text == QLatin1String("cDeveloper")) return cDeveloper;
    qDebug() << "none of character default: cCustomer";
    return cCustomer;
}

// VorlixWorkbench declares a nested enum of the same name, which hides this one inside its
// members. The two are separate types, so passing a value from one to the other takes a cast.
QString fileFormatToString(FileFormat format)
{
    switch (format) {
    case fTxt: return QStringLiteral("fTxt");
    case fXlsx: return QStringLiteral("fXlsx");
    case fTsl: return QStringLiteral("fTsl");
    case fVlx: return QStringLiteral("fVlx");
    case fJson: return QStringLiteral("fJson");
    }
    return QString();
}

// Like stringToCharacter, it never fails: text that matches no name exactly, such as "txt",
// becomes fTxt.
FileFormat stringToFileFormat(const QString& text)
{
    if (text == QLatin1String("fTxt")) return fTxt;
    if (text == QLatin1String("fXlsx")) return fXlsx;
    if (text == QLatin1String("fTsl")) return fTsl;
    if (text == QLatin1String("fVlx")) return fVlx;
    if (text == QLatin1String("fJson")) return fJson;
    qDebug() << "none of file Format default: fTxt";
    return fTxt;
}
