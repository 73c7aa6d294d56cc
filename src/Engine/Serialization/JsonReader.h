// One value of a document that is being read, and the way to it, so that every complaint names its field:
// "purses[2].colour: expected a text". Every accessor throws DataError when the value is of another kind.
#pragma once

#include "Engine/Serialization/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace Quorvane {

class AssetLibrary;
class Object;

/// What a document may refer to.
struct ReadContext {
    /// Set for authored data. That is read strictly: a member that no field takes is an error.
    AssetLibrary* assets = nullptr;
    /// Set inside an object template: the scene object or component that a reference names and `fits` accepts.
    std::function<Object*(std::string_view reference, bool (*fits)(Object&))> findObject;
};

class JsonReader {
public:
    /// The document and the context must outlive the reader and all that are made from it.
    explicit JsonReader(const Json& value, const ReadContext* context = nullptr) : _value(&value), _context(context) {}

    bool IsNull() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    /// Takes 25.0 too, but not 25.5.
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    std::uint64_t AsUnsigned(std::uint64_t max) const;
    /// Always finite.
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    /// Reads an array of exactly as many numbers.
    void AsFloats(std::span<float> values) const;
    const Json& Document() const { return *_value; }

    std::size_t Size() const;
    JsonReader Element(std::size_t index) const;
    std::vector<JsonReader> Elements() const;

    JsonReader Member(std::string_view name) const;
    std::optional<JsonReader> FindMember(std::string_view name) const;
    std::vector<std::pair<std::string_view, JsonReader>> Members() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs the action, and blames this value for any Error that it throws.
    void Blame(const std::function<void()>& action) const;

    const ReadContext* Context() const { return _context; }
    JsonReader WithContext(const ReadContext& context) const;

private:
    JsonReader Child(const Json& value, std::string path) const;
    JsonReader MemberReader(const Json& value, std::string_view name) const;
    void Expect(bool matches, std::string_view kind) const;

    const Json* _value;
    const ReadContext* _context;
    std::string _path;
};

} // namespace Quorvane
