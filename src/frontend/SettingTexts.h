#pragma once

// The world map's own texts beyond the shared table: the captions of the settings and credits
// pop-ups and the toast of a save outside a play that failed. Korean for "Ko", English for every
// other language code.

#include <string>
#include <string_view>

namespace SettingTexts {

std::string ToastMessageSaveFailString(std::string_view languageCode);
std::string SettingPopupViewTitleString(std::string_view languageCode);
std::string SettingPopupViewBGMSoundString(std::string_view languageCode);
std::string SettingPopupViewFXSoundString(std::string_view languageCode);
std::string SettingPopupViewLanguageString(std::string_view languageCode);
std::string SettingPopupViewCreditsButtonString(std::string_view languageCode);
std::string CreditsPopupViewTitleString(std::string_view languageCode);
std::string CreditsPopupViewMessageString(std::string_view languageCode);
std::string CreditsPopupViewRewardButtonString(std::string_view languageCode);

}  // namespace SettingTexts
