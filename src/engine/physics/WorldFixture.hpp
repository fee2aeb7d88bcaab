#pragma once

#include "engine/physics/Fixture.hpp"

class b2Body;

namespace engine {

/// Adds `fixture`, given at `scale` units per metre, to `body`. Throws for a shape without area,
/// on which Box2D would abort.
void addFixture(b2Body& body, const Fixture& fixture, double scale);

} // namespace engine
