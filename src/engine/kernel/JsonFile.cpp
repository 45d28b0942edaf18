/*
 * Turns a file or a text in memory into a Json value, or fills a DataError that says why it could
 * not. Reading checks the size before it allocates the text, then hands the whole text to the
 * parsing step, which measures nesting before the library builds a value. The main parse keeps no
 * reason for a failure, so only a text that failed is parsed again, with a listener that records
 * the message.
 */
#include "engine/kernel/JsonFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace engine {
namespace {

// Listens to a parse only to keep the parser's description of the first syntax error.
class SyntaxErrorListener : public nlohmann::json_sax<Json> {
public:
    // The value handlers return true to let the parse run on to the error; false would end it with
    // no message.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        std::string text = error.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (!text.empty() && text.front() == '[') {
            std::size_t close = text.find("] ");
            if (close != std::string::npos) text.erase(0, close + 2);
        }
        message = text;
        return false;
    }

    std::string message;
};

// How deep the text's arrays and objects nest, looking no further once past `limit`; brackets
// inside strings do not count.
int NestingOf(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    // Stops at the first level past the limit: with a limit of 256 the result is at most 257,
    // however deep the text goes.
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            // An escaped character is skipped, so in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> JsonFile::Read(const std::filesystem::path& path, DataError& error) {
    // Opening at the end makes tellg() give the size; the seek then goes back to the start for
    // reading.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = {path.string(), "", "cannot open the file"};
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) {
        error = {path.string(), "", "cannot read the file"};
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(size) > MaxBytes) {
        error = {path.string(), "", "larger than " + std::to_string(MaxBytes / (1024 * 1024)) + " MB"};
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), size)) {
        error = {path.string(), "", "cannot read the file"};
        return std::nullopt;
    }
    return Parse(text, path.string(), error);
}

std::optional<Json> JsonFile::Parse(std::string_view text, const std::string& file, DataError& error) {
    if (NestingOf(text, MaxDepth) > MaxDepth) {
        error = {file, "", "arrays and objects nested deeper than " + std::to_string(MaxDepth) + " levels"};
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value instead of throwing.
    Json value = Json::parse(text, nullptr, false);
    if (!value.is_discarded()) return value;
    SyntaxErrorListener listener;
    Json::sax_parse(text, &listener);
    error = {file, "", listener.message.empty() ? "not valid JSON" : listener.message};
    return std::nullopt;
}

}  // namespace engine
