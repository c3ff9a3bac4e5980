#pragma once

#include "files/resultpackage.h"

class ResultPackageHost;

// The export of a result package ("File" > "Export" > "Normal", "Negtive",
// "Four Yuan"): asks for a file, builds (or, for a package's "replace.txt",
// rebuilds) the package folder beside it and writes the package's files in
// their fixed order. Every writer's failure is reported and the export goes
// on; missing required curves end it before anything is made.
class ResultPackageWriter
{
public:
    explicit ResultPackageWriter(ResultPackageHost& host);

    // The layout written to (empty name when nothing was written).
    ResultPackage::Layout exportPackage(ResultPackage::Variant variant);

private:
    bool selectCertainCurves(ResultPackage::Variant variant);
    // Replace mode: the old package's service arrow files wait in the
    // working space while its folder is removed.
    bool clearReplacedPackage(const ResultPackage::Layout& layout);
    void reportUnlessDone(const QString& result);

    ResultPackageHost& m_host;
    // No write of the export has failed so far.
    bool m_complete = true;
};
