#include "platform/physics/box2d/ProbeIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/physics/box2d/WorldImpl.h"

namespace vz {

namespace {

// Widens every near test, so that Box2D's shape test (which counts shapes closer than a few
// millionths as touching) sees every shape it could find touching.
constexpr float kMargin = 1e-3f;
constexpr float kColumnWidth = 2;
// Colliders further out than this, or a layer's columns stretching further, are tested
// loose rather than filed (so a stray collider far away cannot make the columns huge).
constexpr float kFarthest = 1e6f;
constexpr int kMostColumns = 1 << 16;
// A loose collider whose body is further out than this, or whose shape reaches further, is
// met by every query of its layer rather than filed (the grid's columns would grow without end).
constexpr float kLooseFarthest = 1e4f;

int columnOf(float x) { return static_cast<int>(std::floor(x / kColumnWidth)); }

/// How much wider than their sums the columns of a loose record and of a query are taken, so
/// that the rounding of the near tests (which work in squares of distances) cannot lose one.
float roundingPad(float farOut) { return kMargin + 1e-5f * farOut; }

/// The reach of a loose record round its body that it is filed by, widened for rounding.
float paddedReach(const ColliderRecord& record, float x) {
    // A body stays in its columns for less than two columns' travel: the widening holds there too.
    return record.reach + roundingPad(std::fabs(x) + record.reach + 2 * kColumnWidth);
}

/// How far from its body's origin the shape reaches.
float reachOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        return circle.m_p.Length() + circle.m_radius;
    }
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        float farthest = 0;
        for (int32 i = 0; i < polygon.m_count; ++i) farthest = std::max(farthest, polygon.m_vertices[i].Length());
        return farthest + polygon.m_radius;
    }
    return std::numeric_limits<float>::infinity();  // the world makes no other shapes; test it always
}

/// How far `p` is from the polygon's core (its vertices, before its skin), zero inside; in the polygon's frame.
float distanceToCore(const b2PolygonShape& polygon, b2Vec2 p) {
    float outside = -std::numeric_limits<float>::infinity();
    for (int32 i = 0; i < polygon.m_count; ++i)
        outside = std::max(outside, b2Dot(polygon.m_normals[i], p - polygon.m_vertices[i]));
    if (outside <= 0) return 0;
    float nearest = std::numeric_limits<float>::infinity();
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 a = polygon.m_vertices[i], b = polygon.m_vertices[i + 1 < polygon.m_count ? i + 1 : 0];
        const b2Vec2 edge = b - a;
        const float t = std::clamp(b2Dot(p - a, edge) / edge.LengthSquared(), 0.0f, 1.0f);
        nearest = std::min(nearest, b2Distance(p, a + t * edge));
    }
    return nearest;
}

/// Whether the circle plainly meets the shape or plainly misses it, worked out directly; none
/// within a hair of touching (or for a shape the world does not make), where only Box2D's own
/// test, which counts shapes a few millionths apart as touching, can say as it would.
std::optional<bool> plainly(const b2CircleShape& circle, const b2Shape& shape, const b2Transform& at) {
    // Wide enough for the rounding of either way of working it out, however far out the probe is.
    const float hair = 1e-3f + 1e-6f * (std::fabs(circle.m_p.x) + std::fabs(circle.m_p.y));
    float gap;  // between the circle and the shape, their radii included
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& other = static_cast<const b2CircleShape&>(shape);
        gap = b2Distance(circle.m_p, b2Mul(at, other.m_p)) - circle.m_radius - other.m_radius;
    } else if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        gap = distanceToCore(polygon, b2MulT(at, circle.m_p)) - circle.m_radius - polygon.m_radius;
    } else {
        return std::nullopt;
    }
    if (gap < -hair) return true;
    if (gap > hair) return false;
    return std::nullopt;
}

bool touches(const b2CircleShape& circle, const b2Fixture& fixture) {
    const b2Shape* shape = fixture.GetShape();
    // Box2D's shape test runs its general distance solver: dear for the probes' plain cases.
    if (std::optional<bool> plain = plainly(circle, *shape, fixture.GetBody()->GetTransform())) return *plain;
    b2Transform origin;
    origin.SetIdentity();
    for (int32 child = 0; child < shape->GetChildCount(); ++child)
        if (b2TestOverlap(&circle, 0, shape, child, origin, fixture.GetBody()->GetTransform())) return true;
    return false;
}

/// The box to file a collider under, when it can be filed: one simple shape on a static body of
/// its own, on a layer, and within reach of the columns.
std::optional<b2AABB> fileBoxOf(const ColliderRecord& record) {
    const b2Fixture& fixture = *record.fixture;
    const b2Shape& shape = *fixture.GetShape();
    if (!record.ownStatic || fixture.GetBody() != record.ownStatic || shape.GetChildCount() != 1) return std::nullopt;
    if (record.built.layer < 0 || record.built.layer >= LayerTable::kMaxLayers) return std::nullopt;
    b2AABB box;
    shape.ComputeAABB(&box, record.ownStatic->GetTransform(), 0);
    if (!box.IsValid() || std::fabs(box.lowerBound.x) > kFarthest || std::fabs(box.upperBound.x) > kFarthest)
        return std::nullopt;
    box.lowerBound -= b2Vec2(kMargin, kMargin);
    box.upperBound += b2Vec2(kMargin, kMargin);
    return box;
}

}  // namespace

std::vector<ColliderRecord*>& ProbeIndex::Columns::reaching(int from, int to) {
    if (columns.empty()) first = from;
    if (from < first) {
        columns.insert(columns.begin(), static_cast<size_t>(first - from), {});
        first = from;
    }
    if (to - first >= static_cast<int>(columns.size())) columns.resize(static_cast<size_t>(to - first + 1));
    return columns[static_cast<size_t>(from - first)];
}

void ProbeIndex::Columns::drop(int from, int to, const ColliderRecord& record) {
    for (int c = from; c <= to; ++c) {
        auto& column = columns[static_cast<size_t>(c - first)];
        if (auto it = std::find(column.begin(), column.end(), &record); it != column.end()) column.erase(it);
    }
}

void ProbeIndex::add(ColliderRecord& record) {
    if (!record.fixture) return;
    std::optional<b2AABB> fileBox = fileBoxOf(record);
    if (!fileBox) {
        addLoose(record);
        return;
    }
    const b2AABB& box = *fileBox;
    const int layer = record.built.layer;
    Columns& layerColumns = settled_[static_cast<size_t>(layer)];
    auto& columns = layerColumns.columns;
    const int from = columnOf(box.lowerBound.x), to = columnOf(box.upperBound.x);
    const int last = layerColumns.first + static_cast<int>(columns.size()) - 1;
    if (!columns.empty() && std::max(to, last) - std::min(from, layerColumns.first) >= kMostColumns) {
        addLoose(record);
        return;
    }
    filedLayers_ |= 1u << layer;
    layerColumns.reaching(from, to);
    for (int c = from; c <= to; ++c) columns[static_cast<size_t>(c - layerColumns.first)].push_back(&record);
    record.settledLayer = layer;
    record.settledBox = box;
}

void ProbeIndex::addLoose(ColliderRecord& record) {
    // A collider off the layer table is met by no query: it is not listed.
    if (record.built.layer < 0 || record.built.layer >= LayerTable::kMaxLayers) return;
    record.reach = reachOf(*record.fixture->GetShape());
    record.looseLayer = record.built.layer;
    auto& list = loose_[static_cast<size_t>(record.looseLayer)];
    record.looseSlot = static_cast<int>(list.size());
    list.push_back(&record);
    looseLayers_ |= 1u << record.looseLayer;
    fileLoose(record);
}

void ProbeIndex::fileLoose(ColliderRecord& record) {
    const float x = record.fixture->GetBody()->GetPosition().x;
    if (x >= record.looseLow && x <= record.looseHigh) return;
    refileLoose(record, x);
}

void ProbeIndex::refileLoose(ColliderRecord& record, float x) {
    unfileLoose(record);
    LooseGrid& grid = looseGrid_[static_cast<size_t>(record.looseLayer)];
    if (!(std::fabs(x) <= kLooseFarthest) || !(record.reach <= kLooseFarthest)) {
        record.looseUnfiled = true;
        grid.unfiled.push_back(&record);
        return;
    }
    const float reach = paddedReach(record, x);
    const int from = columnOf(x - reach), to = columnOf(x + reach);
    grid.columns.reaching(from, to);
    for (int c = from; c <= to; ++c) grid.columns.columns[static_cast<size_t>(c - grid.columns.first)].push_back(&record);
    record.looseFrom = from;
    record.looseTo = to;
    record.filedReach = record.reach;
    // Where the body may go and still be held by these columns.
    record.looseLow = static_cast<float>(from) * kColumnWidth + reach;
    record.looseHigh = static_cast<float>(to + 1) * kColumnWidth - reach;
}

void ProbeIndex::unfileLoose(ColliderRecord& record) {
    LooseGrid& grid = looseGrid_[static_cast<size_t>(record.looseLayer)];
    if (record.looseUnfiled) {
        grid.unfiled.erase(std::find(grid.unfiled.begin(), grid.unfiled.end(), &record));
        record.looseUnfiled = false;
    }
    grid.columns.drop(record.looseFrom, record.looseTo, record);
    record.looseFrom = 0;
    record.looseTo = -1;
    record.looseLow = std::numeric_limits<float>::infinity();
    record.looseHigh = -std::numeric_limits<float>::infinity();
}

void ProbeIndex::bodyMoved(b2Body& body) {
    // Most bodies move a little in a step and stay in the columns they are filed in.
    const float x = body.GetPosition().x;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        ColliderRecord& record = recordOf(*fixture);
        if (record.looseSlot >= 0 && !(x >= record.looseLow && x <= record.looseHigh)) refileLoose(record, x);
    }
}

void ProbeIndex::remove(ColliderRecord& record) {
    if (record.settledLayer >= 0) {
        settled_[static_cast<size_t>(record.settledLayer)].drop(columnOf(record.settledBox.lowerBound.x),
                                                                 columnOf(record.settledBox.upperBound.x), record);
        record.settledLayer = -1;
    }
    if (record.looseSlot >= 0) {
        unfileLoose(record);
        auto& list = loose_[static_cast<size_t>(record.looseLayer)];
        ColliderRecord* last = list.back();
        list[static_cast<size_t>(record.looseSlot)] = last;
        last->looseSlot = record.looseSlot;
        list.pop_back();
        if (list.empty()) looseLayers_ &= ~(1u << record.looseLayer);
        record.looseSlot = -1;
    }
}

void ProbeIndex::moved(ColliderRecord& record) {
    if (record.looseSlot >= 0) return fileLoose(record);
    if (record.settledLayer < 0) return;
    remove(record);
    if (record.fixture) addLoose(record);
}

void ProbeIndex::reshaped(ColliderRecord& record) {
    // A shape turned on its moving body (the old man's cane, every step) stays loose. It goes to
    // the end of its layer's list, where taking it out and adding it again would put it, and it
    // keeps its columns unless it now reaches further than they were filed for.
    if (record.looseSlot < 0 || record.built.layer != record.looseLayer || !record.fixture) {
        remove(record);
        add(record);
        return;
    }
    auto& list = loose_[static_cast<size_t>(record.looseLayer)];
    ColliderRecord* last = list.back();
    list[static_cast<size_t>(record.looseSlot)] = last;
    last->looseSlot = record.looseSlot;
    record.looseSlot = static_cast<int>(list.size()) - 1;
    list.back() = &record;
    record.reach = reachOf(*record.fixture->GetShape());
    if (record.reach > record.filedReach)
        refileLoose(record, record.fixture->GetBody()->GetPosition().x);
    else
        fileLoose(record);
}

template <class Visit>
bool ProbeIndex::Columns::visit(float left, float right, Visit&& each) const {
    const int last = first + static_cast<int>(columns.size()) - 1;
    // Cut to the layer's own columns before counting columns, however far away the query is.
    const float from = std::max(left, static_cast<float>(first) * kColumnWidth);
    const float to = std::min(right, static_cast<float>(last + 1) * kColumnWidth);
    if (!(from <= to)) return false;
    for (int c = columnOf(from); c <= std::min(columnOf(to), last); ++c)
        for (ColliderRecord* record : columns[static_cast<size_t>(c - first)])
            if (each(*record)) return true;
    return false;
}

template <class Visit>
bool ProbeIndex::visitColumns(float left, float right, LayerMask layers, Visit&& visit) const {
    for (uint32_t asked = layers.bits & filedLayers_; asked != 0; asked &= asked - 1)
        if (settled_[static_cast<size_t>(std::countr_zero(asked))].visit(left, right, visit)) return true;
    return false;
}

template <class Visit>
bool ProbeIndex::visitLoose(float left, float right, LayerMask layers, Visit&& visit) const {
    for (uint32_t asked = looseLayers_ & layers.bits; asked != 0; asked &= asked - 1) {
        const LooseGrid& grid = looseGrid_[static_cast<size_t>(std::countr_zero(asked))];
        const uint64_t query = ++lastQuery_;
        met_.clear();
        auto meet = [&](ColliderRecord& record) {
            if (record.seenBy == query) return false;  // filed in more than one of the columns
            record.seenBy = query;
            met_.push_back(&record);
            return false;
        };
        grid.columns.visit(left, right, meet);
        for (ColliderRecord* record : grid.unfiled) meet(*record);
        // In the list's order, as a walk of the whole list would meet them: a ray's tie goes to the first.
        std::sort(met_.begin(), met_.end(), [](const ColliderRecord* a, const ColliderRecord* b) { return a->looseSlot < b->looseSlot; });
        for (const ColliderRecord* record : met_)
            if (visit(*record)) return true;
    }
    return false;
}

bool ProbeIndex::overlaps(const b2CircleShape& circle, LayerMask layers) const {
    const float r = circle.m_radius + kMargin;
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(r, r);
    box.upperBound = circle.m_p + b2Vec2(r, r);
    if (visitColumns(box.lowerBound.x, box.upperBound.x, layers, [&](const ColliderRecord& record) {
            return b2TestOverlap(record.settledBox, box) && touches(circle, *record.fixture);
        }))
        return true;
    const float pad = roundingPad(std::fabs(circle.m_p.x) + r);
    return visitLoose(box.lowerBound.x - pad, box.upperBound.x + pad, layers, [&](const ColliderRecord& record) {
        const b2Body& body = *record.fixture->GetBody();
        if (!body.IsEnabled()) return false;  // out of the simulation: Box2D's own query does not see it either
        const float reach = record.reach + r;
        if (b2DistanceSquared(body.GetPosition(), circle.m_p) > reach * reach) return false;
        return touches(circle, *record.fixture);
    });
}

ProbeIndex::RayHit ProbeIndex::firstOnSegment(b2Vec2 from, b2Vec2 to, LayerMask layers) const {
    RayHit first;
    // As Box2D's world ray cast with a callback that keeps the closest: each later test only
    // reaches as far as the closest hit so far, and a hit as close as that one does not replace it.
    auto test = [&](b2Fixture& fixture) {
        b2RayCastInput input{from, to, first.fixture ? first.fraction : 1.0f};
        b2RayCastOutput output;
        for (int32 child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
            if (!fixture.RayCast(&output, input, child)) continue;
            if (first.fixture && !(output.fraction < first.fraction)) continue;
            first = {&fixture, (1.0f - output.fraction) * from + output.fraction * to, output.normal, output.fraction};
            input.maxFraction = output.fraction;
        }
    };
    b2AABB reach;
    reach.lowerBound = b2Min(from, to) - b2Vec2(kMargin, kMargin);
    reach.upperBound = b2Max(from, to) + b2Vec2(kMargin, kMargin);
    visitColumns(reach.lowerBound.x, reach.upperBound.x, layers, [&](const ColliderRecord& record) {
        if (b2TestOverlap(record.settledBox, reach)) test(*record.fixture);
        return false;
    });
    const b2Vec2 along = to - from;
    const float lengthSquared = along.LengthSquared();
    const float pad = roundingPad(std::max(std::fabs(reach.lowerBound.x), std::fabs(reach.upperBound.x)));
    visitLoose(reach.lowerBound.x - pad, reach.upperBound.x + pad, layers, [&](const ColliderRecord& record) {
        const b2Body& body = *record.fixture->GetBody();
        if (!body.IsEnabled()) return false;
        // The segment's nearest point to the body, against how far the shape reaches round it.
        const b2Vec2 centre = body.GetPosition();
        float t = lengthSquared > 0 ? b2Dot(centre - from, along) / lengthSquared : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const float reachRound = record.reach + kMargin;
        if (b2DistanceSquared(from + t * along, centre) <= reachRound * reachRound) test(*record.fixture);
        return false;
    });
    return first;
}

}  // namespace vz
