#pragma once
// Private to the physics module: where the world's overlap queries look.
//
// Box2D's own query walks one tree of every fixture in the world, and the walkers' ground
// probes (two a walker a frame) and the sight rays spent most of their time in it. Here the colliders that sit on
// a static body of their own and have not moved since they were made (level geometry,
// pickups, zones) are filed by layer in columns of the level, 2 units wide, so a probe or a
// ray looks only at what stands in the columns it crosses, in the layers it asks for; every other fixture (on a
// body, or on a static body that code has moved) is "loose": listed by layer, and filed in a
// grid of columns of its own layer by the circle around its body that holds its shape, filed
// again whenever its body moves. A query takes the loose ones from the columns it crosses and
// tests them in the order of their layer's list, so that nothing depends on the grid. Whatever
// passes is tested with Box2D's own shape and ray tests, so a query answers exactly as a query
// of the whole world would.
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
    /// The body (the step, or a teleport) moved: its loose fixtures are filed where it is now.
    void bodyMoved(b2Body& body);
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
        /// Grows the columns to hold those from `from` to `to`; returns column `from`.
        std::vector<ColliderRecord*>& reaching(int from, int to);
        /// Takes the record out of the columns from `from` to `to`.
        void drop(int from, int to, const ColliderRecord& record);
        /// Calls `visit` with every record filed in the columns from x `left` to x `right`, until it returns true.
        template <class Visit>
        bool visit(float left, float right, Visit&& each) const;
    };
    /// One layer's loose colliders, filed in every column the circle round their body reaches;
    /// those too far out for the columns are on `unfiled` and met by every query.
    struct LooseGrid {
        Columns columns;
        std::vector<ColliderRecord*> unfiled;
    };
    void addLoose(ColliderRecord& record);
    /// Files a loose record in its layer's grid where its body is now.
    void fileLoose(ColliderRecord& record);
    /// Files it again by its body's x, `x`, which has left the columns it was filed in.
    void refileLoose(ColliderRecord& record, float x);
    void unfileLoose(ColliderRecord& record);
    /// Calls `visit` with every record of the layer set filed in the columns from `left` to `right`.
    template <class Visit>
    bool visitColumns(float left, float right, LayerMask layers, Visit&& visit) const;
    /// Calls `visit` with every loose record of the layer set whose body's circle may reach
    /// the columns from `left` to `right`, in the order of the layer's list, until it returns true.
    template <class Visit>
    bool visitLoose(float left, float right, LayerMask layers, Visit&& visit) const;
    std::array<Columns, LayerTable::kMaxLayers> settled_;
    uint32_t filedLayers_ = 0;  ///< bit i: layer i has columns
    /// Every other collider, by layer; a query tests them in this order.
    std::array<std::vector<ColliderRecord*>, LayerTable::kMaxLayers> loose_;
    std::array<LooseGrid, LayerTable::kMaxLayers> looseGrid_;
    uint32_t looseLayers_ = 0;  ///< bit i: layer i has loose colliders
    mutable uint64_t lastQuery_ = 0;  ///< counts the queries, so each meets a loose record once
    mutable std::vector<ColliderRecord*> met_;  ///< a query's loose records, its storage kept
};

}  // namespace vz
