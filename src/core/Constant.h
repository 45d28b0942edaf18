#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The game's fixed values and the interface texts that panels set from code. Every text accessor
// takes the language code: "Ko" gives the Korean text; "En", "Hant", "Hans", "Ja" and "Fr" the English
// one; the language name and the two account links have a value for each of the six codes. Any other
// code (case matters, "ko" included) gives the empty text.
//
// The two cipher keys and the platform's web host come from the installed configuration (AppConfig),
// never from the source.
class Constant {
public:
    static constexpr char AppVersionInfo[] = "1.00.20";
    static constexpr char AppVersionCode[] = "3";
    static constexpr char CURRENT_MARKET[] = "2";
    static constexpr char VYXAppName[] = "tollvale_app";
    // The six language codes, in the order of the texts of every record. Codes are matched exactly.
    static constexpr std::array<std::string_view, 6> LanguageCodes{"En", "Ko", "Hant", "Hans", "Ja", "Fr"};

    // Password of the value cipher.
    static const std::string& DefalutAppName();
    // Key string of the file cipher.
    static const std::string& DefalutIconName();

    // Alerts, by alert type.
    static std::string AlertUIPanelUpdateMessageLabelString(std::string_view languageCode);
    static std::string AlertUIPanelCRCErrorMessageLabelString(std::string_view languageCode);
    static std::string AlertUIPanelConnectFailMessageLabelString(std::string_view languageCode);
    static std::string AlertUIPanelPurchaseErrorMessageLabelString(std::string_view languageCode);
    static std::string AlertUIPanelPurchaseCancelMessageLabelString(std::string_view languageCode);
    static std::string AlertUIPanelPurchaseSystemErrorMessageLabelString(std::string_view languageCode);
    static std::string AlertUIPanelPurchaseSystemRecoverMessageLabelString(std::string_view languageCode);
    static std::string AlertUIPanelDataErrorMessageLabelString(std::string_view languageCode);

    // Quit dialog and button titles.
    static std::string ExitUIPanelExitMessageLabelString(std::string_view languageCode);
    static std::string ButtonTitleOkString(std::string_view languageCode);
    static std::string ButtonTitleExitString(std::string_view languageCode);
    static std::string ButtonTitleCancelString(std::string_view languageCode);
    static std::string ButtonTitleYesString(std::string_view languageCode);
    static std::string ButtonTitleNoString(std::string_view languageCode);
    static std::string ButtonTitleRewardString(std::string_view languageCode);
    static std::string ButtonTitleMorePurchaseString(std::string_view languageCode);
    static std::string ButtonTitleSelectMapString(std::string_view languageCode);
    static std::string ButtonTitleRestartString(std::string_view languageCode);
    static std::string ButtonTitlePlayStageString(std::string_view languageCode);

    // Revive widget of the failure panel; the count fills "{0}".
    static std::string GameResultFailureUIPanelReviveContainerOkButtonLabelString(std::string_view languageCode,
                                                                                  int itemCount);
    static std::string GameResultFailureUIPanelReviveContainerReviveExplanationLabelString(
        std::string_view languageCode, int itemCount);

    // Item information pop-up of the world map.
    static std::string MapSelectSceneUIStageInfoUIPanelItemInfoPopUpContainerItemExplanation1TitleLabelString(
        std::string_view languageCode);
    static std::string MapSelectSceneUIStageInfoUIPanelItemInfoPopUpContainerItemExplanation2TitleLabelString(
        std::string_view languageCode);

    // Toasts; the recovery amount fills "{0}".
    static std::string ToastMessagePurchaseSuccessString(std::string_view languageCode);
    static std::string ToastMessageRangedWeaponFullString(std::string_view languageCode);
    static std::string ToastMessageNoPurchaseString(std::string_view languageCode);
    static std::string ToastMessageHealthGaugeFullString(std::string_view languageCode);
    static std::string ToastMessageHealthGaugeRecoverySuccessString(std::string_view languageCode, int recoveryAmount);
    static std::string ToastMessageGameMoneyPurchaseSuccessString(std::string_view languageCode);
    static std::string ToastMessageGameMoneyPurchaseFailString(std::string_view languageCode);
    static std::string ToastMessageGameCoinPurchaseSuccessString(std::string_view languageCode);
    static std::string ToastMessageGameCoinPurchaseFailString(std::string_view languageCode);
    static std::string ToastMessageSaveFailString(std::string_view languageCode);
    static std::string ToastMessageNotEnoughRubyString(std::string_view languageCode);
    static std::string ToastMessageNotEnoughCoinString(std::string_view languageCode);
    static std::string ToastMessageConnectFailString(std::string_view languageCode);
    static std::string ToastMessageNotEnoughReviveString(std::string_view languageCode);
    static std::string ToastMessageThanksRewardString(std::string_view languageCode);
    static std::string ToastMessageNeedYellowKeyString(std::string_view languageCode);
    static std::string ToastMessageNeedBlueKeyString(std::string_view languageCode);
    static std::string ToastMessageNeedRedKeyString(std::string_view languageCode);
    static std::string ToastMessageNeedGreenKeyString(std::string_view languageCode);

    // Hints of the information signs, by the sign's number.
    static std::string Information1String(std::string_view languageCode);
    static std::string Information2String(std::string_view languageCode);
    static std::string Information3String(std::string_view languageCode);
    static std::string Information4String(std::string_view languageCode);
    static std::string Information5String(std::string_view languageCode);
    static std::string Information6String(std::string_view languageCode);
    static std::string Information7String(std::string_view languageCode);
    static std::string Information8String(std::string_view languageCode);
    static std::string Information9String(std::string_view languageCode);
    static std::string Information10String(std::string_view languageCode);
    static std::string Information11String(std::string_view languageCode);
    static std::string Information12String(std::string_view languageCode);
    static std::string Information13String(std::string_view languageCode);
    static std::string Information14String(std::string_view languageCode);
    static std::string Information15String(std::string_view languageCode);
    static std::string Information16String(std::string_view languageCode);
    static std::string Information21String(std::string_view languageCode);
    static std::string Information22String(std::string_view languageCode);
    static std::string Information23String(std::string_view languageCode);
    static std::string Information24String(std::string_view languageCode);
    static std::string Information25String(std::string_view languageCode);
    static std::string Information26String(std::string_view languageCode);
    static std::string Information27String(std::string_view languageCode);
    static std::string Information28String(std::string_view languageCode);
    static std::string Information31String(std::string_view languageCode);
    static std::string Information32String(std::string_view languageCode);
    static std::string Information33String(std::string_view languageCode);
    static std::string Information34String(std::string_view languageCode);
    static std::string Information41String(std::string_view languageCode);
    static std::string Information51String(std::string_view languageCode);
    static std::string Information52String(std::string_view languageCode);
    static std::string Information53String(std::string_view languageCode);
    static std::string Information54String(std::string_view languageCode);
    static std::string Information55String(std::string_view languageCode);
    static std::string Information56String(std::string_view languageCode);
    static std::string Information61String(std::string_view languageCode);
    static std::string Information62String(std::string_view languageCode);
    static std::string Information63String(std::string_view languageCode);
    static std::string Information101String(std::string_view languageCode);
    static std::string Information102String(std::string_view languageCode);
    static std::string Information103String(std::string_view languageCode);
    static std::string Information104String(std::string_view languageCode);
    static std::string Information111String(std::string_view languageCode);

    // Coin exchange: information, login and main panels with their toasts.
    static std::string ExchangeInfoContainerTitleString(std::string_view languageCode);
    static std::string ExchangeInfoContainerExchangeInfoString(std::string_view languageCode);
    static std::string ExchangeInfoContainerNextButtonString(std::string_view languageCode);
    static std::string ExchangeLoginContainerTitleString(std::string_view languageCode);
    static std::string ExchangeLoginContainerInputIDTitleString(std::string_view languageCode);
    static std::string ExchangeLoginContainerInputPWTitleString(std::string_view languageCode);
    static std::string ExchangeLoginContainerLoginButtonString(std::string_view languageCode);
    static std::string ExchangeLoginContainerRegisterButtonString(std::string_view languageCode);
    static std::string ExchangeLoginContainerForgotButtonString(std::string_view languageCode);
    static std::string ExchangeLoginContainerToastMessageEnterIDString(std::string_view languageCode);
    static std::string ExchangeLoginContainerToastMessageEnterPWString(std::string_view languageCode);
    static std::string ExchangeLoginContainerToastMessageInvalidLoginInfoString(std::string_view languageCode);
    static std::string ExchangeLoginContainerToastMessageConnectFailString(std::string_view languageCode);
    static std::string ExchangeLoginContainerToastMessageInternalErrorString(std::string_view languageCode);
    static std::string ExchangeMainContainerTitleString(std::string_view languageCode);
    static std::string ExchangeMainContainerReceiveButtonString(std::string_view languageCode);
    static std::string ExchangeMainContainerSendButtonString(std::string_view languageCode);
    static std::string ExchangeMainGameCoinDisplayInfoTitleString(std::string_view languageCode);
    static std::string ExchangeMainStoredCoinDisplayInfoTitleString(std::string_view languageCode);
    static std::string ExchangeMainCoinInputTitleString(std::string_view languageCode);
    static std::string ExchangeMainContainerToastMessageEnterCoinString(std::string_view languageCode);
    static std::string ExchangeMainContainerToastMessageInvalidCoinInfoString(std::string_view languageCode);
    static std::string ExchangeMainContainerToastMessageExchangeCoinError1String(std::string_view languageCode);
    static std::string ExchangeMainContainerToastMessageExchangeCoinError2String(std::string_view languageCode);
    static std::string ExchangeMainContainerToastMessageInternalErrorString(std::string_view languageCode);
    static std::string ExchangeMainContainerToastMessageConnectFailString(std::string_view languageCode);
    static std::string ExchangeMainContainerToastMessageExchangeFailString(std::string_view languageCode);
    // A transfer the platform made that the game could not save, even on a second try.
    static std::string ExchangeMainContainerToastMessageExchangeNotSavedString(std::string_view languageCode);
    static std::string ExchangeMainContainerToastMessageExchangeCompleteString(std::string_view languageCode);
    // The language's own name, for each of the six codes.
    static std::string SettingPopupViewSelectLanguageString(std::string_view languageCode);
    // The platform's find-account page for all six codes; its sign-up page for "En" and "Ko", its site
    // root for the other four.
    static std::string ForgotIDorPWURLString(std::string_view languageCode);
    static std::string RegisterURLString(std::string_view languageCode);

    // The two-language texts that do not depend on the configuration, for checks over the whole table.
    struct TextEntry {
        std::string_view Name;
        std::string_view En;
        std::string_view Ko;
    };
    static std::span<const TextEntry> TwoLanguageTexts();
    // The text of that name in the table, in place; empty for an unknown name or language.
    static std::string_view TwoLanguageText(std::string_view name, std::string_view languageCode);
};
