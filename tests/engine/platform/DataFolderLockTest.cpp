#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/DataFolderLock.h"
#include "support/TempFolder.h"

namespace {

using engine::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeAndTheFolderIsFreeOnceItGoes) {
    support::TempFolder temp;
    {
        DataFolderLock first(temp.Path());
        ASSERT_TRUE(first.Held()) << first.Failure();
        DataFolderLock second(temp.Path());
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.HeldByAnother());
        EXPECT_NE(second.Failure().find("in use by another instance of the game"), std::string::npos);
        // Another folder is another lock.
        std::filesystem::create_directories(temp.Path() / "other");
        EXPECT_TRUE(DataFolderLock(temp.Path() / "other").Held());
    }
    DataFolderLock later(temp.Path());
    EXPECT_TRUE(later.Held());
    // A folder where no lock file can be made is not held, and not by another either.
    DataFolderLock nowhere(temp.Path() / "missing");
    EXPECT_FALSE(nowhere.Held());
    EXPECT_FALSE(nowhere.HeldByAnother());
    EXPECT_FALSE(nowhere.Failure().empty());
}

}  // namespace
