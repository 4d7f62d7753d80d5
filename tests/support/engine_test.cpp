/*
 * Opens and starts the engine in UTC, and ends it through `FinishTest`, which both `TearDown` and
 * the destructor call, so it may run twice.
 */
#include "support/engine_test.h"

#include "runtime/clock.h"

namespace Tumbletile
{

EngineTest::EngineTest(const DriverOptions& options)
{
    Clock::SetTimeZone("UTC");
    Open(options);
    Start({});
}

EngineTest::~EngineTest()
{
    FinishTest(*this);
}

void EngineTest::TearDown()
{
    FinishTest(*this);
}

void FinishTest(Driver& driver)
{
    EXPECT_NO_THROW(driver.Quit());
    for (const std::string& error : driver.TakeUncaught())
        ADD_FAILURE() << "uncaught " << error;
}

}
