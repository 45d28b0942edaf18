#pragma once

#include "engine/platform/Clock.h"

namespace engine {

// The machine's wall clock, in UTC.
class SystemClock : public Clock {
public:
    std::chrono::system_clock::time_point UtcNow() const override;
};

}  // namespace engine
