#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

// An HTTP client for unit tests: it records every post and lets the test decide when and how each one
// ends. Nothing goes on the network.
//
//   FakeHttpClient http;
//   engine::HttpClient::Install(&http);
//   ... code under test starts a post ...
//   http.Posts()[0].url;  http.Reply(0, 200, "{...}");  http.Fail(0, "refused");
class FakeHttpClient : public engine::HttpClient {
public:
    std::unique_ptr<Transfer> StartPost(PostRequest request) override;

    const std::vector<PostRequest>& Posts() const { return _posts; }
    // Ends post `index` with a reply, or with a transport error; its next poll reports it.
    void Reply(std::size_t index, long status, std::string body);
    void Fail(std::size_t index, std::string error);
    // How often post `index` was polled, and whether its transfer was destroyed before it ended.
    int Polls(std::size_t index) const;
    bool Abandoned(std::size_t index) const;

private:
    struct State {
        bool ended = false;
        bool reported = false;
        bool alive = true;
        int polls = 0;
        long status = 0;
        std::string body;
        std::string error;
    };
    class FakeTransfer;

    std::vector<PostRequest> _posts;
    std::vector<std::shared_ptr<State>> _states;
};
