/*
 * Draws a screen once while recording which component put down which quad, then judges buttons,
 * cards and labels from that record and from the frame's pixels. Check drives the passes, which
 * share the recorded quads and append to the caller's findings. The label pass comes last because
 * it hides the text and draws again to learn what lies behind it. Keep samples the frame most
 * recently drawn, so it belongs after the Check of the same screen, and WriteContactSheet lays out
 * what Keep gathered.
 */
#include "support/ScreenAudit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"

namespace screen_audit {
namespace {

constexpr int SheetScale = 4;  // each kept frame is shown at a quarter of its size
constexpr int SheetColumns = 6;
constexpr float EdgeSlack = 1.0f;   // a pixel of rounding at the edges
constexpr float CoverSlack = 2.0f;  // an outline's width of overlap at a card's edge
// A pixel counts as the text's where drawing it changed the luminance by more than this.
constexpr double TextChange = 0.02;

// The root's own name is left out. For an object that is not below the root the climb ends at its
// topmost parent, so the path is then complete, which is how a covering object of another screen
// is named.
std::string PathBelow(const engine::GameObject& root, const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* at = object.Parent(); at != nullptr && at != &root; at = at->Parent()) {
        path = at->Name() + "/" + path;
    }
    return path;
}

std::string Describe(const Box& box) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.0f,%.0f .. %.0f,%.0f]", box.left, box.top, box.right, box.bottom);
    return text;
}

// The climb starts at the object itself, so the root counts as below itself.
bool Below(const engine::GameObject& root, const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

bool Shown(const engine::UiWidget& widget) {
    return widget.IsActiveAndEnabled() && widget.FinalAlpha() > 0.01f;
}

}  // namespace

// An empty box adds nothing. Without these tests a default box would pull every union out to the
// corner at 0,0.
Box Box::Joined(const Box& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Called on the screen's box with no slack, this also answers the reverse question: whether some
// other box covers the whole screen.
bool Box::Inside(const Box& outer, float slack) const {
    return left >= outer.left - slack && top >= outer.top - slack && right <= outer.right + slack &&
           bottom <= outer.bottom + slack;
}

double Luminance(float r, float g, float b) {
    // Undoes the sRGB curve, since the weights below apply to linear light. Black gives 0 and
    // white gives 1.
    auto linear = [](float channel) {
        const double c = channel;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double ContrastRatio(double luminanceA, double luminanceB) {
    const double light = std::max(luminanceA, luminanceB);
    const double dark = std::min(luminanceA, luminanceB);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, and equal
    // luminances give 1.
    return (light + 0.05) / (dark + 0.05);
}

ScreenAudit::ScreenAudit(engine::Renderer& renderer, const engine::Camera& uiCamera)
    : _renderer(renderer), _uiCamera(&uiCamera) {}

// Joins all the quads one component drew in the recorded frame. The result is empty when it drew
// none.
Box ScreenAudit::DrawnBox(const engine::Component* owner) const {
    Box box;
    for (const engine::Renderer::DrawnQuad& quad : _drawn) {
        if (quad.owner == owner) box = box.Joined({quad.x, quad.y, quad.x + quad.w, quad.y + quad.h});
    }
    return box;
}

// Reads row by row from the top left, clipped to the screen. The same box on a screen of the same
// size gives the same pixels in the same order, and CheckLabels relies on that to compare two
// frames index by index.
std::vector<double> ScreenAudit::Luminances(const Box& box) const {
    // Floor on the near edges and ceil on the far ones take in partly covered pixels: 10.4 to 12.2
    // reads columns 10, 11 and 12.
    const int left = std::max(0, static_cast<int>(std::floor(box.left)));
    const int top = std::max(0, static_cast<int>(std::floor(box.top)));
    const int right = std::min(_renderer.ScreenWidth(), static_cast<int>(std::ceil(box.right)));
    const int bottom = std::min(_renderer.ScreenHeight(), static_cast<int>(std::ceil(box.bottom)));
    std::vector<double> values;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const engine::Color c = _renderer.PixelAt(x, y);
            values.push_back(Luminance(c.r, c.g, c.b));
        }
    }
    return values;
}

void ScreenAudit::Check(const engine::GameObject& root, const std::string& screen, std::vector<Finding>& findings) {
    _renderer.SetDrawing(true);
    _drawn.clear();
    _renderer.ReportDrawing(&_drawn);
    _renderer.RenderFrame();
    // Recording stops after one frame so that the later draws add nothing to the list. Both the
    // list and the pixels still describe that frame when CheckLabels starts.
    _renderer.ReportDrawing(nullptr);
    CheckButtons(root, screen, findings);
    CheckCovering(root, screen, findings);
    CheckLabels(root, screen, findings);
    // The last frame is the whole screen again, for the contact sheet; settling frames go undrawn.
    _renderer.RenderFrame();
    _renderer.SetDrawing(false);
}

void ScreenAudit::CheckButtons(const engine::GameObject& root, const std::string& screen,
                               std::vector<Finding>& findings) {
    const Box whole{0.0f, 0.0f, static_cast<float>(_renderer.ScreenWidth()),
                    static_cast<float>(_renderer.ScreenHeight())};
    for (engine::UiButton* button : root.GetComponentsInChildren<engine::UiButton>()) {
        if (!button->IsActiveAndEnabled()) continue;
        // The widget adds the test for transparency; a button without one is judged by being
        // active alone.
        const auto* widget = button->GetGameObject().GetComponent<engine::UiWidget>();
        if (widget != nullptr && !Shown(*widget)) continue;
        engine::UiRect area;
        if (!button->WorldArea(area)) continue;
        const engine::Vector3 low = _uiCamera->WorldToScreenPoint({area.min.x, area.min.y, 0.0f});
        const engine::Vector3 high = _uiCamera->WorldToScreenPoint({area.max.x, area.max.y, 0.0f});
        const float height = static_cast<float>(_renderer.ScreenHeight());
        // Screen points count y upwards while boxes count it downwards, so the top comes from the
        // high corner. On a screen 720 high, y from 100 to 160 becomes top 560 and bottom 620.
        const Box box{low.x, height - high.y, high.x, height - low.y};
        const std::string item = PathBelow(root, button->GetGameObject());
        // The shorter side decides, with half a pixel allowed for rounding: 59.6 passes and 59.4
        // is reported.
        if (std::min(box.Width(), box.Height()) < MinimumButtonPixels - 0.5f) {
            findings.push_back({screen, item, "small button", Describe(box)});
        }
        // A touch anywhere on the screen is caught by a button over all of it, which is never seen.
        if (whole.Inside(box, 0.0f)) continue;
        if (!box.Inside(whole, EdgeSlack)) findings.push_back({screen, item, "off screen", Describe(box)});
    }
}

// Walks the quads in drawing order, so a foreign quad is compared only with cards already drawn
// beneath it. One drawn before a card is hidden by that card and is no finding.
void ScreenAudit::CheckCovering(const engine::GameObject& root, const std::string& screen,
                                std::vector<Finding>& findings) {
    const Box whole{0.0f, 0.0f, static_cast<float>(_renderer.ScreenWidth()),
                    static_cast<float>(_renderer.ScreenHeight())};
    // The screen's own cards drawn so far, and what else was drawn over one of them afterwards.
    std::vector<std::pair<const engine::Component*, Box>> cards;
    std::vector<const engine::Component*> reported;
    for (const engine::Renderer::DrawnQuad& quad : _drawn) {
        if (quad.owner == nullptr) continue;
        const Box box{quad.x, quad.y, quad.x + quad.w, quad.y + quad.h};
        const engine::GameObject& object = quad.owner->GetGameObject();
        if (Below(root, object)) {
            // Only sprites smaller than the screen become cards. A full-screen backdrop would make
            // anything foreign drawn later count as covering.
            if (dynamic_cast<const engine::UiSprite*>(quad.owner) != nullptr && !whole.Inside(box, 0.0f)) {
                cards.emplace_back(quad.owner, box);
            }
            continue;
        }
        // A component can draw many quads, so it is reported once, for the first card it is found
        // to overlap.
        if (std::find(reported.begin(), reported.end(), quad.owner) != reported.end()) continue;
        for (const auto& [card, cardBox] : cards) {
            // The overlap on each axis, negative when the two lie apart. A card ending at 300 and
            // a quad starting at 299 share 1 pixel, which the slack lets pass. Both axes must
            // exceed the slack.
            const float across = std::min(box.right, cardBox.right) - std::max(box.left, cardBox.left);
            const float down = std::min(box.bottom, cardBox.bottom) - std::max(box.top, cardBox.top);
            if (across <= CoverSlack || down <= CoverSlack) continue;
            findings.push_back({screen, PathBelow(root, object), "covered",
                                "drawn over " + PathBelow(root, card->GetGameObject()) + " " + Describe(box)});
            reported.push_back(quad.owner);
            break;
        }
    }
}

// Works in two passes. The first checks each label's position and stores its pixels with the text
// showing; the second hides all the measured labels, draws once, and compares. One extra frame
// thus serves all of them, and no stored pixel may be read after that redraw.
void ScreenAudit::CheckLabels(const engine::GameObject& root, const std::string& screen,
                              std::vector<Finding>& findings) {
    const Box whole{0.0f, 0.0f, static_cast<float>(_renderer.ScreenWidth()),
                    static_cast<float>(_renderer.ScreenHeight())};
    struct Measured {
        engine::UiLabel* label;
        std::string item;
        Box box;
        std::vector<double> with;
    };
    std::vector<Measured> measured;
    for (engine::UiLabel* label : root.GetComponentsInChildren<engine::UiLabel>()) {
        // The search finds nothing in an empty text as well as in one of spaces, so both are
        // skipped.
        if (!Shown(*label) || label->Text().find_first_not_of(' ') == std::string::npos) continue;
        const std::string item = PathBelow(root, label->GetGameObject());
        const Box text = DrawnBox(label);
        if (text.Empty()) {
            findings.push_back({screen, item, "off screen", "its text is drawn nowhere on the screen"});
            continue;
        }
        if (!text.Inside(whole, EdgeSlack)) findings.push_back({screen, item, "off screen", Describe(text)});

        // The card: the last sprite drawn before the text under its middle, other than a screen-wide dim.
        const float middleX = (text.left + text.right) / 2.0f;
        const float middleY = (text.top + text.bottom) / 2.0f;
        std::size_t first = 0;
        while (first < _drawn.size() && _drawn[first].owner != label) ++first;
        // The index is tested before it is lowered, so the scan starts at the quad just before the
        // label's first one and ends after quad 0 without the unsigned value wrapping.
        for (std::size_t i = first; i-- > 0;) {
            const auto* card = dynamic_cast<const engine::UiSprite*>(_drawn[i].owner);
            if (card == nullptr) continue;
            // Uses the sprite's full extent, not the single quad reached, because a sprite may be
            // drawn in several pieces.
            const Box cardBox = DrawnBox(card);
            if (middleX < cardBox.left || middleX > cardBox.right || middleY < cardBox.top ||
                middleY > cardBox.bottom) {
                continue;
            }
            if (whole.Inside(cardBox, 0.0f)) continue;
            if (!text.Inside(cardBox, EdgeSlack)) {
                findings.push_back(
                    {screen, item, "off card",
                     Describe(text) + " leaves " + PathBelow(root, card->GetGameObject()) + " " + Describe(cardBox)});
            }
            // Only the nearest card is judged; sprites farther back may be smaller than the text.
            break;
        }

        // Contrast: the text's own pixels against the same pixels drawn without any text.
        const Box seen{std::max(text.left, 0.0f), std::max(text.top, 0.0f), std::min(text.right, whole.right),
                       std::min(text.bottom, whole.bottom)};
        // A label wholly outside the screen leaves an inverted box here, which counts as empty,
        // and has already been reported.
        if (!seen.Empty()) measured.push_back({label, item, seen, Luminances(seen)});
    }
    if (measured.empty()) return;
    for (Measured& text : measured) text.label->SetEnabled(false);
    _renderer.RenderFrame();
    for (Measured& text : measured) {
        const std::vector<double> without = Luminances(text.box);
        std::vector<double> changes;
        std::vector<double> behind;
        for (std::size_t i = 0; i < text.with.size() && i < without.size(); ++i) {
            // Leaves out pixels the text did not touch, such as the gaps between letters. A move
            // from 0.50 to 0.51 is ignored, one from 0.50 to 0.53 is kept.
            if (std::fabs(text.with[i] - without[i]) > TextChange) {
                changes.push_back(text.with[i]);
                behind.push_back(without[i]);
            }
        }
        if (changes.empty()) continue;
        std::sort(behind.begin(), behind.end());
        // The median keeps a few odd pixels from deciding: 0.1, 0.1 and 0.9 give 0.1, where a mean
        // would give about 0.37.
        const double background = behind[behind.size() / 2];
        // The text reads by its pixels farthest from what lies behind (its fill, or its outline).
        std::sort(changes.begin(), changes.end(),
                  [background](double a, double b) { return std::fabs(a - background) > std::fabs(b - background); });
        // Passes over the most extreme tenth, so a few stray pixels cannot stand for the text.
        // With 200 changed pixels this takes index 20; with fewer than 10 it takes the farthest
        // one.
        const double ink = changes[changes.size() / 10];
        const double ratio = ContrastRatio(ink, background);
        // White text on a luminance of 0.25 has a ratio of 1.05 / 0.30 = 3.5, enough at font size
        // 24 but not at 23.
        const double needed = text.label->fontSize >= LargeTextPixels ? LargeTextContrast : NormalTextContrast;
        if (ratio < needed) {
            char detail[96];
            std::snprintf(detail, sizeof detail, "%.2f:1, needs %.1f:1", ratio, needed);
            findings.push_back({screen, text.item, "contrast", detail});
        }
    }
    // Each measured label was enabled when it was picked, so this restores the state the screen
    // had. Check then draws the frame that Keep will sample.
    for (Measured& text : measured) text.label->SetEnabled(true);
}

void ScreenAudit::Keep(const std::string& caption) {
    Kept kept{caption, {}, _renderer.ScreenWidth() / SheetScale, _renderer.ScreenHeight() / SheetScale};
    kept.rgb.reserve(static_cast<std::size_t>(kept.width) * kept.height * 3);
    for (int y = 0; y < kept.height; ++y) {
        for (int x = 0; x < kept.width; ++x) {
            // Takes the one pixel near the middle of each 4 by 4 block, without averaging: column
            // 0 reads x = 2 and column 1 reads x = 6. Whole division of the size keeps the last
            // sample on the screen.
            const engine::Color c = _renderer.PixelAt(x * SheetScale + SheetScale / 2, y * SheetScale + SheetScale / 2);
            kept.rgb.push_back(engine::Color::Byte(c.r));
            kept.rgb.push_back(engine::Color::Byte(c.g));
            kept.rgb.push_back(engine::Color::Byte(c.b));
        }
    }
    _kept.push_back(std::move(kept));
}

bool ScreenAudit::WriteContactSheet(const std::filesystem::path& file, std::string& error) const {
    if (_kept.empty()) {
        error = "nothing was kept";
        return false;
    }
    // Screens of different shapes share one sheet, so each cell is as large as the widest and the
    // tallest picture need.
    int cellWidth = 0;
    int cellHeight = 0;
    for (const Kept& kept : _kept) {
        cellWidth = std::max(cellWidth, kept.width);
        cellHeight = std::max(cellHeight, kept.height);
    }
    const int columns = std::min<int>(SheetColumns, static_cast<int>(_kept.size()));
    // Rounds up: 13 pictures in 6 columns give (13 + 5) / 6 = 3 rows. Fewer than 6 pictures make a
    // single row without empty columns.
    const int rows = (static_cast<int>(_kept.size()) + columns - 1) / columns;
    constexpr int Gap = 4;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (cellWidth + Gap), rows * (cellHeight + Gap), 24,
                                                        SDL_PIXELFORMAT_RGB24);
    if (sheet == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 40));
    std::filesystem::create_directories(file.parent_path());
    // A text file of the same name beside the picture tells which caption belongs to which cell,
    // counting from 1.
    std::ofstream index(std::filesystem::path(file).replace_extension(".txt"));
    for (std::size_t i = 0; i < _kept.size(); ++i) {
        const Kept& kept = _kept[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        index << "row " << row + 1 << ", column " << column + 1 << ": " << kept.caption << "\n";
        for (int y = 0; y < kept.height; ++y) {
            // Steps down by the surface's pitch, since its rows may be padded, and across by 3
            // bytes a pixel. The kept picture has no padding, so its rows are exactly width * 3
            // bytes apart.
            auto* line = static_cast<unsigned char*>(sheet->pixels) +
                         static_cast<std::ptrdiff_t>(row * (cellHeight + Gap) + y) * sheet->pitch +
                         static_cast<std::ptrdiff_t>(column * (cellWidth + Gap)) * 3;
            std::copy_n(kept.rgb.data() + static_cast<std::ptrdiff_t>(y) * kept.width * 3, kept.width * 3, line);
        }
    }
    const bool saved = IMG_SavePNG(sheet, file.string().c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(sheet);
    return saved;
}

}  // namespace screen_audit
