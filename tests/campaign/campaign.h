#pragma once

namespace marzipan {

constexpr int kLastStage = 300;

/// The sanitizers slow a play down many times over, so their build plays only a sample of the campaign.
constexpr bool kPlaysASample = __has_feature(address_sanitizer);

}  // namespace marzipan
