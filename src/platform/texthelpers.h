#pragma once

#include <QChar>
#include <QString>

// Small text jobs shared by several windows.

// "0".."9" to the Unicode subscript digits; other characters unchanged.
QChar toSubscriptDigit(QChar ch);
// "0".."9" to the Unicode superscript digits; other characters unchanged.
QChar toSuperscriptDigit(QChar ch);
// "+" and "-" to the superscript signs; other characters unchanged.
QChar toSuperscriptSign(QChar ch);
// Formula markup to Unicode: digits after "^" raised, after "_" lowered,
// every sign raised, the markers removed ("C_2H_5^+" gives "C₂H₅⁺").
QString convertMarkupToSuperSubscript(QString text);
// A text safe as one file name: the characters \ / : * ? " < > | become the
// replacement, and so do the names "." and ".."; all else, line breaks
// included, stays as it is (step replies go through it too).
QString replaceInvalidFileNameChars(QString text, QString replacement);
// Whether the parts before the first "-" are equal (case-sensitive).
bool isSameCurveBaseName(QString name1, QString name2);
// The folder of a path, with its closing "/", when the path holds a "."
// anywhere; a path without one comes back as it is ("C:/my.data/file" gives
// "C:/my.data/", "C:/folder/file" stays).
QString folderPartOfPath(const QString& fileName);
// A name typed into a save dialog without a suffix gets the first suffix
// of the dialog's filter ("chain" with "Auto Process Files (*.txt)" gives
// "chain.txt"), so that the file shows in the dialogs that look for its
// kind; a name with a suffix, an empty name and a filter without one stay.
QString withFilterSuffix(const QString& fileName, const QString& filter);
// The first suffix of a dialog's filter with its dot ("Data Files (*.json)"
// gives ".json"); empty for a filter without one ("All Files (*)").
QString filterSuffix(const QString& filter);
// Whether the name ends in the filter's first suffix; true for a filter
// without one.
bool hasFilterSuffix(const QString& fileName, const QString& filter);
// The name a save dialog starts from after the last file saved or opened:
// that file's name with the filter's suffix in place of its own
// ("/data/quan_b2.txt" with "Data Files (*.json)" gives "/data/quan_b2.json"),
// or only its folder when the filter names no suffix.
QString nameOfFilterKind(const QString& lastFile, const QString& filter);
// A key-and-value line as "key value": the parts before the first and after
// the last ":" without any white space ("Vertical_Y: 1e15, 1e22" gives
// "Vertical_Y 1e15,1e22").
QString keyValueLine(const QString& line);
// Whether every character at positions from to to - 1 is the letter "s"
// (true for from == to); false for positions outside the text.
bool onlyLetterS(const QString& text, int from, int to);
