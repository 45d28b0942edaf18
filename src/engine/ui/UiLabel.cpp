/*
 * Keeps a label's size in step with its text. Both Awake and SetText measure through the router's
 * text measure, and without one the size stays as it was.
 */
#include "engine/ui/UiLabel.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiRouter.h"

namespace engine {
namespace {

TextMeasure* FindMeasure(const Component& label) {
    UiRouter* router = UiRouter::Of(label);
    return router != nullptr ? router->Measure() : nullptr;
}

}  // namespace

void UiLabel::Awake() {
    if (FindMeasure(*this) != nullptr) SetText(text);
}

void UiLabel::SetText(std::string_view value) {
    // A view of the label's whole own text, as Awake passes, needs no copy and is only measured.
    if (value.data() != text.data() || value.size() != text.size()) text.assign(value);
    if (TextMeasure* measure = FindMeasure(*this)) {
        Vector2 printed = PrintedSize(*measure);
        SetSize(printed.x, printed.y);
    }
}

Vector2 UiLabel::PrintedSize() const {
    TextMeasure* measure = FindMeasure(*this);
    if (measure == nullptr) {
        Log::Error("UiLabel: no text measure is installed; the label measures as empty");
        return {};
    }
    return PrintedSize(*measure);
}

Vector2 UiLabel::PrintedSize(TextMeasure& measure) const {
    Vector2 size = TextMarkup::Measure(text, measure, fontSize);
    std::size_t breaks = 0;
    for (char c : text) breaks += c == '\n' ? 1 : 0;  // no tag holds a line break
    // Spacing lies between lines: two breaks make three lines, and a lineSpacing of 5 adds 10.
    size.y += lineSpacing * static_cast<float>(breaks);
    return size;
}

}  // namespace engine
