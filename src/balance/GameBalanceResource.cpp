#include "balance/GameBalanceResource.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "balance/GameBalanceDataStruct.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"
#include "engine/ResourceName.h"

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

GameBalanceResource::TextSource GameBalanceResource::AssetTextSource(std::filesystem::path assetsRoot) {
    return [root = std::move(assetsRoot)](std::string_view name) -> std::optional<std::string> {
        std::optional<std::filesystem::path> path = engine::ResourceName::PathUnder(root, "text", name, ".txt");
        if (!path) return std::nullopt;
        std::ifstream file(*path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        if (file.bad()) return std::nullopt;
        return text.str();
    };
}

int GameBalanceResource::RestoreFromText(GameBalanceDataManager* store, const std::optional<std::string>& plainText) {
    if (store == nullptr || !plainText || IsBlank(*plainText)) return NotLoaded;
    std::optional<GameBalanceDataManager::GameBalanceDataStruct> snapshot =
        JsonForm::Read<GameBalanceDataManager::GameBalanceDataStruct>(*plainText);
    if (!snapshot) return NotLoaded;
    store->SetGameBalanceDataStruct(std::move(*snapshot));
    return Loaded;
}

engine::Routine GameBalanceResource::LoadGameBalanceData(TextSource texts, StoreSource store, std::string fileKey,
                                                         ResultHandler report) {
    co_await engine::NextFrame();

    std::optional<std::string> plainText;
    std::optional<std::string> resource = texts ? texts(ResourceName) : std::nullopt;
    if (resource) plainText = LoadingPanel::Decrypt(*resource, fileKey);
    co_await engine::NextFrame();

    const int result = RestoreFromText(store ? store() : nullptr, plainText);
    if (report) report(LoadMode, result);
}
