/*
 * Turns an object into its type's full name and JSON text, and back by finding that name among the
 * registered types.
 */
#include "ApplicationContext/Common/SerializedInterface.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Serialization/TypeRegistry.h"

namespace Quorvane {

SerializedData SerializedData::Of(const Serializable& value) {
    // typeid on the reference yields the dynamic type, so the implementation is named rather than
    // Serializable.
    return {TypeRegistry::FullNameOf(typeid(value)), ToJsonText(value)};
}

std::shared_ptr<Serializable> SerializedData::Create(NameMatch match) const {
    for (const TypeInfo& type : Runtime::Current().Types().All()) {
        // The first type that matches wins, so registry order decides between names that differ
        // only in case.
        if (match == NameMatch::Exact ? type.fullName == typeName : SameIdentifier(type.fullName, typeName)) {
            std::shared_ptr<Serializable> value = type.create();
            PopulateFromJsonText(*value, json);
            return value;
        }
    }
    throw DataError("there is no type \"" + typeName + "\"");
}

} // namespace Quorvane
