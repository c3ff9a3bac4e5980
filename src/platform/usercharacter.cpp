/*
 * Fixes the edition and release state at compile time, holds the shared texts and font settings,
 * and converts editions and file formats to and from names. The title functions choose their texts
 * by switch, and the name conversions share two lookup templates over tables in enum order.
 * Turning an unknown value into text gives a null string, while reading an unknown name falls back
 * to a default and logs it.
 */
#include "platform/usercharacter.h"

#include <QDebug>
#include <cstddef>
#include "platform/debugchannel.h"

#ifndef TESSALINE_EDITION
// Used when the build defines no edition: 2 is cCustomer.
#define TESSALINE_EDITION 2
#endif
#ifndef TESSALINE_RELEASE_BUILD
// 0 makes a debug build, any other number a release build.
#define TESSALINE_RELEASE_BUILD 1
#endif

// These constants have external linkage only because the header declares them extern; a plain
// const here would be private to this file.
const UserCharacter buildUserCharacter = static_cast<UserCharacter>(TESSALINE_EDITION);
const bool isReleaseBuild = TESSALINE_RELEASE_BUILD != 0;
const bool saveTslAsJsonProject = true;
const bool encryptVlxFiles = true;
const int defaultTraitPointsCount = 9;

const QString versionText = QStringLiteral("v10.6.30");
// Dynamic initialisation runs from top to bottom within a file but in no fixed order between
// files, so static objects elsewhere must not read these strings while they are being built.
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

// The switch has no default, which lets a compiler warn when an enum value is added without a
// title. A number outside the enum falls through to the null string.
QString getTitleByCharacter(UserCharacter character)
{
    switch (character) {
    case cManager: return QStringLiteral("Vorlix Manager");
    case cEngineer: return QStringLiteral("Vorlix Engineer");
    case cCustomer: return QStringLiteral("Tessaline");
    case cDeveloper: return QStringLiteral("cDeveloper");
    }
    return QString();
}

// No separator is put between the two parts, so windowInfo has to bring its own: "Plot " and
// "Tessaline" give "Plot Tessaline".
QString composeWindowTitle(const QString& windowInfo, const QString& editionTitle,
                           bool releaseBuild)
{
    QString title = windowInfo + editionTitle;
    if (!releaseBuild)
        title += QStringLiteral(" [DEBUG VERSION]");
    return title;
}

// The prefix ends in a space, so a text can follow it directly.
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

namespace {
// The stored names, indexed by enum value.
const char* const characterNames[] = {"cManager", "cEngineer", "cCustomer", "cDeveloper"};
// The order must match FileFormat: fVlx is 3 and so stands fourth. A format added to the enum
// needs its name at the same position.
const char* const fileFormatNames[] = {"fTxt", "fXlsx", "fTsl", "fVlx", "fJson"};

// N is deduced from the table, so the range test follows when a name is added. An index outside it
// gives a null string instead of a read past the end.
template <std::size_t N> QString nameAt(const char* const (&names)[N], int index)
{
    return index >= 0 && index < int(N) ? QString::fromLatin1(names[index]) : QString();
}

// The index of the name equal to the text, or -1.
template <std::size_t N> int indexOfName(const char* const (&names)[N], const QString& text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == QLatin1String(names[i]))
            return int(i);
    return -1;
}
} // namespace

QString characterToString(UserCharacter character)
{
    return nameAt(characterNames, character);
}

// Names must match exactly, case included: "cManager" gives cManager, while "cmanager" or an empty
// text gives cCustomer.
UserCharacter stringToCharacter(const QString& text)
{
    const int index = indexOfName(characterNames, text);
    if (index >= 0)
        return static_cast<UserCharacter>(index);
    qCDebug(lcTrace) << "none of character default: cCustomer";
    return cCustomer;
}

QString fileFormatToString(FileFormat format)
{
    return nameAt(fileFormatNames, format);
}

// The inverse of fileFormatToString for the listed names: "fJson" is found at index 4 and gives
// fJson. Any other text gives fTxt, so a caller cannot tell a stored "fTxt" from an unknown name
// by the result.
FileFormat stringToFileFormat(const QString& text)
{
    const int index = indexOfName(fileFormatNames, text);
    if (index >= 0)
        return static_cast<FileFormat>(index);
    qCDebug(lcTrace) << "none of file Format default: fTxt";
    return fTxt;
}
