// The JSON forms of optionals, lists and maps. Reading replaces what a list or map held; null empties it.
#pragma once

#include "Engine/Serialization/Codec.h"

#include <map>
#include <optional>
#include <vector>

namespace Quorvane {

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const JsonReader& reader) {
        if (reader.IsNull())
            value.reset();
        else
            Codec<T>::Read(value ? *value : value.emplace(), reader);
    }

    static void Write(const std::optional<T>& value, JsonWriter& writer) {
        if (value)
            Codec<T>::Write(*value, writer);
        else
            writer.Null();
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Counterparts& counterparts) {
        if (from)
            CopyValue(to.emplace(), *from, counterparts);
        else
            to.reset();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const JsonReader& reader) {
        // Elements are read into a separate list and moved over at the end, so a bad element
        // throws and leaves `value` as it was. The parentheses matter: they ask for that many
        // default elements.
        std::vector<T> elements(reader.IsNull() ? 0 : reader.Size());
        for (std::size_t i = 0; i < elements.size(); ++i)
            Codec<T>::Read(elements[i], reader.Element(i));
        value = std::move(elements);
    }

    static void Write(const std::vector<T>& value, JsonWriter& writer) {
        writer.BeginArray();
        for (const T& element : value)
            Codec<T>::Write(element, writer);
        writer.EndArray();
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Counterparts& counterparts) {
        std::vector<T> elements(from.size());
        // CopyValue rather than plain assignment, so that element types with a Copy of their own
        // get to use `counterparts`.
        for (std::size_t i = 0; i < from.size(); ++i)
            CopyValue(elements[i], from[i], counterparts);
        to = std::move(elements);
    }
};

/// Named values in the order of the document; in JSON, an object.
template <class T>
using NamedList = std::vector<std::pair<std::string, T>>;

namespace Detail {

// Shared by sorted maps and NamedList. Both have pairs as elements and an insert that takes a
// position, which is all that Append relies on. Read and Copy fill a local container first, so a
// throw midway leaves the target untouched.
template <class Map, class T>
struct MapCodec {
    static void Read(Map& value, const JsonReader& reader) {
        Map entries;
        if (!reader.IsNull()) {
            for (const auto& [name, member] : reader.Members())
                Codec<T>::Read(Append(entries, name), member);
        }
        value = std::move(entries);
    }

    static void Write(const Map& value, JsonWriter& writer) {
        writer.BeginObject();
        for (const auto& [name, entry] : value) {
            writer.Key(name);
            Codec<T>::Write(entry, writer);
        }
        writer.EndObject();
    }

    static void Copy(Map& to, const Map& from, const Counterparts& counterparts) {
        Map entries;
        for (const auto& [name, entry] : from)
            CopyValue(Append(entries, name), entry, counterparts);
        to = std::move(entries);
    }

private:
    // Returns the value to fill in. In a NamedList the next Append may move the elements, so the
    // reference must be used up before then. A map ignores a second key that its Order holds equal
    // and returns the first entry: if "Red" and "red" are equal, both are read into the entry
    // named "Red".
    static T& Append(Map& entries, std::string_view name) {
        return entries.insert(entries.end(), typename Map::value_type(name, T()))->second;
    }
};

} // namespace Detail

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> : Detail::MapCodec<std::map<std::string, T, Order>, T> {};

// More specialized than the codec for std::vector, so a list of named pairs becomes an object and
// not an array.
template <class T>
struct Codec<NamedList<T>> : Detail::MapCodec<NamedList<T>, T> {};

} // namespace Quorvane
