#pragma once
// Records contacts while Box2D steps (the world is locked then, so nothing is dispatched here) and
// turns them into enter, stay and exit events per pair of logical colliders.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/internal/ColliderPair.hpp"
#include "engine/physics/internal/HeldContacts.hpp"

namespace eng {
class Collider2D;
}

namespace eng::detail {

/// One event for both colliders of a pair, each side with its own record.
struct ContactEvent {
    enum class Phase { Enter, Stay, Exit };
    Phase phase;         ///< what happened to the pair
    bool trigger;        ///< a trigger was involved
    Collision2D first;   ///< the record for the first collider's object
    Collision2D second;  ///< the record for the second collider's object
};

class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Lets a held contact begin once its shapes touch (see HeldContacts).
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// The events since the last call, in dispatch order: enters, then the stays of pairs that
    /// touched before and still do, then exits (each in the order they happened). Stays that no
    /// component of either side's object would receive are left out. The list is kept until the
    /// next call.
    const std::vector<ContactEvent>& takeEvents();
    /// Forgets everything (the world is going).
    void clear();

private:
    struct Pair {
        bool trigger;                      ///< a trigger pair
        bool fresh;                        ///< began since the last dispatch (no stay yet)
        std::vector<b2Contact*> contacts;  ///< touching fixture contacts of the pair
        /// Whether a component of either side takes stays, as of the live set `heardAt`: components
        /// come and go only with a change of the live set.
        bool heard = false;
        std::uint64_t heardAt = 0;
    };

    /// A fixture contact that touches now joins its pair; the pair's first is an enter.
    void begin(b2Contact& contact);
    /// Both sides' records of a touching contact; with points unless `bare`.
    static ContactEvent describe(ContactEvent::Phase phase, bool trigger, b2Contact& contact, bool bare);

    std::unordered_map<ColliderPair, Pair, ColliderPairHash> pairs_;
    /// The pairs in the order they began touching (the map's nodes stay put).
    std::vector<Pair*> ordered_;
    /// Contacts touching to Box2D whose shapes do not yet touch: no push and no event until they do.
    HeldContacts held_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> taken_;
};

}  // namespace eng::detail
