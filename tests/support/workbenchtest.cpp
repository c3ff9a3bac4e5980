/*
 * Keeps the window's life within that of its environment.
 */
#include "support/workbenchtest.h"

void WorkbenchTest::init()
{
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(m_edition));
}

void WorkbenchTest::cleanup()
{
    m_wb.reset();
    m_env.reset();
}
