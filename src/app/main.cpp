#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "HeadlessRunner.h"
#include "WindowRunner.h"
#include "balance/GameMapTable.h"
#include "engine/kernel/DataError.h"
#include "engine/platform/Log.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// TV_ASSETS_DIR points a run at other game data (tests do); else the assets of the source tree.
std::filesystem::path AssetsRoot() {
    std::string fromEnvironment = Environment("TV_ASSETS_DIR");
    return std::filesystem::path(fromEnvironment.empty() ? std::string(TV_DEFAULT_ASSETS_DIR) : fromEnvironment);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<RunOptions> options = CommandLine::Parse(arguments, error);
    if (!options) {
        engine::Log::Error(error);
        return 2;
    }
    if (options->help) {
        std::puts(CommandLine::Usage);
        return 0;
    }
    // The stage table is data the game cannot start without: a missing or broken file stops it here.
    engine::DataError tableError;
    if (!GameMapTable::Load(AssetsRoot() / GameMapTable::FileName, tableError)) {
        engine::Log::Error(tableError.Text());
        return 1;
    }
    if (options->headless) return HeadlessRunner::Run(*options, AssetsRoot());
    return WindowRunner::Run(*options, AssetsRoot());
}
