#pragma once

// A floating number: placed and given its text by ResetFontEffectObject, it rises by
// `_moveDistance` at `_moveSpeed` (1 / seconds) once StartAction is called, then gives itself back
// to its pool. The digits are the object's SpriteNumberText.

#include <string>

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Vector3.h"
#include "engine/render/Color.h"
#include "objects/FsmStateRoutines.h"
#include "stage/KZPoolGameObject.h"
#include "stage/ShamanContactTargets.h"

class SpriteNumberText;

class FontEffectObject : public FsmStateRoutines<KZPoolGameObject>, public ShamanContactTargets::DamageNumber {
public:
    enum class TextColorType { White = 0, Yellow = 1, Blue = 2, Green = 3, Black = 4 };

    // Scene data.
    TextColorType _textColorType = TextColorType::White;
    float _moveDistance = 0.3f;
    float _moveSpeed = 1.5f;

    static engine::Color ColorOf(TextColorType type);

    virtual void SetActiveSpriteObject(bool isActiveSpriteObject);
    virtual bool IsActiveSpriteObject() const;
    virtual void DestroySpriteObject(int destroyType);
    virtual void ResetFontEffectObject() {}
    void ResetFontEffectObject(engine::Vector3 createPosition, const std::string& textMessage) override;
    void StartAction() override;

    SpriteNumberText* Text() const { return _text.Get(); }

protected:
    void Awake() override;

    engine::Routine Move() override;
    engine::Routine Gone() override;

private:
    engine::Handle<SpriteNumberText> _text;
};

template <>
struct engine::EnumMembers<FontEffectObject::TextColorType>
    : engine::ContiguousEnumMembers<FontEffectObject::TextColorType, FontEffectObject::TextColorType::White,
                                    FontEffectObject::TextColorType::Black> {};
