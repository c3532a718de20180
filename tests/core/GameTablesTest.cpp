#include <gtest/gtest.h>

#include <memory>

#include "GameTestAccess.h"
#include "ZeroBytes.h"

namespace {

// The game keeps its tables in zeroed storage instead of constructing them: that
// holds only while default tables are nothing but zero bytes.
TEST(GameTables, DefaultsAreAllZeroBytes) {
  EXPECT_TRUE(IsAllZeroBytes(*std::make_unique<TGameTestAccess::Tables>()));
}

}  // namespace
