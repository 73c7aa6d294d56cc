// Authored records that are asked for by an id, in any letter case. Most systems name their list in a line:
//
//   class ParticleServiceSettings final : public SettingsList<ParticleData> {};
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Culture.h"

namespace Quorvane {

/// The first record whose `key` is the id. Throws DataError with the text `notFound` when there is none.
template <class Record>
const Record& RecordById(const std::vector<Record>& records, std::string Record::* key, std::string_view id,
                         const char* notFound = "DATA NOT FOUND") {
    const Culture culture = Culture::Current();
    for (const Record& record : records) {
        if (culture.EqualsIgnoringCase(record.*key, id))
            return record;
    }
    throw DataError(notFound);
}

template <class Record, std::string Record::* Key = &Record::id>
class SettingsList : public Asset {
public:
    std::vector<Record> allData;

    const Record& GetData(std::string_view id) const { return RecordById(allData, Key, id); }

    void Describe(Fields& fields) override { fields.Add("allData", allData); }
};

} // namespace Quorvane
