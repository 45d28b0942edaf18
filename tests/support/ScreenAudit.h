#pragma once

// The screen rules checked by the pixels and bounds the renderer reports: a label's drawn text
// stays on the screen and on the card it sits on and reads against what lies behind it; a button is
// at least 60 pixels across and on the screen; nothing of another screen is drawn over its cards.
// One screen is drawn, looked at and named at a time.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace screen_audit {

struct Finding {
    std::string screen;  // template or scene, shape and language
    std::string item;    // the label's or button's path below the screen's root
    std::string rule;    // "off screen", "off card", "contrast", "small button", "covered", "feet"
    std::string detail;
};

// A screen rectangle in pixels, y down.
struct Box {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool Empty() const { return right <= left || bottom <= top; }
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    Box Joined(const Box& other) const;
    // Inside `outer`, allowing `slack` pixels over each edge.
    bool Inside(const Box& outer, float slack) const;
};

// Contrast ratio of two relative luminances, the larger over the smaller.
double ContrastRatio(double luminanceA, double luminanceB);
// The relative luminance of an sRGB colour with channels from 0 to 1.
double Luminance(float r, float g, float b);

class ScreenAudit {
public:
    static constexpr float MinimumButtonPixels = 60.0f;
    static constexpr double NormalTextContrast = 4.5;
    static constexpr double LargeTextContrast = 3.0;
    static constexpr int LargeTextPixels = 24;

    ScreenAudit(engine::Renderer& renderer, const engine::Camera& uiCamera);

    // The interface camera of the screen drawn next (a scene brings its own).
    void UseCamera(const engine::Camera& uiCamera) { _uiCamera = &uiCamera; }

    // Draws the screen and checks every label and button below `root` that is shown.
    void Check(const engine::GameObject& root, const std::string& screen, std::vector<Finding>& findings);
    // Keeps the last frame drawn as one picture of the contact sheet, under `caption`.
    void Keep(const std::string& caption);
    // Writes every kept picture, scaled down, on one sheet; false with the reason when it cannot.
    bool WriteContactSheet(const std::filesystem::path& file, std::string& error) const;

private:
    struct Kept {
        std::string caption;
        std::vector<unsigned char> rgb;
        int width = 0;
        int height = 0;
    };

    std::vector<double> Luminances(const Box& box) const;
    Box DrawnBox(const engine::Component* owner) const;
    void CheckLabels(const engine::GameObject& root, const std::string& screen, std::vector<Finding>& findings);
    void CheckButtons(const engine::GameObject& root, const std::string& screen, std::vector<Finding>& findings);
    // Nothing of another screen is drawn over one of this screen's cards.
    void CheckCovering(const engine::GameObject& root, const std::string& screen, std::vector<Finding>& findings);

    engine::Renderer& _renderer;
    const engine::Camera* _uiCamera;
    std::vector<engine::Renderer::DrawnQuad> _drawn;
    std::vector<Kept> _kept;
};

}  // namespace screen_audit
