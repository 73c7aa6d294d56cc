// An event that data can listen to as well as code. As a field it is a list of calls, made before the listeners
// run: [{"target": "WonPanel", "action": "CloseNextButton"}]. The action is one that a component on the target
// offers with Fields::AddAction.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"
#include "Engine/Serialization/ContainerCodecs.h"

namespace Quorvane {

class SceneObject;

struct AuthoredCall {
    Handle<SceneObject> target;
    std::string action;

    void Describe(Fields& fields);
    /// Does nothing when the target is gone. Throws InvalidOperationError when it has no such action.
    void Make() const;
};

template <class... Args>
class AuthoredEvent : public Event<Args...> {
public:
    void Raise(Args... args) {
        for (const AuthoredCall& call : calls)
            call.Make();
        Event<Args...>::Raise(args...);
    }

    std::vector<AuthoredCall> calls;
};

template <class... Args>
struct Codec<AuthoredEvent<Args...>> {
    using Value = AuthoredEvent<Args...>;
    using Calls = Codec<std::vector<AuthoredCall>>;

    static void Read(Value& value, const JsonReader& reader) { Calls::Read(value.calls, reader); }
    static void Write(const Value& value, JsonWriter& writer) { Calls::Write(value.calls, writer); }
    static void Copy(Value& to, const Value& from, const Counterparts& counterparts) {
        Calls::Copy(to.calls, from.calls, counterparts);
    }
};

} // namespace Quorvane
