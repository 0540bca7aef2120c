#include "engine/core/SystemHooks.hpp"

namespace eng::detail {
namespace {
#if defined(__GNUC__) && !defined(__clang__)
// As for components: g++ turns a hook bound to the module into the function the virtual call would
// reach, and the constant &System::hook into the base's own, and the two differ exactly when the
// module's class overrides the hook.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
template <auto Hook, class... Args>
bool replaced(System& s) {
    using Target = void (*)(System*, Args...);
    return (Target)(s.*Hook) != (Target)(Hook);
}
#else
// Other compilers cannot be asked: every hook is called, which costs time and changes nothing else.
template <auto Hook, class... Args>
bool replaced(System&) {
    return true;
}
#endif
}  // namespace

bool overrides(System& system, SystemHook hook) {
    switch (hook) {
        case SystemHook::Input:
            return replaced<&System::onInput>(system);
        case SystemHook::BeforeFixedUpdate:
            return replaced<&System::beforeFixedUpdate>(system);
        case SystemHook::AfterFixedUpdate:
            return replaced<&System::afterFixedUpdate, float>(system);
        case SystemHook::PointerEvents:
            return replaced<&System::onPointerEvents>(system);
        case SystemHook::Tweens:
            return replaced<&System::onTweens>(system);
        case SystemHook::Animation:
            return replaced<&System::onAnimation>(system);
        case SystemHook::Layout:
            return replaced<&System::onLayout>(system);
        case SystemHook::Render:
            return replaced<&System::onRender>(system);
        case SystemHook::EndOfFrame:
            return replaced<&System::onEndOfFrame>(system);
        case SystemHook::Count:
            break;
    }
    return true;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace eng::detail
