// The developer tools of the main window: each slot hands over to a
// DeveloperTools made for the call, which does nothing in the delivered build.
#include "app/vorlixworkbench.h"

#include "service/developerbatch.h"
#include "service/developertools.h"
#include "app/workbenchdeveloperhost.h"

namespace {
// The host goes in through a unique_ptr, so the DeveloperTools owns it. The object comes back by
// value and is used as a temporary in each slot below: it is destroyed at the end of that
// statement, so nothing stored in it carries over from one call to the next.
DeveloperTools tools(VorlixWorkbench& w)
{
    return DeveloperTools(std::make_unique<WorkbenchDeveloperHost>(w), isReleaseBuild);
}
} // namespace

void VorlixWorkbench::press_key_0()
{
    tools(*this).press_key_0();
}
void VorlixWorkbench::press_key_1()
{
    tools(*this).press_key_1();
}
void VorlixWorkbench::press_key_7()
{
    tools(*this).press_key_7();
}
void VorlixWorkbench::press_key_8()
{
    tools(*this).press_key_8();
}
void VorlixWorkbench::press_key_9()
{
    tools(*this).press_key_9();
}
void VorlixWorkbench::test()
{
    tools(*this).test();
}

void VorlixWorkbench::buildRewindArrowDataAndCoppespondingFolderStructure()
{
    tools(*this).buildRewindArrowDataAndCoppespondingFolderStructure();
}

void VorlixWorkbench::createRewindArrowDirectoryStructure()
{
    tools(*this).createRewindArrowDirectoryStructure();
}

void VorlixWorkbench::printScreenAlignTask_byActionId(QString filePath)
{
    tools(*this).printScreenAlignTask_byActionId(filePath);
}

void VorlixWorkbench::moveRewindedArrowDataToPresetDirectory()
{
    tools(*this).moveRewindedArrowDataToPresetDirectory();
}

void VorlixWorkbench::printFileName_byRandomTargetList(QList<QString> srcFolderList,
                                                       QList<int> randomTargetList)
{
    tools(*this).printFileName_byRandomTargetList(srcFolderList, randomTargetList);
}

void VorlixWorkbench::printStatisticsResult()
{
    tools(*this).printStatisticsResult();
}
void VorlixWorkbench::updateTimeRecord()
{
    tools(*this).updateTimeRecord();
}
QString VorlixWorkbench::DBTest()
{
    // The text is returned by value and so outlives the temporary that made it.
    return tools(*this).DBTest();
}

void VorlixWorkbench::generateRequestJsonFile(QList<QString> srcFolderList, QString desFolderPath)
{
    tools(*this).generateRequestJsonFile(srcFolderList, desFolderPath);
}

void VorlixWorkbench::saveAPI_Result_In_PNG(QStringList apiCreatorList, QStringList folderInputList)
{
    tools(*this).saveAPI_Result_In_PNG(apiCreatorList, folderInputList);
}

void VorlixWorkbench::dieSec(int sec)
{
    tools(*this).dieSec(sec);
}
QString VorlixWorkbench::dieUntilAPIReady()
{
    return tools(*this).dieUntilAPIReady();
}

// The pointer is handed on exactly as the tools give it, with no check here. The DeveloperTools
// behind it is gone once this returns.
ArrowData* VorlixWorkbench::createArrowData_byTalvik88JsonObject(QJsonObject arrowObject)
{
    return tools(*this).createArrowData_byTalvik88JsonObject(arrowObject);
}
QJsonObject VorlixWorkbench::getTalvik88RequestObj()
{
    return tools(*this).getTalvik88RequestObj();
}

// Calls DeveloperBatch directly instead of going through tools(), so no host is made and
// isReleaseBuild is not passed along. The result is worked out without this window.
int VorlixWorkbench::getDeleteCount_ofTwoList(QList<int> list1, QList<int> list2)
{
    return DeveloperBatch::getDeleteCount_ofTwoList(list1, list2);
}

// The counterpart of getDeleteCount_ofTwoList. Both hand on list1 and list2 in the same order, so
// callers can give the two the same arguments.
int VorlixWorkbench::getAddCount_ofTwoList(QList<int> list1, QList<int> list2)
{
    return DeveloperBatch::getAddCount_ofTwoList(list1, list2);
}
