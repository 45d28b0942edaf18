/*
 * Lays out the pieces named in a background string as one panel and records the size they take up.
 * Each piece is either an object made from a template or a gap, and both advance the same running
 * positions, so the order in the string decides the layout. Positions are local to the panel and
 * measured from the left and bottom edges of a screen centred on it. The resulting size is what
 * the backdrop layer uses as its step to the next panel.
 */
#include "stage/KZBackgroundPanel.h"

#include <algorithm>

#include "balance/StageMapStrings.h"
#include "engine/kernel/GameObject.h"
#include "stage/StageScreen.h"

void KZBackgroundPanel::Awake() {
    _thisGameObject = &GetGameObject();
    StageScreen screen = StageScreen::OfMain("KZBackgroundPanel");
    _screenSize = screen.screenSize;
    _baseOffsetTransform = screen.baseOffsetTransform;
}

void KZBackgroundPanel::CreatePanel(PanelCreateMode panelCreateMode, std::string backgroundSpriteListString) {
    using Placement = StageMapStrings::Placement;
    using Kind = StageMapStrings::PieceKind;
    _panelCreateMode = panelCreateMode;
    const bool horizontal = panelCreateMode == PanelCreateMode::HORIZONTAL;
    const bool down = panelCreateMode == PanelCreateMode::VERTICAL_DOWN;
    const float w = _screenSize.x, h = _screenSize.y;
    float x = _baseOffsetTransform.x, up = _baseOffsetTransform.y, dn = _baseOffsetTransform.y;
    float pw = 0.0f, ph = 0.0f;
    const auto pieces = StageMapStrings::BackgroundPieces(backgroundSpriteListString, horizontal);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const StageMapStrings::BackgroundPiece& piece = pieces[i];
        const bool stacked = horizontal && (piece.Place == Placement::Above || piece.Place == Placement::Below);
        const bool beside = !horizontal && piece.Place == Placement::Beside;
        // A named template comes first; "ScreenSize" or a number is a gap only when there is none.
        BackgroundPiece made;
        if (!piece.ResourceName.empty()) {
            made = BackgroundPiece::Make(piece.ResourceName, {w, _baseOffsetTransform.y}, GetGameObject());
        }
        // A sprite piece whose object could not be made is dropped without leaving a space, unlike
        // the gap kinds handled next.
        if (made.object == nullptr && piece.Kind == Kind::Sprite) continue;
        if (made.object == nullptr) {
            const bool alongX = horizontal ? !stacked : beside;
            // A screen gap takes the screen's width when the piece advances sideways and its
            // height otherwise; other gaps use their own length.
            const float g = piece.Kind == Kind::ScreenGap ? (alongX ? w : h) : piece.Length;
            if (stacked) {
                ph += g;
            } else if (horizontal) {
                x += g;
                pw = x;
            } else if (beside) {
                pw += g;
            } else if (down) {
                dn -= g;
                ph = -dn;
            } else {
                up += g;
                ph = up;
            }
            continue;
        }
        made.object->SetLayer(BackgroundLayer);
        // A piece without sprite bounds stays in the panel on the background layer, but it is not
        // positioned and adds nothing to the size.
        if (!made.spriteBounds) continue;
        const float ex = made.spriteBounds->extents.x, ey = made.spriteBounds->extents.y;
        const float cx = made.spriteBounds->center.x, cy = made.spriteBounds->center.y;
        // A small step in z per list index keeps pieces with the same base depth apart: the third
        // piece gets 0.002.
        const float depth = static_cast<float>(i) * 0.001f;
        engine::Vector3 local;
        if (stacked) {
            const float row = piece.Place == Placement::Above ? ph : -ph;
            local = {ex - cx - w / 2, row + ey - cy - h / 2, depth + 10};
            pw = std::max(pw, 2 * ex);
            ph += 2 * ey;
        } else if (horizontal) {
            // Extent minus centre puts the sprite's left edge on the cursor whatever its pivot.
            // With w 20, x 0, ex 5 and cx 1 the object lands at -6, the sprite spans -10 to 0, and
            // the cursor moves to 10.
            local = {x + ex - cx - w / 2, ey - cy - h / 2, depth + 9};
            x += 2 * ex;
            pw = x;
            // The height restarts with each piece in the row, so a following Above piece sits on
            // top of this one: after a piece 12 high it starts at 12.
            ph = std::max(2 * ey, 0.0f);
        } else if (beside) {
            local = {pw + ex - cx - w / 2, ey - cy - h / 2, depth + 9};
            // The width doubles as the sideways cursor in vertical panels, so the next Beside
            // piece starts where this one ends.
            pw += 2 * ex;
            ph = std::max(ph, 2 * ey);
        } else if (down) {
            local = {ex - cx - w / 2, dn + ey - cy - h / 2, depth + 10};
            dn -= 2 * ey;
            pw = std::max(2 * ex, 0.0f);
            // The downward cursor runs negative, so its sign is flipped for the size: from 0,
            // pieces 12 and 8 high leave it at -20 and the height at 20.
            ph = -dn;
        } else {
            local = {ex - cx - w / 2, up + ey - cy - h / 2, depth + 10};
            up += 2 * ey;
            pw = std::max(2 * ex, 0.0f);
            ph = up;
        }
        made.object->GetTransform().SetLocalPosition(local);
    }
    _panelSize = {pw, ph};
}
