#pragma once
// Tests of the object model and of physics run without an engine: they stand in for it where
// it carries out a destruction, which behaviours cannot do.
#include <memory>

#include "platform/core/Object.h"

namespace vz {

struct ObjectTestAccess {
    static void markDestroyed(Object& object) { object.markDestroyed(); }
    static std::unique_ptr<Object> detachChild(Object& parent, Object& child) { return parent.detachChild(child); }
};

}  // namespace vz
