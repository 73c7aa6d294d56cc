#pragma once

#include "Engine/Assets/Asset.h"

namespace Quorvane {

class IUnique {
public:
    virtual ~IUnique() = default;
    virtual const std::string& UniqueId() const = 0;
};

/// An asset with an id that stays when its file is renamed.
class BaseData : public Asset, public IUnique {
public:
    const std::string& UniqueId() const override { return _uniqueId; }
    void SetUniqueId(std::string id) { _uniqueId = std::move(id); }

    void Describe(Fields& fields) override;

private:
    std::string _uniqueId;
};

} // namespace Quorvane
