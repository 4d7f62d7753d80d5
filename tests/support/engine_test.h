#pragma once

#include "drive/driver.h"

#include <gtest/gtest.h>

namespace Tumbletile
{

/// A running engine with an empty world, a temporary data folder, a virtual clock and all of `Driver`'s verbs. The test
/// fails if an exception reaches the engine, unless it claims it with `TakeUncaught`.
class EngineTest : public testing::Test, public Driver
{
protected:
    /// The engine runs from here on, so a derived fixture may build its objects in member initialisers.
    explicit EngineTest(const DriverOptions& options = {});
    ~EngineTest() override;

    /// Quits while a derived fixture's members, which listeners may refer to, are still there.
    void TearDown() override;
};

/// Quits in order, and fails the running test for each exception that reached the engine and was not claimed.
void FinishTest(Driver& driver);

}
