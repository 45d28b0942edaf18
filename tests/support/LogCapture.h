#pragma once

#include <string>
#include <vector>

namespace support {

// Collects what engine::Log receives while it lives, instead of printing it; the default sink
// comes back afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return _errors; }
    // True when some error contains `part`.
    bool Contains(std::string_view part) const;

private:
    std::vector<std::string> _errors;
};

}  // namespace support
