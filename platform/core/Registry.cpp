/*
 * Keeps plain pointers to type tables in a map sorted by name, so a registered table must outlive
 * the registry and all() lists types in name order.
 */
#include "platform/core/Registry.h"

#include <stdexcept>

namespace vz {

void Registry::add(const TypeInfo& type) {
    if (!types_.emplace(type.name, &type).second)
        throw std::logic_error("behaviour type '" + type.name + "' is registered twice");
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& [name, type] : types_) out.push_back(type);
    return out;
}

}  // namespace vz
