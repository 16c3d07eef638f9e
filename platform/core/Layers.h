#pragma once
// Named physics layers and the matrix of which layers meet. One table for the whole game,
// so persistent objects keep their layer across scenes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

/// A set of layers as a bit mask (bit i = layer i).
struct LayerMask {
    uint32_t bits = 0;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    static LayerMask all() { return {0xffffffffu}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

class LayerTable {
public:
    static constexpr int kMaxLayers = 32;
    LayerTable();  ///< starts with the single layer "Default", which meets itself

    /// Adds a layer (or returns the index of an existing one). Throws past 32 layers.
    int add(std::string_view name);
    std::optional<int> find(std::string_view name) const;
    const std::string& name(int layer) const;
    int count() const { return static_cast<int>(names_.size()); }

    /// Whether colliders of the two layers touch (symmetric).
    bool meets(int a, int b) const;
    void setMeets(int a, int b, bool value);
    void clearMatrix();

private:
    std::vector<std::string> names_;
    std::array<uint32_t, kMaxLayers> matrix_{};
};

}  // namespace vz
