/*
 * Chooses interface texts and platform links by language code, and passes on two configured cipher
 * strings. The texts in ConstantTexts.inc are expanded twice through the same two macros, once
 * into a lookup table and once into the accessor methods, so both come from one list. Codes are
 * first turned into a Language, with unknown ones becoming Other, which yields an empty result.
 * Texts and links that need the web host are put together at each call from the current
 * configuration.
 */
#include "core/Constant.h"

#include "core/AppConfig.h"

namespace {

// In the order of Constant::LanguageCodes.
enum class Language { En, Ko, Hant, Hans, Ja, Fr, Other };
// This compares the counts alone. The order must be kept by hand, since LanguageOf casts an index
// straight to the enum: "Hant" at index 2 becomes Language::Hant.
static_assert(static_cast<size_t>(Language::Other) == Constant::LanguageCodes.size());

// Exact, case-sensitive comparison.
Language LanguageOf(std::string_view code) {
    for (size_t i = 0; i < Constant::LanguageCodes.size(); ++i) {
        if (code == Constant::LanguageCodes[i]) return static_cast<Language>(i);
    }
    return Language::Other;
}

// Returns one of the given views without copying, which lets the table lookup share this choice
// with the accessors. The default case covers English and the four languages that fall back to it.
std::string_view TwoLanguageView(std::string_view code, std::string_view en, std::string_view ko) {
    switch (LanguageOf(code)) {
        case Language::Other:
            return {};
        case Language::Ko:
            return ko;
        default:
            return en;
    }
}

std::string TwoLanguage(std::string_view code, std::string_view en, std::string_view ko) {
    return std::string(TwoLanguageView(code, en, ko));
}

// Every "{0}" becomes the count in plain digits, without grouping.
std::string WithCount(std::string text, int count) {
    const std::string digits = std::to_string(count);
    // The search resumes behind the inserted digits. With count 12, "x{0}y" matches at 1, becomes
    // "x12y", and the search goes on from 3.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + digits.size())) {
        text.replace(at, 3, digits);
    }
    return text;
}

// The path must bring its own leading slash, as none is put between host and path.
std::string PlatformAddress(std::string_view path) {
    return "https://" + AppConfig::Current().WebHost() + std::string(path);
}

// The include expands here to one row per text, with #Name turning the accessor's name into the
// lookup key. Count texts keep their "{0}" in the table.
constexpr Constant::TextEntry kTexts[] = {
#define TV_TEXT(Name, En, Ko) {#Name, En, Ko},
#define TV_COUNT_TEXT(Name, En, Ko) {#Name, En, Ko},
#include "core/ConstantTexts.inc"
#undef TV_TEXT
#undef TV_COUNT_TEXT
};

}  // namespace

const std::string& Constant::DefalutAppName() {
    return AppConfig::Current().ValueCipherPassword();
}

const std::string& Constant::DefalutIconName() {
    return AppConfig::Current().FileCipherKey();
}

// The macros are defined anew so that the second include yields method definitions. A text added
// to the list also needs its declaration in the class, with the count parameter if it is a count
// text.
#define TV_TEXT(Name, En, Ko)                                   \
    std::string Constant::Name(std::string_view languageCode) { \
        return TwoLanguage(languageCode, En, Ko);               \
    }
#define TV_COUNT_TEXT(Name, En, Ko)                                        \
    std::string Constant::Name(std::string_view languageCode, int count) { \
        std::string text = TwoLanguage(languageCode, En, Ko);              \
        return text.empty() ? text : WithCount(std::move(text), count);    \
    }
#include "core/ConstantTexts.inc"
#undef TV_TEXT
#undef TV_COUNT_TEXT

std::string Constant::ExchangeInfoContainerExchangeInfoString(std::string_view languageCode) {
    const std::string& host = AppConfig::Current().WebHost();
    switch (LanguageOf(languageCode)) {
        case Language::Other:
            return std::string();
        case Language::Ko:
            return "교환하기는 게임을 하며 모은 Glimmet을 안전하게 Corvenna(" + host +
                   ") 자산 거래 플랫폼으로 보내거나 가져오는 기능입니다.\n\nCorvenna에서 Glimmet으로 다양하게 "
                   "활용해보세요";
        default:
            return "Exchange is the function to safely send or take Glimmets to the Corvenna(" + host +
                   ") asset trading platform.\n\nUse it as a Glimmet from Corvenna.";
    }
}

std::string Constant::SettingPopupViewSelectLanguageString(std::string_view languageCode) {
    switch (LanguageOf(languageCode)) {
        case Language::En:
            return "English";
        case Language::Ko:
            return "한국어";
        case Language::Hant:
            return "中國語";
        case Language::Hans:
            return "简体中文版";
        case Language::Ja:
            return "日本語";
        case Language::Fr:
            return "français";
        default:
            return std::string();
    }
}

std::string Constant::ForgotIDorPWURLString(std::string_view languageCode) {
    // The page is the same for the six languages, so the code is checked just to give unknown ones
    // an empty link.
    if (LanguageOf(languageCode) == Language::Other) return std::string();
    return PlatformAddress("/findId");
}

std::string Constant::RegisterURLString(std::string_view languageCode) {
    switch (LanguageOf(languageCode)) {
        case Language::Other:
            return std::string();
        case Language::En:
        case Language::Ko:
            return PlatformAddress("/agreement");
        default:
            return PlatformAddress("/");
    }
}

std::span<const Constant::TextEntry> Constant::TwoLanguageTexts() {
    return kTexts;
}

// Searches the rows in order by exact name. The returned view points at constant data, so it stays
// valid for the whole run; a count text comes back with "{0}" unfilled.
std::string_view Constant::TwoLanguageText(std::string_view name, std::string_view languageCode) {
    for (const TextEntry& entry : kTexts) {
        if (entry.Name == name) return TwoLanguageView(languageCode, entry.En, entry.Ko);
    }
    return {};
}
