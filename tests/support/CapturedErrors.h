#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

// Collects what is logged as an error while it lives, and puts the default log back after.
class CapturedErrors {
public:
    CapturedErrors() {
        engine::Log::SetSink([this](std::string_view message) { _messages.emplace_back(message); });
    }
    ~CapturedErrors() { engine::Log::SetSink({}); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    const std::vector<std::string>& Messages() const { return _messages; }
    void Clear() { _messages.clear(); }

private:
    std::vector<std::string> _messages;
};
