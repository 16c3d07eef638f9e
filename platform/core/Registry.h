#pragma once
// Behaviour types by their content name. The game registers every type once at start-up;
// duplicates are refused and unknown names fail loudly.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Reflection.h"

namespace vz {

class Registry {
public:
    /// Adds a type; throws std::logic_error if the name is taken.
    void add(const TypeInfo& type);
    /// The type of that name, or null.
    const TypeInfo* find(std::string_view name) const;
    std::vector<const TypeInfo*> all() const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> types_;
};

}  // namespace vz
