#pragma once
// Private to the physics module: where the world's overlap queries look.
//
// Box2D's own query walks one tree of every fixture in the world, and the walkers' ground
// probes (two a walker a frame) and the sight rays spent most of their time in it. Here the colliders that sit on
// a static body of their own and have not moved since they were made (level geometry,
// pickups, zones) are filed by layer in columns of the level, 2 units wide, so a probe or a
// ray looks only at what stands in the columns it crosses, in the layers it asks for; every other fixture (on a
// body, or on a static body that code has moved) is listed by layer, and tested against a
// circle around its body that holds its shape. Whatever passes is tested with Box2D's own shape and ray tests, so a
// query answers exactly as a query of the whole world would.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Layers.h"

namespace vz {

struct ColliderRecord;

class ProbeIndex {
public:
    /// The record's fixture has just been made.
    void add(ColliderRecord& record);
    /// The record's fixture is about to go, or has gone with its body.
    void remove(ColliderRecord& record);
    /// Code moved the record's own static body.
    void moved(ColliderRecord& record);
    /// The record's shape was changed in place.
    void reshaped(ColliderRecord& record);
    /// Whether the circle overlaps a fixture of the layer set (triggers included).
    bool overlaps(const b2CircleShape& circle, LayerMask layers) const;

    struct RayHit {
        b2Fixture* fixture = nullptr;  ///< none met
        b2Vec2 point{0, 0}, normal{0, 0};
        float fraction = 1;  ///< of the way from `from` to `to`
    };
    /// The fixture of the layer set that the segment meets first (triggers included).
    RayHit firstOnSegment(b2Vec2 from, b2Vec2 to, LayerMask layers) const;

private:
    /// One layer's settled colliders, filed in every column their box reaches.
    struct Columns {
        int first = 0;  ///< the column number of columns.front()
        std::vector<std::vector<ColliderRecord*>> columns;
    };
    void addLoose(ColliderRecord& record);
    /// Calls `visit` with every record of the layer set filed in the columns from `left` to `right`.
    template <class Visit>
    bool visitColumns(float left, float right, LayerMask layers, Visit&& visit) const;
    /// Calls `visit` with every loose record of the layer set, until it returns true.
    template <class Visit>
    bool visitLoose(LayerMask layers, Visit&& visit) const;
    std::array<Columns, LayerTable::kMaxLayers> settled_;
    uint32_t filedLayers_ = 0;  ///< bit i: layer i has columns
    /// Every other collider, by layer.
    std::array<std::vector<ColliderRecord*>, LayerTable::kMaxLayers> loose_;
    uint32_t looseLayers_ = 0;  ///< bit i: layer i has loose colliders
};

}  // namespace vz
