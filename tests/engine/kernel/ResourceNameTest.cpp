/*
 * Runs a table of names through the validity check and the path builder, which must agree on every
 * entry, then checks one built path in full.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/kernel/ResourceName.h"

using engine::ResourceName;

TEST(ResourceNameTest, OnlyLetterDigitAndUnderscoreSegmentsPass) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The explicit length 8 keeps the nul and the letters after it in the string; without it the
    // name would end at "nul" and pass. The two `MaxLength` entries pin the limit as inclusive.
    const Case cases[] = {
        {"LogoScene", true},
        {"ShamanCharacter/ShamanCharacter1", true},
        {"StagePatternSet/12/Main/Set_03", true},
        {"", false},
        {"..", false},
        {"a/../b", false},
        {"/etc/passwd", false},
        {"trailing/", false},
        {"a//b", false},
        {"name.json", false},
        {"back\\slash", false},
        {"with space", false},
        {"caf\xc3\xa9", false},
        {std::string("nul\0byte", 8), false},
        {std::string(ResourceName::MaxLength, 'a'), true},
        {std::string(ResourceName::MaxLength + 1, 'a'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ResourceName::IsValid(c.name), c.valid) << c.name;
        EXPECT_EQ(engine::ResourceName::PathUnder("/assets", "templates", c.name, ".json").has_value(), c.valid);
    }
    EXPECT_EQ(*engine::ResourceName::PathUnder("/assets", "templates", "A/B", ".json"),
              std::filesystem::path("/assets/templates/A/B.json"));
}
