#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && stop == end;
}

// What is wrong with one line's words, or empty when they make `line`.
std::string ReadLine(const std::vector<std::string_view>& words, InputScript::Line& line) {
    if (!ParseNumber(words[0], line.frame) || line.frame < 1) {
        return "the frame must be a whole number from 1, not \"" + std::string(words[0]) + "\"";
    }
    if (words.size() < 2) return "a frame number needs an event after it";
    InputEvent& event = line.event;
    if (words[1] == "touch") {
        if (words.size() != 6) return "expected \"<frame> touch <finger> <phase> <x> <y>\"";
        if (!ParseNumber(words[2], event.fingerId) || event.fingerId < 0) {
            return "the finger must be a whole number from 0, not \"" + std::string(words[2]) + "\"";
        }
        std::string_view phase = words[3];
        if (phase == "began") {
            event.kind = InputEvent::Kind::FingerDown;
        } else if (phase == "moved" || phase == "stationary") {
            event.kind = InputEvent::Kind::FingerMove;
        } else if (phase == "ended") {
            event.kind = InputEvent::Kind::FingerUp;
        } else if (phase == "canceled") {
            event.kind = InputEvent::Kind::FingerCancel;
        } else {
            return "unknown touch phase \"" + std::string(phase) + "\" (began, moved, stationary, ended, canceled)";
        }
        if (!ParseNumber(words[4], event.position.x) || !ParseNumber(words[5], event.position.y) ||
            !std::isfinite(event.position.x) || !std::isfinite(event.position.y)) {
            return "the position must be two numbers, not \"" + std::string(words[4]) + " " + std::string(words[5]) +
                   "\"";
        }
        return {};
    }
    if (words[1] == "key") {
        if (words.size() != 4) return "expected \"<frame> key <name> down|up\"";
        std::optional<Key> key = KeyFromName(words[2]);
        if (!key) return "unknown key \"" + std::string(words[2]) + "\"";
        event.key = *key;
        if (words[3] == "down") {
            event.kind = InputEvent::Kind::KeyDown;
        } else if (words[3] == "up") {
            event.kind = InputEvent::Kind::KeyUp;
        } else {
            return "a key goes down or up, not \"" + std::string(words[3]) + "\"";
        }
        return {};
    }
    return "unknown event \"" + std::string(words[1]) + "\" (touch or key)";
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& source, std::string& error) {
    InputScript script;
    std::size_t number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        ++number;
        raw = raw.substr(0, std::min(raw.find('#'), raw.size()));
        std::vector<std::string_view> words = Words(raw);
        if (words.empty()) continue;
        Line line{};
        std::string problem = ReadLine(words, line);
        if (!problem.empty()) {
            error = source + ": line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        script._lines.push_back(line);
    }
    std::stable_sort(script._lines.begin(), script._lines.end(),
                     [](const Line& a, const Line& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot read the input script";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string(), error);
}

std::vector<InputEvent> InputScript::EventsOf(std::int64_t frame) const {
    auto first = std::lower_bound(_lines.begin(), _lines.end(), frame,
                                  [](const Line& line, std::int64_t f) { return line.frame < f; });
    std::vector<InputEvent> events;
    for (auto it = first; it != _lines.end() && it->frame == frame; ++it) events.push_back(it->event);
    return events;
}

}  // namespace engine
