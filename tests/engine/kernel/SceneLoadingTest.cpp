/*
 * Covers loading scenes from JSON, both at once between frames and by a request that is carried
 * out at the end of a frame. The fixture writes two good scenes whose recorders log their
 * callbacks to a journal, so the tests can read the exact order in which the old scene goes and
 * the new one comes. Further tests check that failed loads report file and field and leave the
 * active scene alone, that names are checked, and that searches by type cover scene and survivors.
 */
#include <gtest/gtest.h>

#include "engine/kernel/DataFixture.h"
#include "engine/kernel/SceneManager.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::SceneManager;
using enginetest::DataFixture;
using enginetest::FrameSeconds;
using enginetest::Recorder;
using enginetest::Settings;
using Lines = std::vector<std::string>;

class SceneLoadingTest : public DataFixture {
protected:
    // Only writes the files; a test has to load a scene itself. "Holder" carries state that can be
    // followed across a load, and "Local" is the object that should go with its scene.
    void SetUp() override {
        _assets.Scene("First", R"({"objects": [
            {"name": "Holder", "components": [{"type": "Recorder", "fields": {"label": "holder"}},
                                             {"type": "Settings", "fields": {"count": 1}}]},
            {"name": "Local", "components": [{"type": "Recorder", "fields": {"label": "first"}}]}]})");
        _assets.Scene("Second", R"({"objects": [
            {"name": "Next", "components": [{"type": "Recorder", "fields": {"label": "second"}}]}]})");
    }
};

TEST_F(SceneLoadingTest, ARequestedLoadReplacesTheSceneAtTheEndOfTheFrameAndSurvivorsStay) {
    // The call returns an optional error, so an empty result means success.
    ASSERT_FALSE(_engine.LoadSceneNow("First"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    GameObject* holder = GameObject::Find("Holder");
    ASSERT_NE(holder, nullptr);
    SceneManager::MarkSurviveSceneLoads(holder);
    holder->GetComponent<Settings>()->count = 42;  // state that must survive
    // A handle and not a raw pointer, since it is tested after the object is destroyed; it then
    // reads as false, where a pointer would dangle.
    Handle<GameObject> local = GameObject::Find("Local");
    // Uses up the first frame with its `Start` calls, so that after the clear the journal holds
    // only the frame with the load.
    _engine.RunFrame(FrameSeconds);
    _journal.Clear();

    // The request comes from the middle of the update pass. Both `LateUpdate` calls still follow,
    // because the swap waits for the frame to end.
    GameObject::Find("Local")->GetComponent<Recorder>()->GetActions().update = [](Recorder&) {
        SceneManager::LoadScene("Second");
    };
    _engine.RunFrame(FrameSeconds);
    EXPECT_EQ(_journal.Lines(),
              (Lines{"holder.Update", "first.Update", "holder.LateUpdate", "first.LateUpdate",  // the frame ends
                     "first.OnDisable", "first.OnDestroy",                                      // old scene goes
                     "second.Awake", "second.OnEnable"}));                                      // new one is built
    EXPECT_FALSE(local);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(GameObject::Find("Holder"), holder);
    EXPECT_EQ(holder->GetComponent<Settings>()->count, 42);

    _journal.Clear();
    _engine.RunFrame(FrameSeconds);
    // The new scene was built at the end of the previous frame, so its `Start` comes only now,
    // ahead of the updates. The survivor gets no second `Start`.
    EXPECT_EQ(_journal.Lines(),
              (Lines{"second.Start", "holder.Update", "second.Update", "holder.LateUpdate", "second.LateUpdate"}));
}

TEST_F(SceneLoadingTest, TheLastRequestOfAFrameWins) {
    ASSERT_FALSE(_engine.LoadSceneNow("Second"));
    // No such scene exists, so trying it would log an error. The empty error list below shows that
    // a replaced request is dropped without being attempted.
    SceneManager::LoadScene("Missing");
    SceneManager::LoadScene("First");
    _engine.RunFrame(FrameSeconds);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_TRUE(_errors.empty());
}

TEST_F(SceneLoadingTest, BrokenSceneDataNamesTheFileAndFieldAndChangesNothing) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* field;
        const char* message;
    };
    const Case cases[] = {
        {"Absent", nullptr, "", "no scene named \"Absent\""},
        {"Syntax", R"({"objects": [}")", "", "line 1"},
        {"NotAnObject", R"([])", "", "expected an object"},
        {"NoObjects", R"({})", "objects", "expected an array"},
        {"ExtraKey", R"({"objects": [], "music": "x"})", "music", "unknown key"},
        {"BadEntry", R"({"objects": [{"name": "Ok"}, {"name": 3}]})", "objects[1].name", "expected the object's name"},
        {"BadField", R"({"objects": [{"name": "A", "children": [{"name": "B",
            "components": [{"type": "Settings", "fields": {"heavy": "yes"}}]}]}]})",
         "objects[0].children[0].components[0].fields.heavy", "expected true or false"},
        {"BadLink", R"({"objects": [{"name": "A", "components": [{"type": "Settings", "fields": {"partner": "b"}}]}]})",
         "objects[0].components[0].fields.partner", "no object with id \"b\""},
    };
    ASSERT_FALSE(_engine.LoadSceneNow("First"));
    // Each level opens one object and one array inside the outer pair, so `nested(100)` is 202
    // deep and stays under the reader's limit of 256. It is refused later, while the objects are
    // built, with a path to the field. `nested(20000)` goes over the limit during reading.
    auto nested = [](int levels) {
        std::string deep = R"({"objects": [)";
        for (int i = 0; i < levels; ++i) deep += R"({"name": "n", "children": [)";
        for (int i = 0; i < levels; ++i) deep += "]}";
        return deep + "]}";
    };
    _assets.Scene("Deep", nested(100));
    std::optional<engine::DataError> tooDeep = _engine.LoadSceneNow("Deep");
    ASSERT_TRUE(tooDeep);
    // `rfind` from position 0 can only match at the start, so this tests for a prefix; the full
    // path is much longer.
    EXPECT_EQ(tooDeep->field.rfind("objects[0].children[0].children[0]", 0), 0u) << tooDeep->Text();
    EXPECT_NE(tooDeep->message.find("nested deeper than"), std::string::npos) << tooDeep->Text();
    // Far deeper, the file is refused as it is read.
    _assets.Scene("VeryDeep", nested(20000));
    tooDeep = _engine.LoadSceneNow("VeryDeep");
    ASSERT_TRUE(tooDeep);
    EXPECT_EQ(tooDeep->message, "arrays and objects nested deeper than 256 levels") << tooDeep->Text();
    for (const auto& c : cases) {
        if (c.text != nullptr) _assets.Scene(c.name, c.text);
        std::string file = (_assets.Root() / "scenes" / (std::string(c.name) + ".json")).string();
        std::optional<engine::DataError> error = _engine.LoadSceneNow(c.name);
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->file, file);
        // Errors that concern the file as a whole, such as a syntax error or a missing file, carry
        // an empty field.
        EXPECT_EQ(error->field, c.field) << error->Text();
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->Text();
        EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
        EXPECT_NE(GameObject::Find("Local"), nullptr);
        // "Ok" is the valid first entry of the "BadEntry" scene. It must not be left behind when
        // the second entry fails.
        EXPECT_EQ(GameObject::Find("Ok"), nullptr);
    }
    // Nothing of the broken scenes ever ran.
    EXPECT_TRUE(_journal.Only("first.OnDestroy").empty());

    // A requested load of broken data logs one line and keeps the scene too.
    SceneManager::LoadScene("BadField");
    _engine.RunFrame(FrameSeconds);
    // The earlier `LoadSceneNow` failures were returned to the caller and not logged, so this is
    // the only line.
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("BadField.json: objects[0].children[0].components[0].fields.heavy: "), std::string::npos);
    // Taking the error also clears it: the first call returns what was logged, the second returns
    // nothing.
    std::optional<engine::DataError> kept = _engine.TakeSceneLoadError();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Text(), _errors[0]);
    EXPECT_FALSE(_engine.TakeSceneLoadError());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
}

TEST_F(SceneLoadingTest, SceneNamesGoThroughTheNameCheck) {
    // The content is a valid empty scene, so the refusals below have to come from the names.
    _assets.Write("secret.json", R"({"objects": []})");
    for (const char* name : {"../secret", "scenes/../../secret", ""}) {
        std::optional<engine::DataError> error = _engine.LoadSceneNow(name);
        ASSERT_TRUE(error) << name;
        EXPECT_NE(error->message.find("not a valid scene name"), std::string::npos);
    }
}

TEST_F(SceneLoadingTest, LoadingAtOnceIsRefusedInsideAFrame) {
    std::optional<engine::DataError> error;
    // "Second" is a good scene, so the error comes from the timing alone. Replacing the scene here
    // would destroy objects while their updates are running.
    GameObject::Create("Impatient")->AddComponent<Recorder>(_journal, "i", Recorder::Actions{.update = [&](Recorder&) {
                                                                error = _engine.LoadSceneNow("Second");
                                                            }});
    _engine.RunFrame(FrameSeconds);
    ASSERT_TRUE(error);
    EXPECT_NE(GameObject::Find("Impatient"), nullptr);
}

TEST_F(SceneLoadingTest, FindObjectOfTypeSearchesTheLoadedScenesForSubclasses) {
    ASSERT_FALSE(_engine.LoadSceneNow("First"));
    GameObject* kept = GameObject::Create("Kept");
    auto* loud = kept->AddComponent<enginetest::LoudSettings>();
    SceneManager::MarkSurviveSceneLoads(kept);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Settings>();
    hidden->SetActive(false);

    // Both this component and the `LoudSettings` survivor match; the one in the active scene is
    // returned.
    EXPECT_EQ(SceneManager::FindObjectOfType<Settings>(), GameObject::Find("Holder")->GetComponent<Settings>());
    EXPECT_EQ(SceneManager::FindObjectOfType<enginetest::LoudSettings>(), loud);  // among the survivors
    // Counts the holder's component and the survivor's subclass. Passing true also takes in the
    // one on the inactive object, which makes three.
    EXPECT_EQ(SceneManager::FindObjectsOfType<Settings>().size(), 2u);
    EXPECT_EQ(SceneManager::FindObjectsOfType<Settings>(true).size(), 3u);
    EXPECT_EQ(SceneManager::FindObjectOfType<enginetest::SwitchOff>(), nullptr);
}

}  // namespace
