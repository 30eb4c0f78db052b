#pragma once

#include <cstdint>
#include <memory>

namespace marzipan {

/// Tells whether something is still what it was when this was taken. It is safe to ask after the thing is gone.
/// A default-made one has ended.
class Life {
public:
    Life() = default;
    bool Ended() const { return !m_counter || *m_counter != m_generation; }

private:
    friend class LifeSource;
    explicit Life(const std::shared_ptr<std::uint32_t>& counter) : m_counter(counter), m_generation(*counter) {}

    std::shared_ptr<const std::uint32_t> m_counter;
    std::uint32_t m_generation = 0;
};

/// The owner's side of `Life`. It costs nothing until somebody asks for one.
class LifeSource {
public:
    LifeSource() = default;
    LifeSource(const LifeSource&) = delete;
    LifeSource& operator=(const LifeSource&) = delete;
    ~LifeSource() { End(); }

    Life Current() const {
        if (!m_counter) m_counter = std::make_shared<std::uint32_t>(0);
        return Life(m_counter);
    }

    /// Ends every `Life` handed out so far; the next one starts afresh.
    void End() {
        if (m_counter) ++*m_counter;
    }

private:
    mutable std::shared_ptr<std::uint32_t> m_counter;
};

/// A pointer to a scene object or component that turns null when the scene destroys it.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : m_target(target), m_existence(target ? target->Existence() : Life()) {}

    T* Get() const { return m_existence.Ended() ? nullptr : m_target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_target = nullptr;
    Life m_existence;
};

}  // namespace marzipan
