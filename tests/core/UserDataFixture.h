#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/UserDataManager.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"

namespace userdata_test {

// Settings held in memory; only text keys are used by the player data.
class MemorySettings : public engine::SettingsStore {
public:
    bool HasKey(std::string_view key) const override { return Values.count(std::string(key)) > 0; }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        auto found = Values.find(std::string(key));
        return found == Values.end() ? std::string(defaultValue) : found->second;
    }
    int GetInt(std::string_view, int defaultValue = 0) const override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue = 0.0f) const override { return defaultValue; }
    bool SetString(std::string_view key, std::string_view value) override {
        if (RefuseWrites) return false;
        Values[std::string(key)] = std::string(value);
        return true;
    }
    bool SetInt(std::string_view, int) override { return false; }
    bool SetFloat(std::string_view, float) override { return false; }
    bool DeleteKey(std::string_view key) override { return Values.erase(std::string(key)) > 0; }

    std::map<std::string, std::string> Values;
    bool RefuseWrites = false;
};

class FixedClock : public engine::Clock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return Now; }
    void SetSeconds(long long seconds) { Now = std::chrono::system_clock::time_point(std::chrono::seconds(seconds)); }
    void Advance(long long seconds) { Now += std::chrono::seconds(seconds); }

    std::chrono::system_clock::time_point Now{std::chrono::seconds(1700000000)};
};

class StubDevice : public engine::Device {
public:
    std::string UniqueIdentifier() const override { return Identifier; }
    std::string SystemLanguage() const override { return Language; }
    void OpenUrl(std::string_view) override {}
    void Quit() override {}
    bool QuitRequested() const override { return false; }

    std::string Identifier = "device-0001";
    std::string Language = "English";
};

// Installs the fakes and collects logged errors; `Data` is a store filled with the starter data.
class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::Install(&Settings, nullptr, &Clock, &Device);
        engine::Log::SetSink([this](std::string_view message) { Errors.emplace_back(message); });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        engine::Platform::Install(nullptr, nullptr, nullptr, nullptr);
    }

    UserDataManager& StarterData() {
        Data.Awake();
        Data.MakeUserData();
        return Data;
    }

    MemorySettings Settings;
    FixedClock Clock;
    StubDevice Device;
    std::vector<std::string> Errors;
    UserDataManager Data;
};

}  // namespace userdata_test
