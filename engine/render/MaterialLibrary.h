#pragma once
// Materials by name, for whatever names a material instead of holding it: a rig's material
// override table says "draw skin as skin_burnt", and the library says what skin_burnt looks like.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/RuntimeSystem.h"
#include "engine/render/Material.h"

namespace bowhold {

class MaterialLibrary : public RuntimeSystem {
public:
    // The runtime's library, added on first use.
    static MaterialLibrary& Ensure(Runtime& runtime);

    // A later material of the same name replaces the earlier one; an unnamed one is not kept.
    std::shared_ptr<Material> Register(Material material);
    const Material* Find(std::string_view name) const;  // null when unknown
    size_t size() const { return byName_.size(); }

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byName_;
};

}  // namespace bowhold
