#pragma once

namespace marzipan {

/// A label shrinks a text that does not fit. Below this share of its size, the text needs shorter words or more room.
inline constexpr float kLeastShare = 0.6f;

}  // namespace marzipan
