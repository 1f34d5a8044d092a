#pragma once
// What the epic and legendary opening dialogs share: each card has a mark, shown once the card is
// bought, whose name begins "<card index>_"; cards are bought from a budget of points.

#include <cstddef>
#include <optional>
#include <string_view>

namespace bowhold {

class GameObject;

struct SelectionCards {
    // The first index below `count` whose "<index>_" the mark's name contains.
    static std::optional<size_t> IndexOf(std::string_view markName, size_t count);
    // Shows the mark and takes `cost` from `points`; false, and nothing changes, when the card is
    // bought already or the points fall short.
    static bool Buy(GameObject& mark, int& points, int cost);
};

}  // namespace bowhold
