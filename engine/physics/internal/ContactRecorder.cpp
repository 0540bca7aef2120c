/*
 * Turns Box2D's contact callbacks into one enter, stay or exit per pair of colliders, however many
 * fixtures they touch with. During a step the callbacks keep each pair's touching contacts and
 * queue its enter and exit; takeEvents then puts these in order and adds the stays of pairs still
 * listed. A new contact first passes through held_, which may put off its begin to a later
 * PreSolve or for good. ordered_ points into pairs_, so a pair must join and leave both together.
 */
#include "engine/physics/internal/ContactRecorder.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/ComponentHooks.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/internal/Units.hpp"

namespace eng::detail {

namespace {

// Null for a fixture without a collider: BeginContact and EndContact turn those away, so the other
// methods dereference freely.
Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

bool isTrigger(b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

Collision2D sideOf(Collider2D& own, Collider2D& other) {
    Collision2D r;
    r.collider = own;
    r.otherCollider = other;
    r.rigidbody = own.attachedRigidbody();
    r.otherRigidbody = other.attachedRigidbody();
    return r;
}

}  // namespace

ContactEvent ContactRecorder::describe(ContactEvent::Phase phase, bool trigger, b2Contact& contact,
                                       bool bare) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    ContactEvent e{phase, trigger, sideOf(*colliderOf(fa), *colliderOf(fb)),
                   sideOf(*colliderOf(fb), *colliderOf(fa))};
    b2Vec2 va = ba->GetLinearVelocity(), vb = bb->GetLinearVelocity();
    // Exits and triggers report no points and keep the velocities of the bodies' centres of mass.
    if (!bare && !trigger) {
        b2WorldManifold wm;
        contact.GetWorldManifold(&wm);
        int count = contact.GetManifold()->pointCount;
        for (int i = 0; i < count; ++i) e.first.points[static_cast<std::size_t>(i)] = fromB2(wm.points[i]);
        e.first.pointCount = count;
        e.second.points = e.first.points;
        e.second.pointCount = count;
        // Box2D's normal runs from A to B; each side's normal points from the other toward itself.
        e.first.normal = -fromB2(wm.normal).normalized();
        e.second.normal = fromB2(wm.normal).normalized();
        // Velocity at a contact point includes spin, so a wheel turning on the spot still reports
        // a speed.
        if (count > 0) {
            va = ba->GetLinearVelocityFromWorldPoint(wm.points[0]);
            vb = bb->GetLinearVelocityFromWorldPoint(wm.points[0]);
        }
    }
    // The other side's velocity as seen from this one: with va (3, 0) and vb (1, 0), first gets
    // (-2, 0) and second (2, 0).
    e.first.relativeVelocity = fromB2(vb - va);
    e.second.relativeVelocity = fromB2(va - vb);
    return e;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    if (!colliderOf(contact->GetFixtureA()) || !colliderOf(contact->GetFixtureB())) return;
    if (held_.begins(*contact)) begin(*contact);
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (held_.released(*contact)) begin(*contact);
}

void ContactRecorder::begin(b2Contact& contact) {
    Collider2D* a = colliderOf(contact.GetFixtureA());
    Collider2D* b = colliderOf(contact.GetFixtureB());
    bool trigger = isTrigger(contact);
    // A box of two fixtures landing on one floor fixture begins twice: the first contact makes the
    // pair and its enter, the second only joins the contacts.
    auto [it, inserted] = pairs_.try_emplace(ColliderPair::of(a->id(), b->id()));
    Pair& pair = it->second;
    pair.contacts.push_back(&contact);
    if (!inserted) return;
    pair.trigger = trigger;
    pair.fresh = true;
    ordered_.push_back(&pair);
    events_.push_back(describe(ContactEvent::Phase::Enter, trigger, contact, false));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    // First: Box2D reuses a contact's memory, so a held one must never outlive its end.
    if (held_.ends(*contact)) return;
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    auto it = pairs_.find(ColliderPair::of(a->id(), b->id()));
    if (it == pairs_.end()) return;
    Pair& pair = it->second;
    std::erase(pair.contacts, contact);
    if (!pair.contacts.empty()) return;
    // Uses the flag stored at the enter, so both events are of the same kind even if a fixture's
    // sensor flag changed meanwhile.
    events_.push_back(describe(ContactEvent::Phase::Exit, pair.trigger, *contact, true));
    // Before the map's erase, which frees the Pair this pointer names.
    std::erase(ordered_, &pair);
    pairs_.erase(it);
}

const std::vector<ContactEvent>& ContactRecorder::takeEvents() {
    taken_.clear();
    for (auto& e : events_)
        if (e.phase == ContactEvent::Phase::Enter) taken_.push_back(std::move(e));
    for (Pair* pair : ordered_) {
        bool stays = !pair->fresh;
        pair->fresh = false;
        if (!stays) continue;
        // Never empty: EndContact drops a pair along with its last contact.
        b2Contact& contact = *pair->contacts.front();
        if (pair->heardAt != liveSetVersion) {
            pair->heard = colliderOf(contact.GetFixtureA())->hearsStays(pair->trigger) ||
                          colliderOf(contact.GetFixtureB())->hearsStays(pair->trigger);
            pair->heardAt = liveSetVersion;
        }
        if (pair->heard) taken_.push_back(describe(ContactEvent::Phase::Stay, pair->trigger, contact, false));
    }
    // Enters moved out above still read as Enter, since moving an enum only copies it.
    for (auto& e : events_)
        if (e.phase == ContactEvent::Phase::Exit) taken_.push_back(std::move(e));
    // Contacts that end while the caller walks taken_ queue here for the next call, leaving that
    // list untouched.
    events_.clear();
    return taken_;
}

void ContactRecorder::clear() {
    held_.clear();
    ordered_.clear();
    pairs_.clear();
    events_.clear();
}

}  // namespace eng::detail
