/*
 * Parses script text into parts, each a list of events sorted by frame, and looks up the events of
 * a given frame. ParseParts does the work for LoadParts and Parse: it walks the text line by line,
 * tries each line as a text line first, then as a scene line, and hands the rest to ReadLine. The
 * first bad line ends the parse, and its message goes back through the error string. Lookups are
 * binary searches, so they rely on the sort that ends ParseParts.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/kernel/ResourceName.h"

namespace engine {
namespace {

// The words are views into the line, so they are valid only while the script text is. Carriage
// returns count as blanks, which lets files with CRLF line ends parse the same way.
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
    // The number must take up the whole word: "12x" stops at the x and fails, and a value too
    // large for the type fails through the error code.
    return problem == std::errc() && stop == end;
}

// What is wrong with one line's words, or empty when they make `line`.
std::string ReadLine(const std::vector<std::string_view>& words, InputScript::Line& line) {
    // Needs at least one word; ParseParts skips blank lines before it calls this.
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
            // Both phases become a move, since the input step works out from the position whether
            // the finger really moved.
            event.kind = InputEvent::Kind::FingerMove;
        } else if (phase == "ended") {
            event.kind = InputEvent::Kind::FingerUp;
        } else if (phase == "canceled") {
            event.kind = InputEvent::Kind::FingerCancel;
        } else {
            return "unknown touch phase \"" + std::string(phase) + "\" (began, moved, stationary, ended, canceled)";
        }
        // from_chars also reads "inf" and "nan" as floating-point numbers, so the finite check is
        // what keeps them out of positions.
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
    return "unknown event \"" + std::string(words[1]) + "\" (touch, key or text)";
}

// A text line's text: everything after "<frame> text ", or nullopt when the line is no text line.
std::optional<std::string_view> TextOfLine(std::string_view raw) {
    std::size_t at = raw.find_first_not_of(" \t");
    // A comment line is ruled out here because the caller tries text lines before it cuts comments
    // off.
    if (at == std::string_view::npos || raw[at] == '#') return std::nullopt;
    std::size_t afterFrame = raw.find_first_of(" \t", at);
    if (afterFrame == std::string_view::npos) return std::nullopt;
    std::size_t word = raw.find_first_not_of(" \t", afterFrame);
    constexpr std::string_view Text = "text";
    if (word == std::string_view::npos || raw.compare(word, Text.size(), Text) != 0) return std::nullopt;
    std::size_t after = word + Text.size();
    // The word must end here, so "80 texture" is not taken for a text line.
    if (after < raw.size() && raw[after] != ' ' && raw[after] != '\t') return std::nullopt;
    // Only one blank after the word is dropped; further ones belong to the text, so "80 text  hi"
    // with two spaces types " hi".
    std::string_view text = after < raw.size() ? raw.substr(after + 1) : std::string_view();
    while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text;
}

// Well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF) without control characters.
bool IsPrintableUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x20 || lead == 0x7f) return false;
        int extra = 0;
        std::uint32_t value = 0;
        if (lead < 0x80) {
            value = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            extra = 1;
            value = lead & 0x1fu;
        } else if ((lead & 0xf0) == 0xe0) {
            extra = 2;
            value = lead & 0x0fu;
        } else if ((lead & 0xf8) == 0xf0) {
            extra = 3;
            value = lead & 0x07u;
        } else {
            return false;
        }
        // The whole sequence must fit in the text: a two-byte lead as the last byte gives at + 1
        // == size and is refused before the loop below could read past the end.
        if (at + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return false;
        for (int i = 1; i <= extra; ++i) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
            if ((next & 0xc0) != 0x80) return false;
            // Each following byte adds six bits: for C3 A9 the lead leaves 3, and (3 << 6) | 0x29
            // gives 0xE9.
            value = (value << 6) | (next & 0x3fu);
        }
        constexpr std::uint32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
        // Smallest is indexed by the number of following bytes, so a value that would fit a
        // shorter form is refused: C0 80 decodes to 0, below 0x80.
        if (value < Smallest[extra] || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return false;
        // The control characters from 0x80 to 0x9f take two bytes, so the check on the lead byte
        // can't catch them.
        if (value >= 0x80 && value < 0xa0) return false;
        at += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

std::optional<std::vector<InputScript>> InputScript::ParseParts(std::string_view text, const std::string& source,
                                                                std::string& error) {
    std::vector<InputScript> parts(1);
    std::size_t number = 0;
    std::size_t at = 0;
    // Reads the line number by reference, so the message names the line being parsed when it is
    // called.
    auto fail = [&](const std::string& problem) {
        error = source + ": line " + std::to_string(number) + ": " + problem;
        return std::nullopt;
    };
    // With <= the piece after the last newline is read too, and empty text counts as one blank
    // line. The loop ends because at becomes size + 1 after that piece.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // Has to come before the comment cut below, or a "#" in typed text would end it.
        if (std::optional<std::string_view> typed = TextOfLine(raw)) {
            // Splits only what stands before the typed text. The first word exists, because
            // TextOfLine matched "text" after an earlier word.
            std::vector<std::string_view> words = Words(raw.substr(0, raw.size() - typed->size()));
            Line frameOnly{};
            if (!ParseNumber(words[0], frameOnly.frame) || frameOnly.frame < 1) {
                return fail("the frame must be a whole number from 1, not \"" + std::string(words[0]) + "\"");
            }
            if (typed->empty()) return fail("a text line needs the text after \"text \"");
            if (!IsPrintableUtf8(*typed)) return fail("the text must be UTF-8 without control characters");
            Line line{frameOnly.frame, InputEvent{}};
            line.event.kind = InputEvent::Kind::Text;
            line.event.text = std::string(*typed);
            parts.back()._lines.push_back(std::move(line));
            continue;
        }
        // Without a "#" find gives npos, which min turns into the full length, so the line stays
        // whole.
        raw = raw.substr(0, std::min(raw.find('#'), raw.size()));
        std::vector<std::string_view> words = Words(raw);
        if (words.empty()) continue;
        if (words[0] == "@scene") {
            if (words.size() != 2 || !ResourceName::IsValid(words[1])) {
                return fail("expected \"@scene <scene name>\"");
            }
            // Later lines go to parts.back(), so from here on they belong to this scene's part.
            parts.emplace_back();
            parts.back()._startScene = std::string(words[1]);
            continue;
        }
        Line line{};
        std::string problem = ReadLine(words, line);
        if (!problem.empty()) return fail(problem);
        parts.back()._lines.push_back(line);
    }
    for (InputScript& part : parts) {
        // Lines may be written in any frame order, but the lookup needs them sorted; the stable
        // sort keeps file order within a frame, so a press written before its release stays before
        // it.
        std::stable_sort(part._lines.begin(), part._lines.end(),
                         [](const Line& a, const Line& b) { return a.frame < b.frame; });
    }
    return parts;
}

std::optional<std::vector<InputScript>> InputScript::LoadParts(const std::filesystem::path& path, std::string& error) {
    // Binary mode leaves the line ends as they are in the file; the parser drops the carriage
    // returns itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot read the input script";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseParts(text.str(), path.string(), error);
}

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& source, std::string& error) {
    std::optional<std::vector<InputScript>> parts = ParseParts(text, source, error);
    if (!parts) return std::nullopt;
    if (parts->size() > 1) {
        error = source + ": \"@scene\" lines need a run that follows its scenes";
        return std::nullopt;
    }
    return std::move(parts->front());
}

std::int64_t InputScript::LastFrame() const {
    // The lines are sorted by frame, so the last one holds the highest.
    return _lines.empty() ? 0 : _lines.back().frame;
}

std::vector<InputEvent> InputScript::EventsOf(std::int64_t frame) const {
    std::vector<InputEvent> events;
    AppendEventsOf(frame, events);
    return events;
}

void InputScript::AppendEventsOf(std::int64_t frame, std::vector<InputEvent>& events) const {
    // Finds the first line at or after the frame. With lines at 30, 32 and 45, frame 32 starts at
    // the second and stops at 45, while frame 33 lands on 45 and adds nothing.
    auto first = std::lower_bound(_lines.begin(), _lines.end(), frame,
                                  [](const Line& line, std::int64_t f) { return line.frame < f; });
    for (auto it = first; it != _lines.end() && it->frame == frame; ++it) events.push_back(it->event);
}

}  // namespace engine
