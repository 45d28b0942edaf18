#pragma once

// The title's controller. The title picture drops in; on its landing (1001) the balance store and
// the stage maps are filled and the save is loaded, or on a first launch the starter data is made
// and saved; a save is taken only from this device. With the bar full (2001) the touch text and the
// animated title appear and the back key opens the quit dialog. The touch (10001) sets the clock,
// starts the potion recharge, closes and saves a play the game left open, and goes to the world
// map. Every failure shows the data-error alert, whose OK quits.
//
// A touch is taken only once the bar is full, and only once: before that no save is loaded, and a
// second touch would start a second closing save.

#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
}

class AlertUIPanel;
class ExitUIPanel;
class TitleMovieManager;
class TitleSceneUIManager;

class TitleManager : public engine::Component {
public:
    static constexpr const char* MapSelectSceneName = "MapSelectScene";
    static constexpr const char* LoadMode = "LoadUserData";
    static constexpr const char* SaveMode = "SaveUserData";

    void TitleSceneUIManagerEvent(TitleSceneUIManager* sender, int state);
    void ConnectModuleWorking();
    void StartConnectInitData();
    void StartConnectUserData();
    void StartConnectInitUserData();
    void ConnectModuleWorkingDone();
    void StartConnectTimeData();
    void AlertUIPanelEvent(AlertUIPanel* sender, int state);
    void ExitUIPanelEvent(ExitUIPanel* sender, int state);

    bool IsAbleExit() const { return _isAbleExit; }
    bool IsAbleStart() const { return _isAbleStart; }

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnUserDataLoaded(const std::string& sendMode, int state);
    void OnStarterDataSaved(const std::string& sendMode, int state);
    void OnClosingPlaySaved(const std::string& sendMode, int state);
    void ShowDataError();
    void LeaveToMapSelectScene();
    static bool IsPlayOpen();

    engine::Handle<TitleSceneUIManager> _UIManager;
    engine::Handle<TitleMovieManager> _titleMovieManager;
    engine::Handle<AlertUIPanel> _alertUIPanel;
    engine::Handle<ExitUIPanel> _exitUIPanel;
    bool _isAbleExit = false;
    bool _isAbleStart = false;
    std::string _appDownloadURL;
};
