#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace marzipan {

/// Calls its subscribers in the order in which they came. A subscription ends with its owner.
///
/// Handlers may subscribe, unsubscribe and raise as they like: one that is removed is not called any more, and one
/// that is added waits for the next time.
template <class... Args>
class Event {
public:
    void Subscribe(const Component& owner, std::function<void(Args...)> handler) {
        std::erase_if(m_subscriptions, [](const auto& subscription) { return subscription->existence.Ended(); });
        m_subscriptions.push_back(
            std::make_shared<Subscription>(Subscription{&owner, owner.Existence(), std::move(handler)}));
    }

    /// Ends all of the owner's subscriptions.
    void Unsubscribe(const Component& owner) {
        for (const auto& subscription : m_subscriptions) {
            if (subscription->owner == &owner) subscription->existence = {};
        }
    }

    void Clear() {
        for (const auto& subscription : m_subscriptions) subscription->existence = {};
    }

    /// No subscription is in force.
    bool Empty() const {
        return std::ranges::all_of(m_subscriptions,
                                   [](const auto& subscription) { return subscription->existence.Ended(); });
    }

    void Raise(Args... args) const { Call(m_subscriptions, args...); }

    /// Calls the present subscribers for the last time.
    void RaiseOnce(Args... args) { Call(std::exchange(m_subscriptions, {}), args...); }

private:
    struct Subscription {
        const Component* owner;
        Life existence;
        std::function<void(Args...)> handler;
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    // By value: the copy keeps each handler in memory while it runs.
    static void Call(Subscriptions subscriptions, Args... args) {
        for (const auto& subscription : subscriptions) {
            if (!subscription->existence.Ended()) subscription->handler(args...);
        }
    }

    Subscriptions m_subscriptions;
};

}  // namespace marzipan
