/*
 * Looks polygons up by the raw bits of their four corners, so only a miss runs Box2D's polygon
 * set-up.
 */
#include "platform/physics/box2d/ShapeCache.h"

#include <cstring>

namespace vz::box2d {

size_t ShapeCache::KeyHash::operator()(const Key& key) const {
    uint64_t h = 14695981039346656037ull;  // FNV-1a over the eight words
    for (uint32_t word : key.bits) h = (h ^ word) * 1099511628211ull;
    return static_cast<size_t>(h);
}

const b2PolygonShape& ShapeCache::polygon(const Corners& corners) {
    Key key;
    static_assert(sizeof key.bits == sizeof corners);
    // Bits rather than float values: 0.0 and -0.0 give different keys.
    std::memcpy(key.bits.data(), corners.data(), sizeof corners);
    if (auto it = polygons_.find(key); it != polygons_.end()) return it->second;
    // Clearing before the insertion spares the new entry, but references returned by earlier calls
    // end here.
    if (polygons_.size() >= kMost) polygons_.clear();
    b2PolygonShape& made = polygons_[key];
    made.Set(corners.data(), static_cast<int32>(corners.size()));
    return made;
}

}  // namespace vz::box2d
