/*
 * Feeds AudioManager from JSON templates on disk and checks what the data turns into: the pool of
 * players, the clips behind the sound numbers, and the errors logged for data it refuses. A test
 * writes Managers.json, lets Template::Find read it, and then either instantiates the holder or
 * expects an empty template and one logged error. Templates already read are remembered, so a test
 * that rewrites the file sets the assets root again before the next Find.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/audio/SilentOutput.h"
#include "engine/kernel/Template.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using FX = AudioManager::FX_SOUND;
using BGM = AudioManager::BGM_SOUND;
using engine::SoundOutput;

// An assets folder of its own: two sounds, the player template, and whatever a test adds.
class AudioManagerDataTest : public ::testing::Test {
protected:
    // The output, the assets root and the component types go in before a test looks up a template,
    // because reading one needs the types registered and the files in reach.
    void SetUp() override {
        SoundOutput::Install(_engine, &_out);
        _engine.SetAssetsRoot(_folder.Path());
        AudioManager::RegisterComponentTypes(_engine.Registry());
        std::vector<int16_t> samples(4000, 0);
        // The same 4000 samples give two lengths: at 8000 a second Tone lasts 0.5 seconds, at 2000
        // a second Long lasts 2.0.
        Write("sounds/Tone.wav", engine::AudioClip::FromSamples("Tone", 8000, samples)->WavBytes());
        Write("sounds/Long.wav", engine::AudioClip::FromSamples("Long", 2000, samples)->WavBytes());
        Write("templates/Sound/GameAudioObject.json",
              R"({"name": "Player", "tag": "SOUND", "components": [{"type": "GameAudioObject"}]})");
    }

    // The stream is a temporary, so the file is closed and complete when the statement ends.
    // Binary mode keeps the WAV bytes as they are.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((_folder.Path() / path).parent_path());
        std::ofstream(_folder.Path() / path, std::ios::binary) << text;
    }
    // The holder's template with an AudioManager whose fields are `fields`.
    void WriteHolder(const std::string& fields) {
        // The fields go in as raw text, so a test can pass broken values; the text must still be a
        // whole JSON object. Each call replaces the file before it.
        Write("templates/Managers.json",
              R"({"name": "Managers", "components": [{"type": "AudioManager", "fields": )" + fields + "}]}");
    }

    support::TempFolder _folder;
    engine::SilentOutput _out;
    // Declared last so that it is destroyed first, while the output it points to still exists.
    engine::Engine _engine;
};

TEST_F(AudioManagerDataTest, SceneDataGivesThePlayerTemplateTheirNumberAndTheClips) {
    // The null keeps its place in the music list and is no error: the log is still empty at the
    // end.
    WriteHolder(R"({"_gameAudioObject": "Sound/GameAudioObject", "_numberOfGameAudioObject": 3,
                    "_bgmClipList": ["Long", null], "_fxClipList": ["Tone", "Long"]})");
    support::LogCapture errors;
    engine::GameObject* holder = engine::Template::Find("Managers").Instantiate();
    ASSERT_NE(holder, nullptr);
    auto* audio = holder->GetComponent<AudioManager>();
    ASSERT_NE(audio, nullptr);
    ASSERT_EQ(audio->GameAudioObjectCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::GameObject& object = audio->GameAudioObjectAt(i)->GetGameObject();
        EXPECT_EQ(object.Tag(), "SOUND");  // made from the template
        EXPECT_EQ(object.Parent(), holder);
        EXPECT_FALSE(object.ActiveSelf());
    }

    EXPECT_EQ(audio->PlayFXSound(FX::FX_BoneSwing1, false)->AudioSource().Clip()->Name(), "Long");
    audio->PlayBGMSound(BGM::BGM_Title1, true);
    EXPECT_EQ(audio->BGMSource().Clip()->Name(), "Long");
    EXPECT_DOUBLE_EQ(audio->BGMSource().Clip()->Length(), 2.0);
    EXPECT_TRUE(errors.Errors().empty());

    // A player made to meet a peak comes from the template too.
    for (int i = 0; i < 3; ++i) audio->PlayFXSound(FX::FX_Alarm1, false);
    // Four effects have been started and no frame has run, so the three players were still busy
    // when the last one was asked for.
    ASSERT_EQ(audio->GameAudioObjectCount(), 4u);
    EXPECT_EQ(audio->GameAudioObjectAt(3)->GetGameObject().Tag(), "SOUND");
}

TEST_F(AudioManagerDataTest, ABrokenClipListFailsTheDataWithOneErrorNamingTheField) {
    // In turn: a name without a file, a path that climbs out of the folder even though it leads
    // back to a real sound, a number in place of a name, and a bare string in place of a list.
    for (const char* list : {R"(["Missing"])", R"(["../sounds/Tone"])", R"([3])", R"("Tone")"}) {
        WriteHolder(std::string(R"({"_fxClipList": )") + list + "}");
        _engine.SetAssetsRoot(_folder.Path());  // forget the templates read so far
        support::LogCapture errors;
        EXPECT_FALSE(engine::Template::Find("Managers")) << list;
        // Asserted because the messages below read the first error.
        ASSERT_EQ(errors.Errors().size(), 1u) << list;
        EXPECT_TRUE(errors.Contains("_fxClipList")) << errors.Errors()[0];
        EXPECT_TRUE(errors.Contains("Managers")) << errors.Errors()[0];
    }
}

TEST_F(AudioManagerDataTest, APlayerCountOutsideItsRangeIsBrokenDataNotAnEndlessBuild) {
    // The first count fits a 32-bit int, so it is the range that refuses it; -1 and 65 lie just
    // outside the two ends.
    for (const char* count : {"2000000000", "-1", "65"}) {
        WriteHolder(std::string(R"({"_numberOfGameAudioObject": )") + count + "}");
        _engine.SetAssetsRoot(_folder.Path());
        support::LogCapture errors;
        EXPECT_FALSE(engine::Template::Find("Managers")) << count;
        ASSERT_EQ(errors.Errors().size(), 1u) << count;
        EXPECT_TRUE(errors.Contains("Managers.json: components[0].fields._numberOfGameAudioObject: expected a number "
                                    "from 0 to 64"))
            << errors.Errors()[0];
    }
    // The upper end itself is accepted and really builds 64 players.
    WriteHolder(R"({"_numberOfGameAudioObject": 64})");
    _engine.SetAssetsRoot(_folder.Path());
    engine::GameObject* holder = engine::Template::Find("Managers").Instantiate();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetComponent<AudioManager>()->GameAudioObjectCount(), 64u);
}

TEST_F(AudioManagerDataTest, APlayerTemplateWithoutAPlayerMakesNoneAndSaysSo) {
    Write("templates/Sound/Empty.json", R"({"name": "Empty"})");
    WriteHolder(R"({"_gameAudioObject": "Sound/Empty", "_numberOfGameAudioObject": 1, "_fxClipList": ["Tone"]})");
    support::LogCapture errors;
    engine::GameObject* holder = engine::Template::Find("Managers").Instantiate();
    ASSERT_NE(holder, nullptr);
    auto* audio = holder->GetComponent<AudioManager>();
    EXPECT_EQ(audio->GameAudioObjectCount(), 0u);
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Contains("Sound/Empty"));
    // The clip list does cover this effect, so the null comes from having no player to give.
    EXPECT_EQ(audio->PlayFXSound(FX::FX_Alarm1, false), nullptr);
    EXPECT_EQ(_out.VoiceCount(), 0u);
    _engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(holder->ChildCount(), 0u);  // the objects made from it are gone
}

}  // namespace
