// How a type is read from and written to JSON. A type with a form of its own specializes Codec:
//
//   static void Read(T& value, const JsonReader& reader);
//   static void Write(const T& value, JsonWriter& writer);
//   static void Copy(T& to, const T& from, const Counterparts& counterparts);   if assignment will not do
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/JsonReader.h"
#include "Engine/Serialization/JsonWriter.h"

namespace Quorvane {

template <class T>
struct Codec {
    static_assert(Described<T>, "This type needs a Describe(Fields&) member or a Codec.");

    static void Read(T& value, const JsonReader& reader) { Fields::Of(value).Read(reader); }
    static void Write(const T& value, JsonWriter& writer) { Fields::Of(value).Write(writer); }

    static void Copy(T& to, const T& from, const Counterparts& counterparts) {
        Fields::Of(to).CopyFrom(Fields::Of(from), counterparts);
    }
};

template <class T>
void CopyValue(T& to, const T& from, const Counterparts& counterparts) {
    if constexpr (requires { Codec<T>::Copy(to, from, counterparts); })
        Codec<T>::Copy(to, from, counterparts);
    else
        to = from;
}

template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType Type{
        TypeName<T>(),
        [](void* value, const JsonReader& reader) { Codec<T>::Read(*static_cast<T*>(value), reader); },
        [](const void* value, JsonWriter& writer) { Codec<T>::Write(*static_cast<const T*>(value), writer); },
        [](void* to, const void* from, const Counterparts& counterparts) {
            CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), counterparts);
        },
        []([[maybe_unused]] void* value, [[maybe_unused]] Fields& fields) {
            if constexpr (Described<T>) {
                static_cast<T*>(value)->Describe(fields);
            } else if constexpr (requires(T& holder) { holder->Describe(fields); }) {
                if (T& holder = *static_cast<T*>(value))
                    holder->Describe(fields);
            }
        },
    };
    return Type;
}

} // namespace Quorvane
