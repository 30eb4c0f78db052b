/*
 * Adds up each table row's weights and refuses rows that cannot be summed. Only List_Prob is a
 * JSON field, so InitTotal must run after loading and after a change to the weights.
 */
#include "core/data/piece_tables.h"

#include <limits>
#include <span>

namespace marzipan {
namespace {

int SumOfWeights(std::span<const int> row) {
    int sum = 0;
    for (const int weight : row) {
        // Comparing with the room left below the maximum keeps the test itself from overflowing.
        if (weight < 0 || weight > std::numeric_limits<int>::max() - sum) {
            throw JsonError("List_Prob: a weight is negative or too large");
        }
        sum += weight;
    }
    return sum;
}

}  // namespace

bool MysteryData::IsOnlyItem(MysteryItemType outcome) {
    using enum MysteryItemType;
    return outcome <= Rainbow || (outcome >= JellyBear && outcome != Normal_Lolly);
}

void MysteryData::InitTotal() {
    for (int row = 0; row < kRows; ++row) {
        total[row] = SumOfWeights(List_Prob[row]);
        totalonlyItem[row] = 0;
        for (int column = 0; column < kColumns; ++column) {
            // A part of the sum accepted just above, so it cannot overflow.
            if (IsOnlyItem(static_cast<MysteryItemType>(column))) totalonlyItem[row] += List_Prob[row][column];
        }
    }
}

void S_TreeData::InitTotal() {
    for (int row = 0; row < kRows; ++row) total[row] = SumOfWeights(List_Prob[row]);
}

}  // namespace marzipan
