#include "engine/platform/SystemClock.h"

namespace engine {

// system_clock counts from the Unix epoch in UTC, whatever the local time zone.
std::chrono::system_clock::time_point SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

}  // namespace engine
