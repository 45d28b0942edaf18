/*
 * Converts between whole Unix seconds and the stored time point; reading drops any fraction of a
 * second.
 */
#include "support/FakeClock.h"

namespace support {

void FakeClock::SetUnixSeconds(int64_t seconds) {
    _now = TimePoint(std::chrono::seconds(seconds));
}

int64_t FakeClock::UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(_now.time_since_epoch()).count();
}

}  // namespace support
