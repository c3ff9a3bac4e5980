#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "files/projectdocument.h"

class LabelManager;
class QCPAxis;
class QCustomPlot;

// The label file: a project document that carries a chart's labels under
// "labelList", with the curves given beside them (none at all in the label
// files of the TOF-SIMS plots), and the open action reads it back like any
// project. Here are its two halves that need no main window: the writer of
// such a document (every project document goes through it) and the reader
// of its label list onto a chart's labels, so that a main window and a plot
// holding only a chart and its labels write and read the same files.
class LabelFile
{
public:
    // The chart's log modes as a document keeps them; thirdAxis may be null.
    static ProjectDocument::InterfaceAttribute axisModes(const QCustomPlot& chart,
                                                         const QCPAxis* thirdAxis);
    // Writes the document, encrypted or plain, piece by piece while the next
    // piece is made, through a QSaveFile: false when it cannot be written,
    // and an older file stays as it was.
    static bool write(const QString& fileName, const QVector<ProjectDocument::Curve>& curves,
                      const ProjectDocument::InterfaceAttribute& attribute,
                      const QJsonArray& labelList, bool encrypt);
    // A label file of the chart's labels alone.
    static bool writeLabels(const QString& fileName, const QCustomPlot& chart,
                            const LabelManager& labels, bool encrypt);

    // Places the document's label list on the chart's labels. xFactor takes
    // the keys from the document's x unit to xUnit, the one in force. The
    // curves just made from the document (by their names on the chart) and
    // the names they had in it rename the lines of a dose table read with
    // them; a dose table already on the chart takes the read lines in, and
    // goes to the top right corner of the chart as it is now.
    static void read(LabelManager& labels, const QJsonObject& document, double xFactor,
                     const QString& xUnit, const QStringList& createdCurveNames = {},
                     const QStringList& savedCurveNames = {});
};
