/*
 * Registers the character's component types under string names, together with the fields template
 * data may fill in.
 */
#include "character/CharacterComponents.h"

#include "character/ShamanCharacter1.h"
#include "character/ShamanCharacterBubbleMode.h"
#include "character/ShamanWeaponBulletObject.h"
#include "character/ShamanWeaponBulletType.h"

void CharacterComponents::Register(engine::ComponentRegistry& registry) {
    // Both fields are declared in the base class ShamanCommonCharacter, while the registered type
    // is the derived one. The strings are the keys for template data, so renaming a member must
    // leave them unchanged.
    registry.Register<ShamanCharacter1>("ShamanCharacter1")
        .Field("_characterType", &ShamanCommonCharacter::_characterType)
        .Field("_shamanCharacterBubbleMode", &ShamanCommonCharacter::_shamanCharacterBubbleMode);
    registry.Register<ShamanCharacterBubbleMode>("ShamanCharacterBubbleMode");
    registry.Register<ShamanWeaponBulletTypeBone>("ShamanWeaponBulletTypeBone")
        .Field("_shamanWeaponBulletTypeObject", &ShamanWeaponBulletType::_shamanWeaponBulletTypeObject)
        .Field("_targetBulletObject", &ShamanWeaponBulletType::_targetBulletObject);
    registry.Register<ShamanWeaponBulletObject>("ShamanWeaponBulletObject");
}
