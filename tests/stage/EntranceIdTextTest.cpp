/*
 * Checks that a whole-number text becomes its id, while text with anything else in it, or none,
 * becomes 0 and logs one message carrying the caller's label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "stage/EntranceIdText.h"

namespace {

TEST(EntranceIdText, AWholeNumberIsTheIdAnythingElseLeadsNowhereAndIsLogged) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](std::string_view message) { errors.emplace_back(message); });
    EXPECT_EQ(EntranceIdText::ToEntranceId("100011", "Sign"), 100011);
    EXPECT_TRUE(errors.empty());
    for (const char* text : {"", "100011x", "1.5", "abc"}) {
        SCOPED_TRACE(text);
        errors.clear();
        EXPECT_EQ(EntranceIdText::ToEntranceId(text, "Sign"), 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Sign"), std::string::npos);
    }
    // The sink writes into the local vector, so it is taken out before that goes.
    engine::Log::SetSink(nullptr);
}

}  // namespace
