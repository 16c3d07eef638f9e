#include "platform/physics/ShapeCheck.h"

#include <cmath>

#include "platform/physics/box2d/FixtureRecipe.h"

namespace vz {

namespace {

// The inertia about the shape's own centre must stand this far above the rounding of its
// parallel-axis term (mass times distance squared, about 1e-7 of it in a float), so that
// the engine's subtraction, summed over a body's shapes, stays positive. Any subset of
// shapes that each pass keeps the same margin.
constexpr double kInertiaMargin = 1e-4;

/// The same shape moved so that its centre is at the origin.
const b2Shape* centred(const b2Shape& shape, b2Vec2 centre, box2d::ShapeStore& store) {
    if (shape.GetType() == b2Shape::e_circle) {
        store.circle = static_cast<const b2CircleShape&>(shape);
        store.circle.m_p.SetZero();
        return &store.circle;
    }
    const auto& box = static_cast<const b2PolygonShape&>(shape);
    b2Vec2 points[b2_maxPolygonVertices];
    for (int i = 0; i < box.m_count; ++i) points[i] = box.m_vertices[i] - centre;
    store.box.Set(points, box.m_count);
    return &store.box;
}

std::string massProblem(const b2Shape& shape, float density) {
    b2MassData placed;
    shape.ComputeMass(&placed, density);
    if (!(placed.mass > 0) || !std::isfinite(placed.mass) || !std::isfinite(placed.I))
        return "weighs nothing: its mass rounds to zero (make it larger or denser)";
    box2d::ShapeStore store;
    b2MassData own;
    centred(shape, placed.center, store)->ComputeMass(&own, density);
    const double distance = std::hypot(double(placed.center.x), double(placed.center.y));
    if (own.I > 0 && double(own.I) >= kInertiaMargin * double(placed.mass) * distance * distance) return "";
    char text[160];
    std::snprintf(text, sizeof text,
                  "is too small for its distance from its body's origin (%g units): the body could not turn; "
                  "bring it nearer or make it larger",
                  distance);
    return text;
}

}  // namespace

std::string colliderShapeProblem(const Collider& collider) {
    box2d::FixtureRecipe recipe = box2d::recipeFor(collider, nullptr);
    box2d::ShapeStore store;
    std::string problem;
    const b2Shape* shape = box2d::makeShape(recipe, store, problem);
    if (!shape) return problem;
    // Triggers weigh nothing; a collider without a body of its own sits on a static one.
    if (!recipe.body || recipe.trigger || recipe.density <= 0) return "";
    return massProblem(*shape, recipe.density);
}

}  // namespace vz
