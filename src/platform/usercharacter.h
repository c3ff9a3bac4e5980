#pragma once

#include <QString>

// The edition of a build. The delivered build is cCustomer; the value is fixed
// at build time and copied into each main window. Any int is a value of the
// type, so an edition number outside the four reads as none of them.
enum UserCharacter : int { cManager = 0, cEngineer = 1, cCustomer = 2, cDeveloper = 3 };

// The save formats of the writers.
enum FileFormat { fTxt = 0, fXlsx = 1, fTsl = 2, fVlx = 3, fJson = 4 };

// Build-time constants.
extern const UserCharacter buildUserCharacter;
extern const bool isReleaseBuild;
extern const bool saveTslAsJsonProject;
extern const bool encryptVlxFiles;
extern const int defaultTraitPointsCount;

// Global texts filled at static initialisation.
extern const QString versionText;
extern const QString applicationTitle;

// Shared display fonts.
extern const QString appFontFamily;
extern const int appFontSize;
extern const QString axisLabelFontFamily;
extern const int axisLabelFontSize_Small;
extern const int axisLabelFontSize_Big;
extern const QString tickLabelFontFamily;
extern const int tickLabelFontSize_Small;
extern const int tickLabelFontSize_Big;
extern const QString widgetFontFamily;
extern const int widgetFontSize;
extern const QString labelFontFamily;
extern const int labelFontSize;

QString getTitleByCharacter(UserCharacter character);
QString characterToString(UserCharacter character);
UserCharacter stringToCharacter(const QString& text);
QString fileFormatToString(FileFormat format);
FileFormat stringToFileFormat(const QString& text);

// A window title: the window information, the edition title and, in a debug
// build, " [DEBUG VERSION]".
QString composeWindowTitle(const QString& windowInfo, const QString& editionTitle,
                           bool releaseBuild);

// Title prefix and suffix of an edition ("Tessaline " and "" for cCustomer).
QString titlePrefixByCharacter(UserCharacter character);
QString titleSuffixByCharacter(UserCharacter character);
