/*
 * Each post gets a state shared by the client and the transfer handed to the caller. Reply and
 * Fail write the outcome into it, and the transfer shows it from its next poll on. Since both
 * sides own the state, a test can still inspect it after the caller has dropped the transfer.
 */
#include "support/FakeHttpClient.h"

#include <utility>

class FakeHttpClient::FakeTransfer final : public engine::HttpClient::Transfer {
public:
    explicit FakeTransfer(std::shared_ptr<State> state) : _state(std::move(state)) {}
    ~FakeTransfer() override { _state->alive = false; }

    bool Poll() override {
        ++_state->polls;
        // An ended post counts as done only once it has been polled.
        if (_state->ended) _state->reported = true;
        return _state->reported;
    }
    bool Done() const override { return _state->reported; }
    const std::string& TransportError() const override { return _state->error; }
    long Status() const override { return _state->status; }
    const std::string& Body() const override { return _state->body; }

private:
    std::shared_ptr<State> _state;
};

std::unique_ptr<engine::HttpClient::Transfer> FakeHttpClient::StartPost(PostRequest request) {
    _posts.push_back(std::move(request));
    // Pushed together with the post, so one index fits both lists.
    _states.push_back(std::make_shared<State>());
    return std::make_unique<FakeTransfer>(_states.back());
}

void FakeHttpClient::Reply(std::size_t index, long status, std::string body) {
    // `at` throws for a post that was never started.
    State& state = *_states.at(index);
    state.ended = true;
    state.status = status;
    state.body = std::move(body);
}

void FakeHttpClient::Fail(std::size_t index, std::string error) {
    State& state = *_states.at(index);
    state.ended = true;
    state.error = std::move(error);
}

int FakeHttpClient::Polls(std::size_t index) const {
    return _states.at(index)->polls;
}

bool FakeHttpClient::Abandoned(std::size_t index) const {
    const State& state = *_states.at(index);
    return !state.alive && !state.reported;
}
