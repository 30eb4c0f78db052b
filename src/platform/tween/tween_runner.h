#pragma once

#include <memory>
#include <vector>

namespace marzipan {

struct TweenState;

/// Advances every tween that is not inside a sequence, in the order in which they were made.
class TweenRunner {
public:
    TweenRunner() { s_current = this; }
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner() { s_current = nullptr; }

    static TweenRunner& Current() { return *s_current; }

    void Add(std::shared_ptr<TweenState> tween) { m_tweens.push_back(std::move(tween)); }
    void Step();

    /// `key` is a target or an owner.
    void Kill(const void* key);
    bool Has(const void* key) const;

private:
    static inline TweenRunner* s_current = nullptr;
    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

}  // namespace marzipan
