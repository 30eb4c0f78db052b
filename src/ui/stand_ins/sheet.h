#pragma once

#include "platform/scene/input.h"

namespace marzipan {

/// A screen of a local service, where a phone would show one of the system's own. It lies over the whole game,
/// outside the window stack, and takes the back key.
class Sheet : public BackKeyCatcher {
public:
    /// `closed` learns whether the player confirmed.
    void Open(std::function<void(bool confirmed)> closed = {}) {
        m_closed = std::move(closed);
        Object().SetActive(true);
    }

    void Close(bool confirmed = false) {
        Object().SetActive(false);
        if (const auto closed = std::exchange(m_closed, {})) closed(confirmed);
    }

    void OnBackKey() override { Close(); }

private:
    std::function<void(bool)> m_closed;
};

}  // namespace marzipan
