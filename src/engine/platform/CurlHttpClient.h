#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine {

// The real HTTPS client: one libcurl multi handle per transfer, driven only from Poll, so no frame
// waits on the network and no thread of ours is involved.
class CurlHttpClient final : public HttpClient {
public:
    // Replies larger than this end the transfer with an error instead of growing without bound.
    static constexpr std::size_t MaxReplyBytes = 1 << 20;

    CurlHttpClient();
    std::unique_ptr<Transfer> StartPost(PostRequest request) override;

    // The form body as it goes on the wire: "name=value" pairs joined by "&", each part
    // percent-encoded so that no character of a value can start another field.
    static std::string EncodeForm(const std::vector<FormField>& fields);
    // True for an absolute address with the https scheme (in any letter case) and a host.
    static bool IsHttpsUrl(const std::string& url);
};

}  // namespace engine
