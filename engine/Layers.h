#pragma once
// Named physics layers 0..31.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bowhold {

class LayerNames {
public:
    LayerNames();
    void Set(int layer, std::string name);
    int NameToLayer(std::string_view name) const;  // -1 when unknown
    const std::string& LayerToName(int layer) const;

private:
    std::array<std::string, 32> names_;
};

namespace LayerMask {
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
// Unknown names add nothing.
uint32_t GetMask(std::initializer_list<std::string_view> names);
}  // namespace LayerMask

}  // namespace bowhold
