/*
 * Tracks whether a behaviour is active and passes its delayed calls to the host of its object,
 * which must be attached before engine(), invoke() or cancelInvokes() is used.
 */
#include "platform/core/Behaviour.h"

#include <stdexcept>

#include "platform/core/Object.h"

namespace vz {

EngineApi& Behaviour::engine() const { return object_->host()->engine(); }

bool Behaviour::isActive() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Behaviour::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!on && wasActive) {
        // Cleared before the hook, so the stop is already recorded while onDisable runs.
        wasActive = false;
        onDisable();
    } else if (on && created && object_->activeInHierarchy()) {
        // Marked at once, so disabling again straight away still runs onDisable.
        wasActive = true;
    }
}

void Behaviour::invoke(std::string_view operation, float seconds) {
    const OperationInfo* op = typeInfo().operation(operation);
    if (!op) throw std::logic_error(typeInfo().name + " has no operation " + std::string(operation) + " to invoke");
    object_->host()->schedule(*this, op->call, seconds);
}

void Behaviour::cancelInvokes() { object_->host()->cancelScheduled(*this); }

}  // namespace vz
