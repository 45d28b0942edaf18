#pragma once

#include <chrono>

namespace engine {

// The device's UTC wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

}  // namespace engine
