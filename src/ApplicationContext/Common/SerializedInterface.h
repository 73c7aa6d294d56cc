// Fields that hold some implementation of an interface. Each value is stored with the name of its type, which must
// be in the type registry.
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

/// Marks such a field for tools that offer a choice of implementations. It does nothing in the game.
struct SelectableImplAttribute {};

struct SerializedData {
    enum class NameMatch { Exact, IgnoringCase };

    static SerializedData Of(const Serializable& value);

    /// Throws DataError when there is no such type, or the text does not fit it.
    std::shared_ptr<Serializable> Create(NameMatch match) const;

    template <class T>
    std::shared_ptr<T> CreateAs(NameMatch match) const {
        std::shared_ptr<T> value = std::dynamic_pointer_cast<T>(Create(match));
        if (!value)
            throw DataError(typeName + " is no " + std::string(TypeName<T>()));
        return value;
    }

    void Describe(Fields& fields) { fields.Add("typeName", typeName).Add("json", json); }

    std::string typeName; ///< The full name.
    std::string json;
};

/// It may be empty.
template <class T>
class SerializedInterface {
public:
    explicit SerializedInterface(std::shared_ptr<T> value = nullptr) : _value(std::move(value)) {}

    const std::shared_ptr<T>& Value() const { return _value; }
    bool Equals(const SerializedInterface& other) const { return _value == other._value; }

    void OnBeforeSerialize() {
        _serializedData =
            _value ? std::optional(SerializedData::Of(dynamic_cast<Serializable&>(*_value))) : std::nullopt;
    }

    void OnAfterDeserialize() {
        _value =
            _serializedData ? _serializedData->template CreateAs<T>(SerializedData::NameMatch::IgnoringCase) : nullptr;
    }

    void Describe(Fields& fields) { fields.Add("serializedData", _serializedData); }

private:
    std::optional<SerializedData> _serializedData;
    std::shared_ptr<T> _value;
};

/// Null values are not stored.
template <class T>
class SerializedInterfaceList {
public:
    explicit SerializedInterfaceList(std::vector<std::shared_ptr<T>> values = {}) : _values(std::move(values)) {}

    std::size_t Count() const { return _values.size(); }
    const std::shared_ptr<T>& operator[](std::size_t index) const { return _values.at(index); }
    std::vector<std::shared_ptr<T>> ToList() const { return _values; }

    void OnBeforeSerialize() {
        _serializedData.clear();
        for (const std::shared_ptr<T>& value : _values) {
            if (value)
                _serializedData.push_back(SerializedData::Of(dynamic_cast<Serializable&>(*value)));
        }
    }

    void OnAfterDeserialize() {
        _values.clear();
        for (const SerializedData& data : _serializedData)
            _values.push_back(data.CreateAs<T>(SerializedData::NameMatch::Exact));
    }

    void Describe(Fields& fields) { fields.Add("serializedData", _serializedData); }

private:
    std::vector<SerializedData> _serializedData;
    std::vector<std::shared_ptr<T>> _values;
};

template <class Holder>
    requires requires(Holder holder) {
        holder.OnBeforeSerialize();
        holder.OnAfterDeserialize();
    }
struct Codec<Holder> {
    static void Read(Holder& holder, const JsonReader& reader) {
        Fields::Of(holder).Read(reader);
        reader.Blame([&] { holder.OnAfterDeserialize(); });
    }

    static void Write(Holder holder, JsonWriter& writer) {
        holder.OnBeforeSerialize();
        Fields::Of(holder).Write(writer);
    }

    /// The copy gets values of its own.
    static void Copy(Holder& to, const Holder& from, const Counterparts&) {
        to = from;
        to.OnBeforeSerialize();
        to.OnAfterDeserialize();
    }
};

} // namespace Quorvane
