/*
 * Keeps materials in a map by name, held by a runtime system that the first Ensure call adds.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/Runtime.h"

namespace bowhold {

MaterialLibrary& MaterialLibrary::Ensure(Runtime& runtime) {
    if (MaterialLibrary* m = runtime.GetSystem<MaterialLibrary>()) return *m;
    return *runtime.AddSystem<MaterialLibrary>();
}

std::shared_ptr<Material> MaterialLibrary::Register(Material material) {
    if (material.name.empty()) return nullptr;
    auto stored = std::make_shared<Material>(std::move(material));
    // The key comes from stored because material has been moved from. Replacing an entry drops the
    // library's share of the old material, so a pointer from Find may not outlive it.
    byName_[stored->name] = stored;
    return stored;
}

const Material* MaterialLibrary::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

}  // namespace bowhold
