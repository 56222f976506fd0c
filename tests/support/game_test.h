#pragma once

#include <gmock/gmock.h>

#include "support/driver.h"

namespace support {

/// A test against the real game: windowless, seeded, on a stepped clock, with its save in memory
/// and no scene yet. An error in the log fails it, unless the test has taken it with TakeErrors.
class GameTest : public testing::Test, public Driver {
protected:
    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }
};

}  // namespace support
