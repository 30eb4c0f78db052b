#pragma once

#include <array>

#include "core/data/enums.h"
#include "platform/storage/json.h"

namespace marzipan {

/// The weights with which a mystery piece turns into each MysteryItemType, a row for each MysterySettingType.
struct MysteryData {
    static constexpr int kRows = static_cast<int>(MysterySettingType::Mystery_Empty) + 1;
    static constexpr int kColumns = static_cast<int>(MysteryItemType::Last);

    std::array<std::array<int, kColumns>, kRows> List_Prob{};
    std::array<int, kRows> total{};
    std::array<int, kRows> totalonlyItem{};  // over the outcomes that are `IsOnlyItem`

    /// Throws JsonError for weights that cannot be drawn from.
    void InitTotal();
    /// Whether the outcome is a piece and nothing else, with no layer.
    static bool IsOnlyItem(MysteryItemType outcome);

    MZ_JSON_FIELDS(List_Prob)
};

/// The weights with which a tree leaves each S_TreeItemType, a row for each S_TreeSettingType.
struct S_TreeData {
    static constexpr int kRows = static_cast<int>(S_TreeSettingType::Last_Test) + 1;
    static constexpr int kColumns = static_cast<int>(S_TreeItemType::Last);

    std::array<std::array<int, kColumns>, kRows> List_Prob{};
    std::array<int, kRows> total{};

    /// Throws JsonError for weights that cannot be drawn from.
    void InitTotal();

    MZ_JSON_FIELDS(List_Prob)
};

}  // namespace marzipan
