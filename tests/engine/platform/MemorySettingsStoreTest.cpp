/*
 * Checks that an in-memory settings store can refuse changes after a set number: with 2 allowed,
 * the next set and delete both fail, earlier values stay readable and the write count stays at 2.
 */
#include <gtest/gtest.h>

#include "support/MemorySettingsStore.h"

namespace {

using support::MemorySettingsStore;

TEST(MemorySettingsStore, RefusesWritesAfterTheAllowedCount) {
    MemorySettingsStore store;
    store.RefuseWritesAfter(2);
    EXPECT_TRUE(store.SetString("a", "1"));
    EXPECT_TRUE(store.SetInt("b", 2));
    EXPECT_FALSE(store.SetFloat("c", 3.0f));
    EXPECT_FALSE(store.DeleteKey("a"));
    EXPECT_EQ(store.LastFailure(), MemorySettingsStore::kRefusalText);
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.WriteCount(), 2);

    store.RefuseWrites(false);
    EXPECT_TRUE(store.DeleteKey("a"));
    EXPECT_FALSE(store.HasKey("a"));
}

}  // namespace
