/*
 * Keeps layer names in a list whose positions are the layer indices, and the meeting matrix as one
 * 32-bit row per layer. Each change is written to both layers' rows, so a lookup reads just one.
 */
#include "platform/core/Layers.h"

#include <stdexcept>

namespace vz {

LayerTable::LayerTable() {
    add("Default");
    setMeets(0, 0, true);
}

int LayerTable::add(std::string_view name) {
    if (auto existing = find(name)) return *existing;
    // Checked after the search, so a known name still resolves when the table is full.
    if (count() >= kMaxLayers) throw std::runtime_error("too many layers (at most 32): '" + std::string(name) + "'");
    names_.emplace_back(name);
    return count() - 1;
}

std::optional<int> LayerTable::find(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (names_[i] == name) return i;
    return std::nullopt;
}

const std::string& LayerTable::name(int layer) const {
    static const std::string unknown = "?";
    return layer >= 0 && layer < count() ? names_[layer] : unknown;
}

bool LayerTable::meets(int a, int b) const {
    // Outside 0 to 31 the shift below would be undefined, so such layers meet nothing.
    if (a < 0 || b < 0 || a >= kMaxLayers || b >= kMaxLayers) return false;
    return (matrix_[a] >> b) & 1u;
}

void LayerTable::setMeets(int a, int b, bool value) {
    if (a < 0 || b < 0 || a >= kMaxLayers || b >= kMaxLayers) return;
    if (value) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

void LayerTable::clearMatrix() { matrix_.fill(0); }

}  // namespace vz
