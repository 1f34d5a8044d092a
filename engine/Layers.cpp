/*
 * Maps the 32 layer numbers to names and back, and builds bit masks from names. The LayerMask
 * functions work on the current runtime's table.
 */
#include "engine/Layers.h"

#include "engine/Runtime.h"

namespace bowhold {

LayerNames::LayerNames() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void LayerNames::Set(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names_[static_cast<size_t>(layer)] = std::move(name);
}

int LayerNames::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them, layer 3 in a new table.
    if (name.empty()) return -1;
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& LayerNames::LayerToName(int layer) const {
    // Static, so the reference returned for an out-of-range number stays valid.
    static const std::string none;
    return layer >= 0 && layer < 32 ? names_[static_cast<size_t>(layer)] : none;
}

namespace LayerMask {
int NameToLayer(std::string_view name) { return Runtime::Current().layers().NameToLayer(name); }
std::string LayerToName(int layer) { return Runtime::Current().layers().LayerToName(layer); }
uint32_t GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Skips the -1 of an unknown name, which is no valid shift. "Default" and "UI" in a new
        // table give bits 0 and 5, a mask of 33.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}
}  // namespace LayerMask

}  // namespace bowhold
