/*
 * Finds a card's index from its mark's name and sells cards, with the mark's active state as the
 * record of a sale.
 */
#include "game/front_end/SelectionCards.h"

#include <string>

#include "engine/GameObject.h"

namespace bowhold {

std::optional<size_t> SelectionCards::IndexOf(std::string_view markName, size_t count) {
    // With count 8 a name starting 7_ gives 7; with count 5 it gives nothing.
    for (size_t i = 0; i < count; ++i)
        if (markName.find(std::to_string(i) + "_") != std::string_view::npos) return i;
    return std::nullopt;
}

bool SelectionCards::Buy(GameObject& mark, int& points, int cost) {
    if (mark.activeSelf() || points < cost) return false;
    points -= cost;
    mark.SetActive(true);
    return true;
}

}  // namespace bowhold
