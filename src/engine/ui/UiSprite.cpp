/*
 * Keeps a picture's fill within 0 to 1 and sizes its widget from the router's picture lookup.
 */
#include "engine/ui/UiSprite.h"

#include <cmath>
#include <optional>

#include "engine/ui/UiRouter.h"

namespace engine {

void UiSprite::SetFillAmount(float amount) {
    // NaN fails both comparisons below and would pass through unclamped.
    if (std::isnan(amount)) amount = 1.0f;
    fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
}

bool UiSprite::MakePixelPerfect() {
    UiRouter* router = UiRouter::Of(*this);
    std::optional<Vector2> size = router != nullptr ? router->PictureSize(atlas, spriteName) : std::nullopt;
    if (!size) return false;
    SetSize(size->x, size->y);
    return true;
}

}  // namespace engine
