#pragma once

// What every pooled effect shares: its cells, made once from `_cellGameObject` when the effect is
// created and reused by every spawn, and its lifetime: `_destroyTime` seconds after StartAction
// (CheckDestory) it gives itself back to its pool, whatever its cells are doing.
//
// A caller takes the effect from the pool by its pooled name, calls one ResetEffectObject overload
// and StartAction, and forgets it (EffectSpawner.h does this).

#include <vector>

#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Template.h"
#include "stage/KZPoolGameObject.h"

class EffectCellSpriteObject;

class EffectObjectBase : public KZPoolGameObject {
public:
    // Scene data.
    float _destroyTime = 0.5f;
    engine::Template _cellGameObject;
    int _cellObjectCreateNumber = 1;

    virtual void SetActiveSpriteObject(bool isActiveSpriteObject);
    virtual bool IsActiveSpriteObject() const;
    virtual void DestroySpriteObject(int destroyType);
    virtual void ResetEffectObject() {}
    virtual void StartAction() = 0;

    const std::vector<engine::Handle<EffectCellSpriteObject>>& Cells() const { return _cellGameObjectList; }

protected:
    void Awake() override;

    engine::Routine CheckDestory();

    // The cells in creation order; an entry is empty when the cell template has no cell component.
    std::vector<engine::Handle<EffectCellSpriteObject>> _cellGameObjectList;
};
