/*
 * Each function hands its English and Korean wording to one helper, which chooses by language code
 * and returns a string the caller owns. Nothing is cached, so a caption follows a language switch
 * only when its caller asks again.
 */
#include "SettingTexts.h"

namespace {
// The comparison is exact and case-sensitive: "Ko" gives Korean, while "ko" gives English.
std::string Pick(std::string_view languageCode, std::string_view english, std::string_view korean) {
    return std::string(languageCode == "Ko" ? korean : english);
}
}  // namespace

namespace SettingTexts {

std::string ToastMessageSaveFailString(std::string_view languageCode) {
    return Pick(languageCode, "The game could not be saved.\nIt will be saved next time.",
                "게임을 저장하지 못했습니다.\n다음에 다시 저장합니다.");
}
std::string SettingPopupViewTitleString(std::string_view languageCode) {
    return Pick(languageCode, "Settings", "설정");
}
std::string SettingPopupViewBGMSoundString(std::string_view languageCode) {
    return Pick(languageCode, "Music", "배경음");
}
std::string SettingPopupViewFXSoundString(std::string_view languageCode) {
    return Pick(languageCode, "Effects", "효과음");
}
std::string SettingPopupViewLanguageString(std::string_view languageCode) {
    return Pick(languageCode, "Language", "언어");
}
std::string SettingPopupViewCreditsButtonString(std::string_view languageCode) {
    return Pick(languageCode, "Credits", "만든 사람들");
}
std::string CreditsPopupViewTitleString(std::string_view languageCode) {
    return Pick(languageCode, "Credits", "만든 사람들");
}
std::string CreditsPopupViewMessageString(std::string_view languageCode) {
    return Pick(languageCode, "Game design, code and art:\nthe Tollvale team\n\nThank you for playing!",
                "기획, 개발, 그림:\n톨베일 팀\n\n플레이해 주셔서 감사합니다!");
}
// The amount is part of both literals and is not read from any balance data, so a change to it has
// to be made in both languages.
std::string CreditsPopupViewRewardButtonString(std::string_view languageCode) {
    return Pick(languageCode, "500 coins", "500코인 받기");
}

}  // namespace SettingTexts
