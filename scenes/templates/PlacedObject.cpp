/*
 * Parents the object first, then places it with setPosition rather than setLocalPosition, so `at`
 * is not an offset from the parent.
 */
#include "scenes/templates/PlacedObject.h"

#include "engine/Engine.h"

ot::GameObject& placedObject(ot::Engine& engine, const std::string& name, ot::GameObject& parent, const ot::Vector3& at,
                             float heading) {
    ot::GameObject& object = engine.createObject(name, &parent);
    object.transform().setPosition(at);
    object.transform().setEulerAngles({0.0f, heading, 0.0f});
    return object;
}
