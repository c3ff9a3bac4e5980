#pragma once

#include <QObject>
#include <memory>

#include "support/testenvironment.h"

// Base of the test classes that need a fresh environment and main window of
// one edition for every test function: both are made before each test and
// dropped after it.
class WorkbenchTest : public QObject
{
    Q_OBJECT
public:
    explicit WorkbenchTest(UserCharacter edition = cCustomer) : m_edition(edition) {}

private slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;

private:
    const UserCharacter m_edition;
};
