#include "ExchangeText.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/ui/UiLabel.h"

namespace ExchangeText {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::optional<int> ReadAmount(std::string_view text) {
    constexpr std::size_t MaxDigits = 10;
    const std::string_view digits = Trim(text);
    if (digits.empty() || digits.size() > MaxDigits) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // Ten digits fit in 64 bits, so only the 32-bit range is left to check.
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < 1 || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

void SetWrapped(const engine::Handle<engine::UiLabel>& label, const std::string& text, float maxWidth) {
    engine::UiLabel* target = label.Get();
    if (target == nullptr) return;
    auto width = [target](const std::string& line) {
        target->SetText(line);
        return target->PrintedSize().x;
    };
    std::string wrapped;
    bool firstParagraph = true;
    for (std::string_view paragraph : Split(text, '\n')) {
        if (!firstParagraph) wrapped += '\n';
        firstParagraph = false;
        std::string line;
        for (std::string_view word : Split(paragraph, ' ')) {
            if (line.empty()) {
                line = word;
                continue;
            }
            std::string longer = line + " " + std::string(word);
            if (width(longer) > maxWidth) {
                wrapped += line + "\n";
                line = word;
            } else {
                line = std::move(longer);
            }
        }
        wrapped += line;
    }
    target->SetText(wrapped);
}

}  // namespace ExchangeText
