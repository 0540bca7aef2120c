/*
 * Lists the contacts Box2D reports touching too early; one leaves when released finds its shapes
 * touching, or when ends sees it part first.
 */
#include "engine/physics/internal/HeldContacts.hpp"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/internal/CapsuleShape.hpp"

namespace eng::detail {

bool HeldContacts::begins(b2Contact& contact) {
    // Sensors are tested on the shapes themselves.
    bool sensor = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    if (sensor || CapsuleShape::touches(contact)) return true;
    held_.push_back(&contact);
    return false;
}

bool HeldContacts::released(b2Contact& contact) {
    if (held_.empty()) return false;
    auto it = std::find(held_.begin(), held_.end(), &contact);
    if (it == held_.end()) return false;
    if (!CapsuleShape::touches(contact)) {
        // Box2D enables a contact again at each update, so this is repeated every step while it is
        // held.
        contact.SetEnabled(false);
        return false;
    }
    held_.erase(it);
    return true;
}

// Erasing here keeps a dead pointer from matching a later contact at the same address.
bool HeldContacts::ends(b2Contact& contact) {
    auto it = std::find(held_.begin(), held_.end(), &contact);
    if (it == held_.end()) return false;
    held_.erase(it);
    return true;
}

}  // namespace eng::detail
