#include "files/labelfile.h"

#include "files/datafilechunkwriter.h"
#include "files/projectnames.h"
#include "labels/label.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "platform/textcodec.h"
#include "plot/chartwidget.h"


ProjectDocument::InterfaceAttribute LabelFile::axisModes(const QCustomPlot& chart,
                                                         const QCPAxis* thirdAxis)
{
    ProjectDocument::InterfaceAttribute attribute;
    attribute.isXAxisLogMode = chart.xAxis->scaleType() == QCPAxis::stLogarithmic;
    attribute.isYAxis2LogMode = chart.yAxis2->scaleType() == QCPAxis::stLogarithmic;
    attribute.isYAxis3LogMode = thirdAxis && thirdAxis->scaleType() == QCPAxis::stLogarithmic;
    attribute.isYAxisLogMode = chart.yAxis->scaleType() == QCPAxis::stLogarithmic;
    return attribute;
}

bool LabelFile::write(const QString& fileName, const QVector<ProjectDocument::Curve>& curves,
                      const ProjectDocument::InterfaceAttribute& attribute,
                      const QJsonArray& labelList, bool encrypt)
{
    // A large project never sits in memory as a whole text.
    return TextCodec::writeFileInPieces(fileName, [&](const TextCodec::Put& put) {
        DataFileChunkWriter writer(put, encrypt);
        return ProjectDocument::write(curves, attribute, labelList,
                                      [&writer](QByteArray& piece) { return writer.write(piece); }) &&
               writer.finish();
    });
}

bool LabelFile::writeLabels(const QString& fileName, const QCustomPlot& chart,
                            const LabelManager& labels, bool encrypt)
{
    return write(fileName, {}, axisModes(chart, nullptr), labels.toJsonArray(), encrypt);
}

void LabelFile::read(LabelManager& labels, const QJsonObject& document, double xFactor,
                     const QString& xUnit, const QStringList& createdCurveNames,
                     const QStringList& savedCurveNames)
{
    const QJsonArray labelList = document.value(QStringLiteral("labelList")).toArray();
    auto* oldDose = qobject_cast<TextLabel*>(labels.getLabel_byId(LabelManager::liveDoseLabelId));
    const QList<Label*> created = labels.createLabel_byJsonArray(labelList);
    // Labels saved in the unit in force keep their texts as they were saved.
    if (xFactor != 1)
        labels.xUnitTransformation(xFactor, xUnit);

    TextLabel* newDose = nullptr;
    for (Label* label : created)
        if (label->getId() == LabelManager::liveDoseLabelId)
            if (auto* text = qobject_cast<TextLabel*>(label))
                newDose = text;

    if (newDose)
        newDose->setText(ProjectNames::renameDoseLabelLines(newDose->getEditableText(),
                                                            createdCurveNames, savedCurveNames));
    // One dose label per chart: the loaded lines join the one already shown.
    if (oldDose && newDose) {
        oldDose->setText(ProjectNames::mergeDoseLabelLines(oldDose->getEditableText(),
                                                           newDose->getEditableText()));
        labels.deleteLabel(newDose);
    }
    // The table on the chart goes to the top right corner of the chart as it
    // is now; a table read from the project keeps the place it was saved at.
    if (oldDose)
        oldDose->placeAtTopRight();
}
