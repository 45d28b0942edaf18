#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the game asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;
    virtual std::string UniqueIdentifier() const = 0;
    // The system language by its English name, e.g. "Korean", "English", "Japanese".
    virtual std::string SystemLanguage() const = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    // Asks the frame loop to end after the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace engine
