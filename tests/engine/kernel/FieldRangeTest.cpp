/*
 * Loads small templates that set particle, text or UI fields and checks which numbers are
 * accepted. Hostile writes the template into a temporary asset folder and looks it up through the
 * engine. A value out of range must give an empty template and one logged error, while values at
 * the ends of the ranges must load, instantiate and survive a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "support/LogCapture.h"

namespace {

// Fields whose numbers size what is made or how often something loops: data beyond their range is
// broken, and a template holding it is one error line naming the file and the field.
class FieldRangeTest : public ::testing::Test {
protected:
    FieldRangeTest() {
        // The root and the component types must be in place before the first look-up, since the
        // template is found under the root and names its components by type.
        host.SetAssetsRoot(assets.Root());
        engine::RenderComponents::Register(host.Registry());
        engine::UiComponents::Register(host.Registry());
    }

    // The fields text is pasted in as raw JSON, so it must be a whole object with its braces, such
    // as {"lifetime": -1}. Each call writes to the same path, so a look-up must judge the new text
    // and not remember an earlier failure.
    engine::Template Hostile(const std::string& type, const std::string& fields) {
        assets.Template("Effects/Hostile", R"({"name": "Hostile", "components": [{"type": ")" + type +
                                               R"(", "fields": )" + fields + "}]}");
        return engine::Template::Find("Effects/Hostile");
    }

    enginetest::TempAssets assets;
    engine::Engine host;
};

TEST_F(FieldRangeTest, ACountOrSizeBeyondItsRangeIsOneErrorNamingTheFileAndField) {
    struct Case {
        const char* type;
        const char* field;
        const char* value;
    };
    for (const Case& c :
         {Case{"ParticleSystem", "burstCount", "200000000"}, Case{"ParticleSystem", "burstCount", "-1"},
          Case{"ParticleSystem", "maxParticles", "200000000"}, Case{"ParticleSystem", "maxParticles", "-5"},
          Case{"ParticleSystem", "lifetime", "-1"}, Case{"ParticleSystem", "duration", "-0.5"},
          Case{"ParticleSystem", "emissionRate", "-3"}, Case{"ParticleSystem", "startSize", "-0.1"},
          Case{"ParticleSystem", "endSize", "-2"}, Case{"TextMesh", "outlineWidth", "100000"},
          Case{"TextMesh", "outlineWidth", "-1"}, Case{"UiLabel", "fontSize", "100000000"},
          Case{"UiLabel", "fontSize", "0"}, Case{"UiInput", "characterLimit", "-1"}}) {
        std::string field = c.field;
        // A new capture for each case keeps the count of errors to that case alone.
        support::LogCapture log;
        engine::Template made = Hostile(c.type, "{\"" + field + "\": " + c.value + "}");
        EXPECT_FALSE(made) << field << " " << c.value;
        // Stops the test on a wrong count, because the next line indexes the first error.
        ASSERT_EQ(log.Errors().size(), 1u) << field << " " << c.value;
        const std::string& line = log.Errors()[0];
        EXPECT_NE(line.find("Effects/Hostile"), std::string::npos) << line;
        EXPECT_NE(line.find("fields." + field), std::string::npos) << line;
        EXPECT_NE(line.find("expected a number from"), std::string::npos) << line;
    }
}

TEST_F(FieldRangeTest, TheEndsOfTheRangesStillLoadAndPlay) {
    support::LogCapture log;
    engine::Template made = Hostile("ParticleSystem", R"({"burstCount": 10000, "maxParticles": 10000, "lifetime": 0,
        "duration": 0, "emissionRate": 0, "startSize": 0, "endSize": 0, "playOnAwake": true})");
    ASSERT_TRUE(made) << (log.Errors().empty() ? "" : log.Errors()[0]);
    engine::GameObject* object = made.Instantiate();
    ASSERT_NE(object, nullptr);
    // With playOnAwake the burst comes out during Instantiate, before any frame, and a cap equal
    // to the burst cuts nothing off.
    EXPECT_EQ(object->GetComponent<engine::ParticleSystem>()->ParticleCount(), 10000u);
    // With lifetime 0 one frame removes all 10000 particles, and an emission rate of 0 brings no
    // new ones.
    host.RunFrame(enginetest::FrameSeconds);
    EXPECT_EQ(object->GetComponent<engine::ParticleSystem>()->ParticleCount(), 0u) << "they live no time at all";
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
