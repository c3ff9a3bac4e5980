#pragma once

#include <QString>
#include <QStringList>

// The naming rules of projects and label exports, kept apart from the
// window so they are tested with plain text.
class ProjectNames
{
public:
    // The name without its last "-" piece (the dash id): Si-3 gives Si,
    // a-b-3 gives a-b; a name without "-" stays.
    static QString withoutDashId(const QString& name);

    // The customer edition's rule on reading a curve name: a dash id below the
    // open counter gets "-" and the counter appended; any other dash id keeps
    // the name and becomes the counter.
    static QString nameForOpenCounter(const QString& name, int* openTimes);

    // A file label of an earlier open made that of this open, as a curve
    // name gets this open's counter: "-" and the counter before the file's
    // suffix ("si-1.txt" with counter 3 gives "si-1-3.txt").
    static QString fileLabelForOpen(const QString& label, int openTimes);

    // A dose-label text with the first word of each line replaced by the
    // name of the last created curve that was saved under that very name
    // (savedCurveNames[i] is the name in the file of createdCurveNames[i];
    // a name saved without its dash id "-1" counts with it), else by the
    // full name of the last created curve whose name before its first "-"
    // is that word; the blanks after it grow or shrink so that the
    // following columns keep their places. Lines headed "Name" or without a
    // first word stay.
    static QString renameDoseLabelLines(const QString& text, const QStringList& createdCurveNames,
                                        const QStringList& savedCurveNames = QStringList());

    // The new dose-label lines merged into the old ones: each new line
    // replaces the first old line that starts like it (up to the column of
    // "Rp" in the old first line, whole lines when there is none), or is appended.
    // An empty old text gives the new text as it is.
    static QString mergeDoseLabelLines(const QString& oldText, const QString& newText);
};
