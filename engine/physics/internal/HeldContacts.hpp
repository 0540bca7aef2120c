#pragma once
// Contacts that Box2D finds touching before their shapes do, held back until the shapes touch.
#include <vector>

class b2Contact;

namespace eng::detail {

/// Box2D finds a pair of polygons touching on their cores' face normals alone, so a capsule's
/// rounded end meets a corner early (see CapsuleShape::touches). Such a contact is held: disabled
/// in every step, so that nothing pushes, until the shapes touch; it begins then, or never.
class HeldContacts {
public:
    /// At a contact's begin: true when it touches indeed; else it is held from now on.
    bool begins(b2Contact& contact);
    /// Before a touching contact is solved: true when a held contact's shapes touch now (it is let
    /// go and begins); a contact still held is disabled for this step.
    bool released(b2Contact& contact);
    /// At a contact's end: true when it was held, and so never began.
    bool ends(b2Contact& contact);
    /// Forgets every held contact (the world is going).
    void clear() { held_.clear(); }

private:
    std::vector<b2Contact*> held_;
};

}  // namespace eng::detail
