#pragma once
// Private to the physics module: the polygons made for a box that turns on its body, kept by
// the corners they were made from. Box2D's polygon set-up (a hull, its normals, a centroid) is
// dear beside the rest of a step, and a shape swinging over the same angles (the old man's
// cane) asks for the same corners again and again: it gets the very polygon made the first time.
#include <box2d/box2d.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace vz::box2d {

class ShapeCache {
public:
    using Corners = std::array<b2Vec2, 4>;
    /// The polygon Box2D makes from these corners, compared bit for bit with those of the kept ones.
    const b2PolygonShape& polygon(const Corners& corners);
    size_t size() const { return polygons_.size(); }
    /// Polygons kept at most; one more empties the cache, so a shape that never repeats costs
    /// a bounded amount of memory.
    static constexpr size_t kMost = 512;

private:
    struct Key {
        std::array<uint32_t, 8> bits;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, b2PolygonShape, KeyHash> polygons_;
};

}  // namespace vz::box2d
