#pragma once

// An event with one handler, the way the game's reporting classes use them: subscribing replaces
// the previous handler, raising with no handler does nothing, and a given handler can be removed.
//
//     class Coin : public engine::Component {
//     public:
//         engine::Event<Coin*, int> CoinEvent;                // handler gets the sender and a code
//         void Collect() { CoinEvent.Raise(this, 101); }
//     };
//     coin->CoinEvent.Subscribe(this, &Wallet::OnCoin);       // a method of the subscriber
//     coin->CoinEvent.Unsubscribe(this, &Wallet::OnCoin);     // removed only if it is still that one
//
// A subscribed method of a scene object or component is forgotten once its target is destroyed
// (from its OnDestroy on), so a subscriber may go before the event without unsubscribing.
//
//     auto subscription = coin->CoinEvent.Subscribe([this](Coin* sender, int code) { OnCoin(sender, code); });
//     coin->CoinEvent.Unsubscribe(subscription);              // the same, for any callable
//
// A handler may replace, remove or clear the event while it runs; the running call finishes normally.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/kernel/Object.h"
#include "engine/kernel/TypeKey.h"

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Names one subscription, to remove that handler later.
    class Subscription {
    public:
        Subscription() = default;

    private:
        friend class Event;
        explicit Subscription(std::uint64_t serial) : _serial(serial) {}
        std::uint64_t _serial = 0;
    };

    Subscription Subscribe(Handler handler) {
        if (!handler) {
            Clear();
            return Subscription();
        }
        Clear();
        _handler = std::make_shared<Handler>(std::move(handler));
        _serial = ++_lastSerial;
        return Subscription(_serial);
    }

    // Subscribes a method of `target` (or of one of its bases). A target that is no scene object or
    // component must outlive the subscription. Kept as the object and method themselves, so that
    // subscribing in play allocates nothing.
    template <typename T, typename Owner>
    requires std::is_base_of_v<Owner, T> Subscription Subscribe(T* target, void (Owner::*method)(Args...)) {
        Owner* owner = target;
        if (owner == nullptr || method == nullptr) return Subscribe(Handler());
        Clear();
        _method = MethodKey(owner, method);
        _callMethod = &CallMethod<Owner>;
        if constexpr (std::is_base_of_v<Object, T>) _subscriber = static_cast<const Object*>(target)->Token();
        _serial = ++_lastSerial;
        return Subscription(_serial);
    }

    // Removes the handler if it is still the one that subscription made; true when it was.
    bool Unsubscribe(const Subscription& subscription) {
        if (!Subscribed() || subscription._serial != _serial) return false;
        Clear();
        return true;
    }

    template <typename T, typename Owner>
    requires std::is_base_of_v<Owner, T> bool Unsubscribe(T* target, void (Owner::*method)(Args...)) {
        Owner* owner = target;
        if (_callMethod == nullptr || owner == nullptr || !(_method == MethodKey(owner, method))) return false;
        Clear();
        return true;
    }

    void Clear() {
        _handler.reset();
        _method = MethodKey();
        _callMethod = nullptr;
        _subscriber.reset();
        _serial = 0;
    }
    bool HasHandler() const { return Subscribed() && SubscriberHere(); }

    void Raise(Args... args) const {
        if (!HasHandler()) return;
        if (_callMethod != nullptr) {
            const MethodKey running = _method;  // survives a Subscribe or Clear from inside
            _callMethod(running, std::forward<Args>(args)...);
            return;
        }
        std::shared_ptr<Handler> running = _handler;  // survives a Subscribe or Clear from inside
        (*running)(std::forward<Args>(args)...);
    }

private:
    // Which method of which object a handler calls, so that the same pair can remove it.
    struct MethodKey {
        MethodKey() = default;
        template <typename T>
        MethodKey(T* object, void (T::*method)(Args...)) : target(object), type(TypeKey<T>()) {
            static_assert(sizeof(method) <= sizeof(bytes), "a method pointer this large is not supported");
            std::memcpy(bytes, &method, sizeof(method));
        }
        bool operator==(const MethodKey& other) const {
            return target == other.target && type == other.type && std::memcmp(bytes, other.bytes, sizeof(bytes)) == 0;
        }

        const void* target = nullptr;
        const void* type = nullptr;
        unsigned char bytes[2 * sizeof(void*)] = {};
    };

    template <typename Owner>
    static void CallMethod(const MethodKey& key, Args... args) {
        void (Owner::*method)(Args...) = nullptr;
        std::memcpy(&method, key.bytes, sizeof(method));
        (static_cast<Owner*>(const_cast<void*>(key.target))->*method)(std::forward<Args>(args)...);
    }

    bool Subscribed() const { return _handler != nullptr || _callMethod != nullptr; }
    bool SubscriberHere() const { return _subscriber == nullptr || (_subscriber->alive && !_subscriber->tornDown); }

    static inline std::uint64_t _lastSerial = 0;

    std::shared_ptr<Handler> _handler;  // of a subscribed callable
    MethodKey _method;                  // of a subscribed method, called through _callMethod
    void (*_callMethod)(const MethodKey&, Args...) = nullptr;
    std::shared_ptr<const LifeToken> _subscriber;  // of a subscribed scene object's method
    std::uint64_t _serial = 0;
};

}  // namespace engine
