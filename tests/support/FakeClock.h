#pragma once

#include <cstdint>

#include "engine/platform/Clock.h"

namespace support {

// A UTC clock that only moves when told to.
class FakeClock : public engine::Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // 2024-01-01 00:00:00 UTC unless set otherwise.
    static constexpr int64_t kDefaultUnixSeconds = 1704067200;

    FakeClock() { SetUnixSeconds(kDefaultUnixSeconds); }

    TimePoint UtcNow() const override { return _now; }

    void Set(TimePoint now) { _now = now; }
    void SetUnixSeconds(int64_t seconds);
    void Advance(std::chrono::system_clock::duration by) { _now += by; }
    void AdvanceSeconds(int64_t seconds) { Advance(std::chrono::seconds(seconds)); }
    int64_t UnixSeconds() const;

private:
    TimePoint _now;
};

}  // namespace support
