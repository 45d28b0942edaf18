/*
 * Registers the world map's component types by handing one registry to each type's own static
 * Register. The calls run from the small parts, such as path cells and nodes, through the pages
 * and panels to the scene's controller. A new map component needs its include and its call here.
 */
#include "MapSelectComponents.h"

#include "CreditsUIContainer.h"
#include "MapSelectMainUIMapContainer.h"
#include "MapSelectMainUIPanel.h"
#include "MapSelectPanelDepths.h"
#include "MapSelectSceneUIManager.h"
#include "SettingUIContainer.h"
#include "SettingUIPanel.h"
#include "StageInfoInMapContainer.h"
#include "StageInfoPopUpContainer.h"
#include "StageInfoUIPanel.h"
#include "StageLineCellUI.h"
#include "StageLineInMapContainer.h"

void MapSelectComponents::Register(engine::ComponentRegistry& registry) {
    MapSelectPanelDepths::Register(registry);
    StageLineCellUI::Register(registry);
    StageLineInMapContainer::Register(registry);
    StageInfoInMapContainer::Register(registry);
    MapSelectMainUIMapContainer::Register(registry);
    MapSelectMainUIPanel::Register(registry);
    StageInfoPopUpContainer::Register(registry);
    StageInfoUIPanel::Register(registry);
    SettingUIContainer::Register(registry);
    CreditsUIContainer::Register(registry);
    SettingUIPanel::Register(registry);
    MapSelectSceneUIManager::Register(registry);
}
