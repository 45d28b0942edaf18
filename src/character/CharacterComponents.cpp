#include "character/CharacterComponents.h"

#include "character/ShamanCharacter1.h"
#include "character/ShamanCharacterBubbleMode.h"

void CharacterComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<ShamanCharacter1>("ShamanCharacter1")
        .Field("_characterType", &ShamanCommonCharacter::_characterType)
        .Field("_shamanCharacterBubbleMode", &ShamanCommonCharacter::_shamanCharacterBubbleMode);
    registry.Register<ShamanCharacterBubbleMode>("ShamanCharacterBubbleMode");
}
