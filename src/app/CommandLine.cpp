/*
 * Turns the argument list into a RunOptions, or into one line of error at the first problem. Parse
 * goes through the arguments once: each must be known, not repeated and, unless it is a plain
 * switch, followed by a value that its own check accepts. Rules that join several options, and the
 * default data folder, wait until the loop is over, so the order of options does not matter to
 * them. A failed parse returns no options, so half-filled fields never reach the caller.
 */
#include "CommandLine.h"

#include <charconv>
#include <set>

#include "engine/kernel/ResourceName.h"
#include "engine/platform/DiskFileStore.h"

namespace {

// Accepts plain digits that fill the whole text: "12x" stops before the end and fails, and a
// number too large for the type is reported by from_chars. The sign test is needed because
// from_chars would take "-5" for a signed type.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && stop == end;
}

// "1280x720": each side from 1 to 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    std::size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    // Splitting at the first x leaves "720x2" as the height of "1280x720x2", which ParseNumber
    // refuses; an empty side fails too. The width may already be written when the height fails.
    if (!ParseNumber(text.substr(0, cross), width) || !ParseNumber(text.substr(cross + 1), height)) return false;
    return width >= 1 && height >= 1 && width <= 8192 && height <= 8192;
}

// The options whose value is a file or folder, which may be anything but empty.
struct PathOption {
    const char* name;
    const char* what;
    std::filesystem::path* target;
};

// The result points into the given options and is valid as long as they stay in place. Names must
// match exactly, so "--input=file" is not found. Parse also uses this as a plain test of whether
// an option takes a value.
std::optional<PathOption> FindPathOption(const std::string& argument, RunOptions& options) {
    const PathOption all[] = {{"--input", "a file", &options.inputScript},
                              {"--screenshot", "a file name", &options.screenshot},
                              {"--data-dir", "a folder", &options.dataDir},
                              {"--assets", "a folder", &options.assetsOverlay},
                              {"--trace", "a file name", &options.trace}};
    for (const PathOption& option : all) {
        if (argument == option.name) return option;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RunOptions> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    RunOptions options;
    bool framesGiven = false;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Ends the parse at once: later arguments are not checked and the data folder stays empty.
        // A mistake before it is still reported first.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            return options;
        }
        bool takesValue = argument == "--frames" || argument == "--seed" || argument == "--size" ||
                          argument == "--scene" || FindPathOption(argument, options).has_value();
        if (argument != "--headless" && !takesValue) {
            error = "unknown argument \"" + argument + "\"; " + Usage;
            return std::nullopt;
        }
        // Tested before the value is read, so a repeated option is refused even when both values
        // agree.
        if (!seen.insert(argument).second) {
            error = argument + " is given twice";
            return std::nullopt;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = argument + " needs a value; " + Usage;
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--trace --headless" names a trace
        // file "--headless" and does not set the switch. The increment keeps the loop from reading
        // the value as an option.
        const std::string& value = arguments[++i];
        if (argument == "--frames") {
            if (!ParseNumber(value, options.frames)) {
                error = "--frames needs a whole number of frames, 0 or more, not \"" + value + "\"";
                return std::nullopt;
            }
            // Kept apart from the number because 0 is a valid count and could not be told from a
            // missing option.
            framesGiven = true;
        } else if (argument == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseNumber(value, seed)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
                return std::nullopt;
            }
            // Set after a good parse; an empty optional means no seed was asked for, which differs
            // from seed 0.
            options.seed = seed;
        } else if (argument == "--size") {
            if (!ParseSize(value, options.width, options.height)) {
                error = "--size needs a width and height in pixels such as 1280x720, not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (argument == "--scene") {
            if (!engine::ResourceName::IsValid(value)) {
                error = "--scene needs a scene name such as MainGameScene, not \"" + value + "\"";
                return std::nullopt;
            }
            options.scene = value;
        } else if (std::optional<PathOption> path = FindPathOption(argument, options)) {
            // An empty path means "not given" to the code that reads these fields, so an empty
            // value would silently drop the option.
            if (value.empty()) {
                error = argument + " needs " + path->what;
                return std::nullopt;
            }
            *path->target = value;
        }
    }
    // A window can run until it is closed, but a headless run has nothing to close and so must be
    // given its length.
    if (!options.headless) {
        options.untilClosed = !framesGiven;
    } else if (!framesGiven) {
        error = std::string("--frames is missing; ") + Usage;
        return std::nullopt;
    }
    if (options.dataDir.empty()) options.dataDir = engine::DiskFileStore::DefaultFolder();
    return options;
}
