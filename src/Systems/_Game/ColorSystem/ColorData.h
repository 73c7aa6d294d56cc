#pragma once

#include "ApplicationContext/Common/BaseData.h"
#include "Engine/Math/Color.h"

namespace Quorvane {

class Material;

namespace ShapeSystem {

/// One of the game's colours. Purses, coins and gates match when they refer to the same asset.
class ColorData final : public BaseData {
public:
    Color color;
    AssetRef<Material> shapeMaterial;
    AssetRef<Material> coinMaterial;
    AssetRef<Material> gateMaterial;

    void Describe(Fields& fields) override;
};

class ColorServiceSettings final : public Asset {
public:
    std::vector<AssetRef<ColorData>> colorDataList;

    void Describe(Fields& fields) override;
};

} // namespace ShapeSystem

} // namespace Quorvane
