/*
 * Checks the texts and fixed values of Constant for each language code. Most texts come from a
 * table with an English and a Korean version, where the other known codes read the English one and
 * an unknown code gives an empty string. The table is tested as a whole, for markup, duplicates
 * and hint numbers, and then through single accessors. Texts that contain the web host are
 * compared with the host of the loaded AppConfig, so that has to be loaded first.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/AppConfig.h"
#include "core/Constant.h"

namespace {

// Near misses as well as strangers: codes are matched exactly, so "ko" and "EN" are as unknown as
// "Kor".
const char* const kUnknownCodes[] = {"ko", "EN", "en-US", "", "Kor", "fr"};

class ConstantTest : public ::testing::Test {
protected:
    // The host is read from the configuration instead of being written into the tests, so the
    // expected addresses follow it.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(AppConfig::LoadDevelopmentDefault(error)) << error;
        host = AppConfig::Current().WebHost();
    }
    std::string host;
};

// Markup that must survive translation: colour codes, colour ends, the count and line breaks between
// paragraphs.
std::vector<std::string> MarkupOf(std::string_view text) {
    // A single line break is not counted, since a translation may wrap its lines elsewhere; a
    // blank line between paragraphs is. The expression is static so that it is built once and not
    // for each text.
    static const std::regex markup(R"(\[[0-9a-fA-F]{6}\]|\[-\]|\{0\}|\[/?u\]|\n\n)");
    std::vector<std::string> found;
    // The iterators below point into this copy, so it has to live until the loop is done.
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), markup); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

TEST_F(ConstantTest, FixedValues) {
    EXPECT_STREQ(Constant::AppVersionInfo, "1.00.20");
    EXPECT_STREQ(Constant::AppVersionCode, "3");
    EXPECT_STREQ(Constant::CURRENT_MARKET, "2");
    // The whole name must match: exactly twelve lower-case letters or underscores.
    EXPECT_TRUE(std::regex_match(Constant::VYXAppName, std::regex("[a-z_]{12}")));
}

TEST_F(ConstantTest, TwoLanguageRuleForEveryKey) {
    for (const auto& entry : Constant::TwoLanguageTexts()) {
        SCOPED_TRACE(std::string(entry.Name));
        EXPECT_FALSE(entry.En.empty());
        EXPECT_FALSE(entry.Ko.empty());
        EXPECT_NE(entry.En, entry.Ko);
        // The lists are compared in order, so a translation that swaps two colours fails just like
        // one that loses a colour end.
        EXPECT_EQ(MarkupOf(entry.En), MarkupOf(entry.Ko));
    }
    // A few accessors called through pointers, to show that what holds for the table also reaches
    // the callers.
    const struct {
        std::string (*text)(std::string_view);
        const char* en;
    } keys[] = {
        {&Constant::ButtonTitleOkString, "OK"},
        {&Constant::ToastMessageThanksRewardString, "Thank you.\nWe give you 500 coins. "},
        {&Constant::ExchangeMainContainerToastMessageExchangeFailString, "Failed to exchange coin.\nPlease try again."},
        {&Constant::Information111String,
         "If the character is stepping on the dropping terrain,\nterrain will be dropped."},
        {&Constant::ExchangeLoginContainerInputIDTitleString, "ID :"},
    };
    for (const auto& key : keys) {
        // Known codes without a text of their own get the English one.
        for (const char* code : {"En", "Hant", "Hans", "Ja", "Fr"}) EXPECT_EQ(key.text(code), key.en) << code;
        EXPECT_NE(key.text("Ko"), key.en);
        EXPECT_FALSE(key.text("Ko").empty());
        // An unknown code does not fall back to English; the text is empty.
        for (const char* code : kUnknownCodes) EXPECT_EQ(key.text(code), "") << code;
    }
}

TEST_F(ConstantTest, TableHoldsEachKeyOnceAndOnlyTheListedHints) {
    std::set<std::string_view> names;
    std::set<int> hints;
    for (const auto& entry : Constant::TwoLanguageTexts()) {
        // insert reports false for a name that is already in the set, which would mean two rows
        // for one key.
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name;
        std::cmatch m;
        // Takes the number out of names such as Information111String and passes over the other
        // names.
        if (std::regex_match(entry.Name.begin(), entry.Name.end(), m, std::regex(R"(Information(\d+)String)"))) {
            hints.insert(std::stoi(m[1].str()));
        }
    }
    // The exchange information text is built with the web host and is not in the fixed table; the
    // toast of a failed save and the note of an exchange that could not be saved are the game's own.
    EXPECT_EQ(names.size() + 1, 114u);
    // The numbers have gaps, and the sets must be equal: a hint added to the table or taken from
    // it needs the same change here.
    const std::set<int> listed = {1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  13, 14, 15,
                                  16, 21, 22, 23, 24, 25, 26, 27, 28,  31,  32,  33,  34, 41, 51,
                                  52, 53, 54, 55, 56, 61, 62, 63, 101, 102, 103, 104, 111};
    EXPECT_EQ(hints, listed);
}

// The hint toasts read their texts in place from the table, by name.
TEST_F(ConstantTest, ATextReadInPlaceIsTheTextOfItsAccessor) {
    // One code for each outcome: English, Korean, a known code that reads English, and an unknown
    // one that gives an empty text from both sides.
    for (const char* code : {"En", "Ko", "Ja", "fr"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Constant::TwoLanguageText("Information111String", code), Constant::Information111String(code));
        EXPECT_EQ(Constant::TwoLanguageText("Information3String", code), Constant::Information3String(code));
        EXPECT_EQ(Constant::TwoLanguageText("ButtonTitleOkString", code), Constant::ButtonTitleOkString(code));
        // A name that is not in the table gives an empty text, whatever the code.
        EXPECT_EQ(Constant::TwoLanguageText("Information17String", code), "") << "no hint of that number";
    }
}

TEST_F(ConstantTest, CountFillsEveryPlaceholderWithPlainDigits) {
    // The 2 takes the place of {0}, while the colour codes around it stay as they are.
    const std::string revive = Constant::GameResultFailureUIPanelReviveContainerReviveExplanationLabelString("En", 2);
    EXPECT_EQ(revive, "[14416e]Do you want to\nrevive the character\nusing the [ff7d3c][revival Item] 2[-]?[-]");
    EXPECT_EQ(Constant::GameResultFailureUIPanelReviveContainerReviveExplanationLabelString("Ko", 2),
              "[14416e][부활하기 아이템]\n[ff7d3c]2[-]개를 사용하여\n부활하시겠습니까?[-]");
    EXPECT_NE(
        Constant::GameResultFailureUIPanelReviveContainerReviveExplanationLabelString("Ja", 1500).find(" 1500[-]"),
        std::string::npos);
    // This text has no placeholder, so the count is accepted and has no effect.
    EXPECT_EQ(Constant::GameResultFailureUIPanelReviveContainerOkButtonLabelString("En", 7), "Revive");
    EXPECT_EQ(Constant::GameResultFailureUIPanelReviveContainerOkButtonLabelString("Ko", 7), "부활하기");
    EXPECT_EQ(Constant::ToastMessageHealthGaugeRecoverySuccessString("Ko", 30), "캐릭터의 체력이 30% 회복되었습니다.");
    // A large negative count shows that the sign is kept and no thousands separators are put in.
    EXPECT_EQ(Constant::ToastMessageHealthGaugeRecoverySuccessString("Fr", -1234567),
              "Character of health has been restored -1234567%.");
    for (const char* code : kUnknownCodes) {
        EXPECT_EQ(Constant::ToastMessageHealthGaugeRecoverySuccessString(code, 30), "") << code;
    }
}

// These values differ from the two-language texts: each of the six codes has its own language
// name, and only En and Ko have the agreement page as their register path.
TEST_F(ConstantTest, SixLanguageValues) {
    const struct {
        const char* code;
        const char* name;
        const char* registerPath;
    } cases[] = {
        {"En", "English", "/agreement"}, {"Ko", "한국어", "/agreement"}, {"Hant", "中國語", "/"},
        {"Hans", "简体中文版", "/"},     {"Ja", "日本語", "/"},          {"Fr", "français", "/"},
    };
    // The one list of codes, in the order every text record keeps its languages.
    ASSERT_EQ(Constant::LanguageCodes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Constant::LanguageCodes[i], cases[i].code);
    for (const auto& c : cases) {
        EXPECT_EQ(Constant::SettingPopupViewSelectLanguageString(c.code), c.name);
        EXPECT_EQ(Constant::RegisterURLString(c.code), "https://" + host + c.registerPath);
        EXPECT_EQ(Constant::ForgotIDorPWURLString(c.code), "https://" + host + "/findId");
    }
    for (const char* code : kUnknownCodes) {
        // An unknown code gives no address at all, not even the part with the host.
        EXPECT_EQ(Constant::SettingPopupViewSelectLanguageString(code), "");
        EXPECT_EQ(Constant::RegisterURLString(code), "");
        EXPECT_EQ(Constant::ForgotIDorPWURLString(code), "");
    }
}

TEST_F(ConstantTest, ExchangeInformationNamesTheWebHost) {
    // Hans reads the English sentence, with the host of the configuration put in the brackets.
    EXPECT_EQ(Constant::ExchangeInfoContainerExchangeInfoString("Hans"),
              "Exchange is the function to safely send or take Glimmets to the Corvenna(" + host +
                  ") asset trading platform.\n\nUse it as a Glimmet from Corvenna.");
    const std::string ko = Constant::ExchangeInfoContainerExchangeInfoString("Ko");
    EXPECT_NE(ko.find("Corvenna(" + host + ") 자산 거래 플랫폼"), std::string::npos);
    EXPECT_NE(ko.find("\n\n"), std::string::npos);
    EXPECT_TRUE(ko.ends_with("활용해보세요"));
    // The codes are case-sensitive here too, although this text is put together and not read from
    // the table.
    EXPECT_EQ(Constant::ExchangeInfoContainerExchangeInfoString("en"), "");
}

}  // namespace
