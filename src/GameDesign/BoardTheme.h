#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Serialization/ContainerCodecs.h"
#include "Systems/_Game/ColorSystem/ColorData.h"

namespace Quorvane {

class Mesh;
class ObjectTemplate;

namespace GameDesign {

/// The parts that every board is put together from. What depends on a level's shapes is in BoardMeshes.h.
class BoardTheme final : public Asset {
public:
    struct Colour {
        AssetRef<ShapeSystem::ColorData> data;
        /// Each colour has its own emboss, so that coins can be told apart without seeing colour.
        AssetRef<Mesh> coinMesh;

        void Describe(Fields& fields);
    };

    /// The seats of one cell.
    struct Seating {
        std::vector<Vector2> places; ///< From the cell's centre.
        float coinScale = 1;

        void Describe(Fields& fields);
    };

    NamedList<Colour> colours;
    std::vector<Seating> seatings;
    AssetRef<ObjectTemplate> level, slot, wall, gate, gateCell, gateArrow, purse, cube, seat;

    std::vector<std::string> ColourNames() const;
    /// Both throw DataError when there is none.
    const Colour& ColourNamed(std::string_view name) const;
    const Seating& SeatingFor(std::size_t seats) const;

    void Describe(Fields& fields) override;
};

} // namespace GameDesign

} // namespace Quorvane
