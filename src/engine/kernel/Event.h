#pragma once

// An event with one handler, the way the game's reporting classes use them: subscribing replaces
// the previous handler, and raising with no handler does nothing.
//
//     class Coin : public engine::Component {
//     public:
//         engine::Event<Coin*, int> CoinEvent;                // handler gets the sender and a code
//         void Collect() { CoinEvent.Raise(this, 101); }
//     };
//     coin->CoinEvent.Subscribe([this](Coin* sender, int code) { OnCoin(sender, code); });
//
// A handler may replace or clear the event while it runs; the running call finishes normally.

#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Handler handler) { _handler = handler ? std::make_shared<Handler>(std::move(handler)) : nullptr; }
    void Clear() { _handler.reset(); }
    bool HasHandler() const { return _handler != nullptr; }

    void Raise(Args... args) const {
        if (!_handler) return;
        std::shared_ptr<Handler> running = _handler;  // survives a Subscribe or Clear from inside
        (*running)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<Handler> _handler;
};

}  // namespace engine
