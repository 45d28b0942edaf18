/*
 * Writes small JSON templates into an assets folder, reads them with Template::Find and checks
 * either the objects that Instantiate makes or the error that was logged. The path runs from the
 * text to a prototype that belongs to no scene, and from there to fresh instances whose links
 * point at their own objects. The fixture holds the shared state: `_assets` takes the files,
 * `_engine` runs the objects, `_errors` collects logged messages and `_journal` the callbacks of
 * Recorder components. Templates are kept once read, so a test that rewrites a file must set the
 * assets root again before the next Find.
 */
#include <gtest/gtest.h>

#include "engine/kernel/DataFixture.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/ObjectBuilder.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/TemplateLibrary.h"

namespace {

using engine::GameObject;
using engine::Template;
using enginetest::DataFixture;
using enginetest::FrameSeconds;
using enginetest::Kind;
using enginetest::Recorder;
using enginetest::Settings;
using Lines = std::vector<std::string>;

class TemplateTest : public DataFixture {};

TEST_F(TemplateTest, DataSetsEveryKindOfFieldAndLinksWithinTheFile) {
    // Spark has to exist by the time Thing is read, because a template field that names a missing
    // template makes the whole load fail.
    _assets.Template("Effects/Spark", R"({"name": "Spark"})");
    _assets.Template("Thing", R"({
        "name": "Thing", "id": "root", "tag": "COIN", "layer": 5, "position": [1, 2, 0.5],
        "scale": [2, 2], "rotation": 45,
        "components": [{"type": "Settings", "fields": {
            "count": 7, "speed": 2.5, "heavy": true, "label": "gold", "size": [0.5, 0.25],
            "target": [1, 2, 3], "kind": 2, "steps": [1, 2, 3], "names": ["a", "b"],
            "partner": "arm", "partnerSettings": "arm", "group": ["root", "arm"],
            "spawn": "Effects/Spark", "spawns": ["Effects/Spark", null], "checked": 4}}],
        "children": [{"name": "Arm", "id": "arm", "active": false,
                      "components": [{"type": "LoudSettings", "enabled": false, "fields": {"count": 9}}]}]
    })");
    Template thing = Template::Find("Thing");
    ASSERT_TRUE(thing) << (_errors.empty() ? "" : _errors[0]);
    GameObject* made = thing.Instantiate();
    ASSERT_NE(made, nullptr);
    auto* settings = made->GetComponent<Settings>();
    ASSERT_NE(settings, nullptr);
    GameObject* arm = made->FindChild("Arm");
    ASSERT_NE(arm, nullptr);

    EXPECT_EQ(made->Tag(), "COIN");
    EXPECT_EQ(made->Layer(), 5);
    EXPECT_TRUE(made->GetTransform().Position() == engine::Vector3(1, 2, 0.5f));
    // The file gives only two numbers for the scale, and the third is expected to be 0, not 1.
    EXPECT_TRUE(made->GetTransform().LocalScale() == engine::Vector3(2, 2, 0));
    EXPECT_FLOAT_EQ(made->GetTransform().RotationZ(), 45.0f);
    EXPECT_EQ(settings->count, 7);
    EXPECT_FLOAT_EQ(settings->speed, 2.5f);
    EXPECT_TRUE(settings->heavy);
    EXPECT_EQ(settings->label, "gold");
    EXPECT_TRUE(settings->size == engine::Vector2(0.5f, 0.25f));
    EXPECT_TRUE(settings->target == engine::Vector3(1, 2, 3));
    // Kinds are written as numbers and must match a member: 2 is read as Coin, while 1 is refused
    // among the broken templates further down.
    EXPECT_EQ(settings->kind, Kind::Coin);
    EXPECT_EQ(settings->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(settings->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(settings->partner.Get(), arm);
    EXPECT_EQ(settings->partnerSettings.Get(), arm->GetComponent<Settings>());  // a subclass will do
    ASSERT_EQ(settings->group.size(), 2u);
    // "root" is the id of the file's outermost object, so a component can link to the very object
    // it sits on.
    EXPECT_EQ(settings->group[0].Get(), made);
    EXPECT_EQ(settings->spawn.Name(), "Effects/Spark");
    ASSERT_EQ(settings->spawns.size(), 2u);
    // A null in the list keeps its place as an empty template, which is why the size above is 2
    // and not 1.
    EXPECT_FALSE(settings->spawns[1]);
    EXPECT_FLOAT_EQ(settings->checked, 4.0f);
    EXPECT_FALSE(arm->ActiveSelf());
    EXPECT_FALSE(arm->GetComponent<Settings>()->Enabled());
    EXPECT_EQ(arm->GetComponent<Settings>()->count, 9);
    EXPECT_TRUE(_errors.empty());
}

TEST_F(TemplateTest, EachInstanceIsBuiltFreshAndThePrototypeNeverRuns) {
    _assets.Template("Counter", R"({"name": "Counter", "components": [
        {"type": "Settings", "fields": {"count": 3}}, {"type": "Recorder", "fields": {"label": "r"}}]})");
    Template counter = Template::Find("Counter");
    ASSERT_TRUE(counter);
    const GameObject* prototype = counter.Prototype();
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->GetComponent<Settings>()->count, 3);
    EXPECT_EQ(prototype->GetScene(), nullptr);
    // The prototype already carries its components with their fields set, yet no callback has
    // reached the journal.
    EXPECT_TRUE(_journal.Lines().empty());

    GameObject* first = counter.Instantiate({5, 0, 0});
    // Writing 100 here must leave both the prototype and the next instance at 3, which would fail
    // if instances shared components with each other or with the prototype.
    first->GetComponent<Settings>()->count = 100;
    GameObject* second = counter.Instantiate();
    EXPECT_NE(first->GetComponent<Settings>(), second->GetComponent<Settings>());
    EXPECT_EQ(second->GetComponent<Settings>()->count, 3);
    EXPECT_EQ(prototype->GetComponent<Settings>()->count, 3);
    EXPECT_TRUE(first->GetTransform().Position() == engine::Vector3(5, 0, 0));
    EXPECT_EQ(GameObject::Find("Counter"), first);  // the prototype is in no scene
    // Two instances give two lines each, with the second instance waking just like the first. A
    // fifth line would mean that the prototype ran as well.
    EXPECT_EQ(_journal.Lines(), (Lines{"r.Awake", "r.OnEnable", "r.Awake", "r.OnEnable"}));
    EXPECT_TRUE(Template::Find("Counter") == counter);  // read once, then kept
}

TEST_F(TemplateTest, CreationStepsRunForObjectsActiveAtInstantiationEvenIfSwitchedOffMeanwhile) {
    // SwitchOff stands before the Recorder on purpose, so that Shy is already off when its second
    // component and its child get their turn. Sleeper is off in the file itself and gets no
    // creation steps until something switches it on.
    _assets.Template("Tree", R"({"name": "Root", "components": [{"type": "Recorder", "fields": {"label": "root"}}],
        "children": [
          {"name": "Shy", "components": [{"type": "SwitchOff"}, {"type": "Recorder", "fields": {"label": "shy"}}],
           "children": [{"name": "Below", "components": [{"type": "Recorder", "fields": {"label": "below"}}]}]},
          {"name": "Sleeper", "active": false, "components": [{"type": "Recorder", "fields": {"label": "sleeper"}}]}
        ]})");
    Template tree = Template::Find("Tree");
    ASSERT_TRUE(tree);
    GameObject* root = tree.Instantiate();
    // "shy" and "below" wake although their object went off first; nothing enables under it.
    EXPECT_EQ(_journal.Lines(), (Lines{"root.Awake", "root.OnEnable", "shy.Awake", "below.Awake"}));

    _journal.Clear();
    root->FindChild("Sleeper")->SetActive(true);
    root->FindChild("Shy")->SetActive(true);
    // Sleeper has not woken before, so it gets Awake and OnEnable together. Shy and Below had
    // their Awake during Instantiate, and a second one here would be wrong, so they get only
    // OnEnable.
    EXPECT_EQ(_journal.Lines(), (Lines{"sleeper.Awake", "sleeper.OnEnable", "shy.OnEnable", "below.OnEnable"}));
    _engine.RunFrame(FrameSeconds);
    // Start waits for the next frame and comes exactly once, even for an object that woke while
    // its parent was off.
    EXPECT_EQ(_journal.Only("below.Start").size(), 1u);
}

TEST_F(TemplateTest, InstantiatingUnderAParentPlacesRelativeToIt) {
    _assets.Template("Dot", R"({"name": "Dot", "position": [1, 0, 0]})");
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform().SetPosition({10, 10, 0});
    Template dot = Template::Find("Dot");
    // Without a position of its own, the call takes the file's [1, 0, 0] as local to the holder,
    // so the world x becomes 10 + 1 = 11.
    GameObject* local = dot.Instantiate(holder);
    // A position and angle passed in are world values: the object lands at the origin although its
    // holder stands at (10, 10, 0), and the file's own position is not added.
    GameObject* placed = dot.Instantiate({0, 0, 0}, 90.0f, holder);
    EXPECT_EQ(local->Parent(), holder);
    EXPECT_TRUE(local->GetTransform().Position() == engine::Vector3(11, 10, 0));
    EXPECT_TRUE(placed->GetTransform().Position() == engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(placed->GetTransform().RotationZ(), 90.0f);
    EXPECT_EQ(holder->ChildCount(), 2u);
}

TEST_F(TemplateTest, UnknownOrUncheckedNamesGiveNothingQuietly) {
    // This file sits directly in the assets root, one level above the templates folder, so
    // "../secret" would lead to a real file. Null for that name therefore means the name itself
    // was refused, not just that nothing was found there.
    _assets.Write("secret.json", R"({"name": "Secret"})");
    for (const char* name : {"Missing", "../secret", "Effects/../../secret", "/etc/hosts", "a.b", ""}) {
        EXPECT_FALSE(Template::Find(name)) << name;
    }
    // Asking for a name that gives nothing is not an error here, unlike a template whose field
    // names one that does not exist.
    EXPECT_TRUE(_errors.empty());
    // A default-made Template is empty and answers both calls with null, so callers may use it
    // without asking first.
    EXPECT_EQ(Template().Instantiate(), nullptr);
    EXPECT_EQ(Template().Prototype(), nullptr);
}

TEST_F(TemplateTest, AnOverlayFolderIsSearchedBeforeTheAssets) {
    _assets.Template("Shared", R"({"name": "FromAssets"})");
    _assets.Template("OnlyAssets", R"({"name": "OnlyAssets"})");
    enginetest::TempAssets overlay;
    overlay.Template("Shared", R"({"name": "FromOverlay"})");
    overlay.Write("secret.json", R"({"name": "Secret"})");
    _engine.SetAssetsOverlay(overlay.Root());
    // The choice is made for each name separately: Shared exists in both folders and comes from
    // the overlay, while OnlyAssets is missing there and falls back to the assets.
    EXPECT_EQ(Template::Find("Shared").Prototype()->Name(), "FromOverlay");
    EXPECT_EQ(Template::Find("OnlyAssets").Prototype()->Name(), "OnlyAssets");
    EXPECT_FALSE(Template::Find("../secret")) << "the overlay takes the same name check";
    // Shared has already been read from the overlay by now, so taking the overlay away has to drop
    // the kept prototype too, or the next Find would still answer "FromOverlay".
    _engine.SetAssetsOverlay(std::nullopt);
    EXPECT_EQ(Template::Find("Shared").Prototype()->Name(), "FromAssets") << "templates read before are forgotten";
    EXPECT_TRUE(_errors.empty());
}

TEST_F(TemplateTest, BrokenTemplatesLogOneErrorNamingTheFileAndField) {
    struct Case {
        const char* text;
        const char* field;    // expected after the file name
        const char* message;  // a part of the message
    };
    // The numbers probe the edges of the field types. -2147483649 is one below the smallest 32-bit
    // int, and 18446744073709551615 is 2^64 - 1, which would pass as -1 if it were squeezed into a
    // signed type before the range check. 1e300 and -1e39 fit a double but not a float, whose
    // largest value is about 3.4e38, so they must be refused and not become infinity.
    const Case cases[] = {
        {R"({"name": "X", )", "", "line 1"},
        {R"([1, 2])", "", "expected one object entry"},
        {R"({"components": []})", "name", "expected the object's name"},
        {R"({"name": "X", "colour": 1})", "colour", "unknown key"},
        {R"({"name": "X", "layer": 40})", "layer", "0 to 31"},
        {R"({"name": "X", "position": [1]})", "position", "expected [x, y]"},
        {R"({"name": "X", "components": [{"type": "Nope"}]})", "components[0].type", "unknown component type \"Nope\""},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"count": 1.5}}]})",
         "components[0].fields.count", "expected a whole number"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"count": 99999999999}}]})",
         "components[0].fields.count", "out of range"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"count": 18446744073709551615}}]})",
         "components[0].fields.count", "out of range"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"count": -2147483649}}]})",
         "components[0].fields.count", "out of range"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"kind": 1}}]})", "components[0].fields.kind",
         "not a member"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"speed": 1e300}}]})",
         "components[0].fields.speed", "out of range"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"target": [0, -1e39, 0]}}]})",
         "components[0].fields.target", "out of range"},
        {R"({"name": "X", "rotation": 1e300})", "rotation", "out of range"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"speeed": 1}}]})",
         "components[0].fields.speeed", "has no field"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"steps": [1, "two"]}}]})",
         "components[0].fields.steps[1]", "expected a whole number"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"checked": -1}}]})",
         "components[0].fields.checked", "expected a number >= 0"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"partner": "nobody"}}]})",
         "components[0].fields.partner", "no object with id \"nobody\""},
        {R"({"name": "X", "id": "me", "components": [{"type": "Settings", "fields": {"partnerSettings": "arm"}}],
             "children": [{"name": "Arm", "id": "arm"}]})",
         "components[0].fields.partnerSettings", "has no component"},
        {R"({"name": "X", "id": "a", "children": [{"name": "Y", "id": "a"}]})", "children[0].id", "used twice"},
        {R"({"name": "X", "components": [{"type": "Settings", "fields": {"spawn": "Nowhere"}}]})",
         "components[0].fields.spawn", "no template named \"Nowhere\""},
        {R"({"name": "X", "children": [{"template": "Broken"}]})", "children[0].template", "includes itself"},
    };
    for (const auto& c : cases) {
        _errors.clear();
        // The cases share the name Broken, and the last one depends on it: its child includes
        // "Broken", which is the file being read.
        _assets.Template("Broken", c.text);
        _engine.SetAssetsRoot(_assets.Root());  // forget what was read before
        EXPECT_FALSE(Template::Find("Broken")) << c.text;
        // One fault gives one message, without follow-up errors from the steps that could not go
        // on. Being an ASSERT, it also protects the `_errors[0]` reads below.
        ASSERT_EQ(_errors.size(), 1u) << c.text;
        std::string file = (_assets.Root() / "templates/Broken.json").string();
        // With a field, the message starts with the path and then ": layer: ", for example. When
        // the fault concerns the file as a whole, `field` is empty and the message follows the
        // path directly.
        std::string expectedStart = *c.field ? file + ": " + c.field + ": " : file + ": ";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(_errors[0].rfind(expectedStart, 0), 0u) << _errors[0];
        EXPECT_NE(_errors[0].find(c.message), std::string::npos) << _errors[0];
    }
}

TEST_F(TemplateTest, ALinkReadIntoALocalByASetterStillLands) {
    // The link names an object that comes later in the file, and the setter first reads it into a
    // local variable. A loader that filled the link in afterwards at that variable's address would
    // write to something already gone and leave `partner` unset.
    _assets.Template("Pair", R"({"name": "Pair",
        "components": [{"type": "Settings", "fields": {"partnerThroughLocal": "later"}}],
        "children": [{"name": "Later", "id": "later"}]})");
    GameObject* made = Template::Find("Pair").Instantiate();
    ASSERT_NE(made, nullptr) << (_errors.empty() ? "" : _errors[0]);
    EXPECT_EQ(made->GetComponent<Settings>()->partner.Get(), made->FindChild("Later"));
}

TEST_F(TemplateTest, NestingHasALimitAcrossTemplatesAndDeepDataIsBrokenDataNotACrash) {
    // Wraps `innermost` in `levels` objects, each the only child of the one around it, so the
    // result is `levels` + 1 objects deep when `innermost` is a plain leaf.
    auto nested = [](int levels, const std::string& innermost) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
        text += innermost;
        for (int i = 0; i < levels; ++i) text += "]}";
        return text;
    };
    const int limit = engine::ObjectBuilder::MaxNesting;
    // The limit - 1 wrappers and the leaf together are exactly `limit` levels, which must still
    // load.
    _assets.Template("AtLimit", nested(limit - 1, R"({"name": "leaf"})"));
    EXPECT_TRUE(Template::Find("AtLimit")) << (_errors.empty() ? "" : _errors[0]);

    _assets.Template("Deep", nested(limit + 20, R"({"name": "leaf"})"));
    _assets.Template("Half", nested(limit / 2, R"({"name": "leaf"})"));
    // Each file stays within the limit, but the levels add up across the include. With a limit of
    // 64, Half would be 32 wrappers and a leaf, and 32 more around it make 65. Counting afresh for
    // each template would let this through.
    _assets.Template("TwoHalves", nested(limit / 2, R"({"template": "Half"})"));
    // Naming a deep template in a field of a deep object nests nothing.
    _assets.Template("Reference", nested(limit - 1, R"({"name": "leaf", "components": [
        {"type": "Settings", "fields": {"spawn": "AtLimit"}}]})"));
    EXPECT_TRUE(Template::Find("Reference")) << (_errors.empty() ? "" : _errors[0]);

    for (const char* name : {"Deep", "TwoHalves"}) {
        _errors.clear();
        EXPECT_FALSE(Template::Find(name)) << name;
        ASSERT_EQ(_errors.size(), 1u) << name;
        EXPECT_NE(_errors[0].find("nested deeper than"), std::string::npos) << _errors[0];
        EXPECT_NE(_errors[0].find(".json: children[0].children[0]"), std::string::npos) << _errors[0];
    }
    // Data nested far deeper is refused as it is read, before anything copies it level by level.
    _assets.Template("VeryDeep", nested(45000, R"({"name": "leaf"})"));
    // Here the depth lies in plain arrays inside one field, with a single object around them. The
    // 90000 brackets match VeryDeep, whose 45000 levels each open one object and one array.
    _assets.Template("DeepField", R"({"name": "n", "components": [{"type": "Settings", "fields": {"steps": )" +
                                      std::string(90000, '[') + std::string(90000, ']') + "}}]}");
    for (const char* name : {"VeryDeep", "DeepField"}) {
        _errors.clear();
        EXPECT_FALSE(Template::Find(name)) << name;
        ASSERT_EQ(_errors.size(), 1u) << name;
        EXPECT_NE(_errors[0].find("arrays and objects nested deeper than"), std::string::npos) << _errors[0];
    }
}

// Thirty small files that each include the next twice once built 2^30 objects; a chain of
// thousands of templates ran out of stack. Each load has a budget of objects and include levels.
TEST_F(TemplateTest, ALoadBuildsABoundedNumberOfObjectsAndIncludesABoundedDepth) {
    const int doublings = 30;
    // Doubling29 is a single leaf, and each file before it adds one object around two copies of
    // the next. A file k steps before the leaf therefore unfolds to 2^(k+1) - 1 objects: 1, 3, 7
    // and so on.
    for (int i = 0; i < doublings; ++i) {
        std::string next = "Doubling" + std::to_string(i + 1);
        _assets.Template("Doubling" + std::to_string(i), i + 1 < doublings
                                                             ? R"({"name": "d", "children": [{"template": ")" + next +
                                                                   R"("}, {"template": ")" + next + R"("}]})"
                                                             : std::string(R"({"name": "leaf"})"));
    }
    // Shallow and wide: nine levels that each include the next four times.
    for (int i = 0; i < 9; ++i) {
        // Unfolded, Wide0 would hold 1 + 4 + 16 + ... + 4^8 = 87381 objects in only nine levels,
        // so it is the object count that has to stop it and not the depth.
        std::string next = R"({"template": "Wide)" + std::to_string(i + 1) + R"("})";
        _assets.Template("Wide" + std::to_string(i), i + 1 < 9 ? R"({"name": "w", "children": [)" + next + "," + next +
                                                                     "," + next + "," + next + "]}"
                                                               : std::string(R"({"name": "leaf"})"));
    }
    const int chain = 6000;
    for (int i = 0; i < chain; ++i) {
        // Each file is nothing but an include of the next, so the whole chain stands for one
        // object without any children. Only the include depth grows, and neither object nesting
        // nor the object count can catch it.
        _assets.Template("Chain" + std::to_string(i), i + 1 < chain
                                                          ? R"({"template": "Chain)" + std::to_string(i + 1) + R"("})"
                                                          : std::string(R"({"name": "end"})"));
    }
    // A chain of templates named in fields counts too.
    for (int i = 0; i < chain; ++i) {
        // The last file names itself, which a field may do, so the chain ends without a missing
        // template and its length is the only fault left.
        _assets.Template("Named" + std::to_string(i),
                         R"({"name": "n", "components": [{"type": "Settings", "fields": {"spawn": "Named)" +
                             std::to_string(i + 1 < chain ? i + 1 : i) + R"("}}]})");
    }
    // Doubling0 is expected to fail for its depth, before its 2^30 - 1 objects could be built,
    // while Wide0 is shallow enough to reach the object budget. Swapping the two messages would
    // mean that the limits act in another order.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"Doubling0", "deeper than"},
        {"Wide0", "objects in one load"},
        {"Chain0", "deeper than"},
        {"Named0", "deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _errors.clear();
        EXPECT_FALSE(Template::Find(c.name));
        ASSERT_EQ(_errors.size(), 1u);
        EXPECT_NE(_errors[0].find(c.message), std::string::npos) << _errors[0];
        // A failure thousands of templates down must not gather a line for each one on the way
        // out.
        EXPECT_EQ(_errors[0].find('\n'), std::string::npos) << _errors[0];
    }
    // Within the budget both are fine, and a template read once counts nothing in later loads.
    const int depth = engine::TemplateLibrary::MaxIncludeDepth;
    // From Chain(6000 - depth) to Chain5999 there are exactly `depth` templates, the longest chain
    // that must still load.
    EXPECT_TRUE(Template::Find("Chain" + std::to_string(chain - depth))) << (_errors.empty() ? "" : _errors.back());
    // Doubling17 to Doubling29 are 13 files, which unfold to 2^13 - 1 = 8191 objects.
    Template wide = Template::Find("Doubling" + std::to_string(doublings - 13));  // 8191 objects
    ASSERT_TRUE(wide) << (_errors.empty() ? "" : _errors.back());
    EXPECT_NE(wide.Instantiate(), nullptr);
    EXPECT_NE(wide.Instantiate(), nullptr);
}

TEST_F(TemplateTest, ATemplateMayNameItselfInAField) {
    // A template field only refers to a template and builds nothing from it, so naming itself
    // causes no endless nesting. Listing itself among its children would, and is refused with
    // "includes itself".
    _assets.Template("Splitter", R"({"name": "Splitter", "components": [
        {"type": "Settings", "fields": {"spawn": "Splitter"}}]})");
    Template splitter = Template::Find("Splitter");
    ASSERT_TRUE(splitter) << (_errors.empty() ? "" : _errors[0]);
    GameObject* made = splitter.Instantiate();
    EXPECT_TRUE(made->GetComponent<Settings>()->spawn == splitter);
}

TEST_F(TemplateTest, ANestedTemplateCanBeOverriddenAndExtended) {
    _assets.Template("Lamp", R"({"name": "Lamp", "tag": "LIGHT", "id": "self",
        "components": [{"type": "Settings", "fields": {"count": 1, "partner": "self"}}]})");
    // Beside "template", the entry may replace the root's id, name and position, and its
    // components and children are added to those of Lamp. Ids belong to one file: the same object
    // is "self" inside Lamp and "lamp" inside Room, and both links have to reach it.
    _assets.Template("Room", R"({"name": "Room", "children": [
        {"template": "Lamp", "id": "lamp", "name": "Desk lamp", "position": [2, 0],
         "components": [{"type": "Recorder", "fields": {"label": "extra"}}],
         "children": [{"name": "Bulb"}]},
        {"name": "Switch", "components": [{"type": "Settings", "fields": {"partner": "lamp"}}]}]})");
    Template room = Template::Find("Room");
    ASSERT_TRUE(room) << (_errors.empty() ? "" : _errors[0]);
    GameObject* made = room.Instantiate();
    GameObject* lamp = made->FindChild("Desk lamp");
    ASSERT_NE(lamp, nullptr);
    // Room says nothing about the tag, so Lamp's own value stays.
    EXPECT_EQ(lamp->Tag(), "LIGHT");
    EXPECT_TRUE(lamp->GetTransform().LocalPosition() == engine::Vector3(2, 0, 0));
    EXPECT_NE(lamp->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(lamp->FindChild("Bulb"), nullptr);
    EXPECT_EQ(lamp->GetComponent<Settings>()->partner.Get(), lamp);  // its own file's id
    EXPECT_EQ(made->FindChild("Switch")->GetComponent<Settings>()->partner.Get(), lamp);
}

TEST_F(TemplateTest, RegisteringATypeNameTwiceKeepsTheFirst) {
    // LoudSettings is offered under a name that is already taken, with `count` as its only field.
    _engine.Registry().Register<enginetest::LoudSettings>("Settings").Field("count", &Settings::count);
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("\"Settings\""), std::string::npos);
    // The template uses `label`, which the second registration does not declare. Had that one
    // replaced the first, this load would fail with an unknown field.
    _assets.Template("Plain", R"({"name": "P", "components": [{"type": "Settings", "fields": {"label": "kept"}}]})");
    GameObject* made = Template::Find("Plain").Instantiate();
    EXPECT_EQ(made->GetComponent<enginetest::LoudSettings>(), nullptr);
    EXPECT_EQ(made->GetComponent<Settings>()->label, "kept");
}

}  // namespace
