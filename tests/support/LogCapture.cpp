/*
 * Redirects error messages into a list through a sink holding a pointer to this object; the
 * destructor removes that sink before the list goes away.
 */
#include "support/LogCapture.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace support {

LogCapture::LogCapture() {
    engine::Log::SetSink([this](std::string_view message) { _errors.emplace_back(message); });
}

LogCapture::~LogCapture() {
    engine::Log::SetSink({});
}

bool LogCapture::Contains(std::string_view part) const {
    return std::any_of(_errors.begin(), _errors.end(),
                       [part](const std::string& error) { return error.find(part) != std::string::npos; });
}

}  // namespace support
