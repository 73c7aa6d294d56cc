/*
 * Builds the scene objects of a level from its description and a theme's templates. BuildBoard
 * clones the level template, and one Builder fills the parents named by its LevelParent: floor and
 * walls, then gates, then purses. The cells of a gate or purse are first expressed relative to its
 * own first cell, so that equal shapes can share generated meshes. Those meshes are cached in the
 * Builder, for one board. The caller owns the finished tree.
 */
#include "GameDesign/BoardBuilder.h"

#include "Engine/Math/Geometry.h"
#include "Engine/Rendering/ClipVolume.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/ObjectTemplate.h"
#include "GameDesign/BoardMeshes.h"
#include "GameDesign/LevelParent.h"
#include "Systems/_Game/CoinSystem/Coin.h"
#include "Systems/_Game/CubeSystem/Cube.h"
#include "Systems/_Game/GateSystem/Gate.h"
#include "Systems/_Game/ShapeSystem/Shape.h"
#include "Systems/_Game/ShapeSystem/ShapeVisuals.h"

#include <fmt/format.h>

namespace Quorvane::GameDesign {

using namespace ShapeSystem;

namespace {

std::unique_ptr<SceneObject> CopyOf(const AssetRef<ObjectTemplate>& original) {
    return Handle(original.get())->Root().Clone();
}

void Shift(SceneObject& object, Vector3 offset) {
    object.SetLocalPosition(object.LocalPosition() + offset);
}

/// A copy of the template, as far from its authored place as `offset` says.
SceneObject& Add(SceneObject& parent, const AssetRef<ObjectTemplate>& original, Vector3 offset) {
    SceneObject& object = parent.AddChild(CopyOf(original));
    Shift(object, offset);
    return object;
}

// A template without the expected child stops the build with an error that names both.
SceneObject& Child(const SceneObject& parent, std::string_view path) {
    SceneObject* child = parent.FindChild(path);
    if (!child)
        throw DataError(fmt::format("the template \"{}\" has no \"{}\"", parent.Name(), path));
    return *child;
}

template <class T>
SceneObject& ObjectWith(const SceneObject& root) {
    return Handle(root.FindInChildren<T>())->Owner();
}

// Without a material the object keeps the one its template was authored with.
void Dress(SceneObject& object, AssetRef<Mesh> mesh, AssetRef<Material> material = nullptr) {
    object.Require<MeshFilter>().SetSharedMesh(std::move(mesh));
    if (material)
        object.Require<MeshRenderer>().SetSharedMaterial(std::move(material));
}

// Encloses the centres of the cells, not their outer edges; there must be at least one cell.
Bounds BoundsOf(std::span<const Cell> cells) {
    Bounds bounds{.center = WorldPositionOf(cells.front())};
    for (const Cell cell : cells)
        bounds.Encapsulate(WorldPositionOf(cell));
    return bounds;
}

/// As seen from the first of them, by somebody who looks that way.
std::vector<Cell> SeenFromFirst(std::vector<Cell> cells, Cell forward = {0, 1}) {
    // A copy, since the loop overwrites the first cell, which becomes (0, 0).
    const Cell origin = cells.front();
    for (Cell& cell : cells) {
        const Cell offset = cell - origin;
        // x counts to the viewer's right and y ahead. With forward (1, 0), an offset of (0, 1)
        // becomes (-1, 0), one to the left; with the default (0, 1) it stays as it is. `forward`
        // must be one step along an axis, or the shape would be scaled.
        cell = {offset.x * forward.y - offset.y * forward.x, offset.x * forward.x + offset.y * forward.y};
    }
    return cells;
}

/// The middle of the purse's edge that is furthest from the player, or of the first stretch of it.
Vector3 ClaspPosition(std::span<const Cell> cells) {
    // Negating y puts the greatest y first, and x then picks the leftmost. For (0, 0), (0, 1), (1,
    // 1) and (3, 1) this is (0, 1); the walk stops at the gap after (1, 1), so the clasp sits
    // midway between those two.
    const Cell first = *std::ranges::min_element(cells, {}, [](Cell cell) { return std::pair(-cell.y, cell.x); });
    Cell last = first;
    while (std::ranges::count(cells, last + Cell(1, 0)) > 0)
        ++last.x;
    return (WorldPositionOf(first) + WorldPositionOf(last)) / 2.0f;
}

// Holds the theme by reference, so the theme must outlive it. Adding gates and purses may extend
// the mesh caches; adding the floor does not.
class Builder {
public:
    explicit Builder(const BoardTheme& theme) : _theme(theme) {}

    void AddFloor(const LevelParent& board, const LevelFile& level) const {
        for (const Cell cell : level.floor)
            Add(*board.slotParent, _theme.slot, WorldPositionOf(cell));
        for (const Cell cell : level.Walls())
            Add(*board.wallParent, _theme.wall, WorldPositionOf(cell));
        Dress(Child(board.Owner(), "Frame"), BoardMeshes::Frame(level));
        Dress(Child(board.Owner(), "Base"), BoardMeshes::Base(level));
    }

    void AddGate(SceneObject& parent, const LevelFile::Gate& description) {
        SceneObject& gate = Add(parent, _theme.gate, WorldPositionOf(description.cells.front()));
        // The count already includes this gate, so numbering starts at 0 under a parent that was
        // empty.
        gate.SetName(fmt::format("Gate {}", parent.Children().size() - 1));
        // Turns the gate's local cells back to where the level has them, undoing SeenFromFirst:
        // for direction (1, 0) the local cell (-1, 0) lies at offset (0, 1) on the board again.
        // Directions and offsets go through WorldPositionOf too, which relies on cell (0, 0) being
        // at the origin.
        gate.SetLocalRotation(LookRotation(WorldPositionOf(description.direction)));
        const auto& colour = gate.Require<Gate>().colorData = _theme.ColourNamed(description.colour).data;

        const std::vector<Cell> cells = SeenFromFirst(description.cells, description.direction);
        Dress(ObjectWith<GateMesh>(gate), GateMeshFor(cells), colour->gateMaterial);
        for (const Cell cell : cells) {
            Add(gate, _theme.gateCell, WorldPositionOf(cell));
            Add(ObjectWith<GateModel>(gate), _theme.gateArrow, WorldPositionOf(cell));
        }

        // The volume is authored for one cell, and is stretched to the gate's width.
        const Bounds span = BoundsOf(cells);
        Shift(ObjectWith<GateParticle>(gate), span.center);
        Shift(ObjectWith<ClipVolume>(gate), span.center);
        // The span runs between cell centres, so 1 is added for the half cells at both ends: with
        // centres one unit apart, three cells give 2 + 1 = 3.
        ObjectWith<ClipVolume>(gate).SetLocalScale({span.Size().x + 1, 1, 1});
    }

    void AddPurse(SceneObject& parent, const LevelFile::Purse& description) {
        SceneObject& purse = Add(parent, _theme.purse, WorldPositionOf(description.cells.front()));
        purse.SetName(fmt::format("Purse {}", parent.Children().size() - 1));
        const auto& colour = purse.Require<Shape>().colorData = _theme.ColourNamed(description.colour).data;

        // Purses are moved but never rotated, so the same outline turned on the board counts as
        // another shape.
        const std::vector<Cell> cells = SeenFromFirst(description.cells);
        // Points into the cache, and holds only until another shape is added to it.
        const PurseMeshes& meshes = MeshesFor(cells);
        Dress(ObjectWith<ShapeMesh>(purse), meshes.body, colour->shapeMaterial);
        Dress(ObjectWith<Lid>(purse), meshes.lid, colour->shapeMaterial);
        Dress(ObjectWith<FakeAO>(purse), meshes.shade);
        // The lid's mesh was built with this same centre, so the two must change together.
        Shift(*ObjectWith<Lid>(purse).Parent(), BoundsOf(cells).center);
        Shift(Child(ObjectWith<ShapeMesh>(purse), "Clasp"), ClaspPosition(cells));

        const BoardTheme::Seating& seating = _theme.SeatingFor(description.SeatsPerCell());
        SceneObject& seats = Child(ObjectWith<ShapeCore::Visual>(purse), "Seats");
        // Coins are taken in order, cell by cell and place by place within a cell. The list must
        // hold one for each seat: three cells with four places read twelve.
        auto coin = description.coins.begin();
        for (const Cell cell : cells) {
            Add(ObjectWith<CubeHandler>(purse), _theme.cube, WorldPositionOf(cell));
            for (const Vector2 place : seating.places)
                AddSeat(seats, WorldPositionOf(cell) + Vector3(place.x, 0, place.y), seating.coinScale, *coin++);
        }
    }

private:
    struct PurseMeshes {
        std::vector<Cell> cells;
        AssetRef<Mesh> body, lid, shade;
    };

    struct GateShape {
        std::vector<Cell> cells;
        AssetRef<Mesh> mesh;
    };

    void AddSeat(SceneObject& parent, Vector3 position, float coinScale, const std::string& coinColour) const {
        SceneObject& seat = Add(parent, _theme.seat, position);
        seat.SetName(fmt::format("Seat {}", parent.Children().size() - 1));
        // The slot and the coin get the same scale, which comes from the seating and so from how
        // many seats share a cell.
        seat.Require<CoinSlot>().coinScale = coinScale;

        const BoardTheme::Colour& colour = _theme.ColourNamed(coinColour);
        SceneObject& coin = ObjectWith<Coin>(seat);
        coin.Require<Coin>().colorData = colour.data;
        coin.SetLocalScale(Vector3(coinScale));
        Dress(coin, colour.coinMesh, colour.data->coinMaterial);
    }

    /// Purses of one shape share their meshes, and so are drawn together.
    const PurseMeshes& MeshesFor(const std::vector<Cell>& cells) {
        // Cells are compared in order, so one outline listed in a different order gets its own
        // entry.
        const auto found = std::ranges::find(_purseMeshes, cells, &PurseMeshes::cells);
        if (found != _purseMeshes.end())
            return *found;
        return _purseMeshes.emplace_back(PurseMeshes{cells, BoardMeshes::Purse(cells),
                                                     BoardMeshes::Lid(cells, BoundsOf(cells).center),
                                                     BoardMeshes::Shade(cells)});
    }

    /// So do gates, and so each shape of gate costs one draw, and one more for its shadow.
    const AssetRef<Mesh>& GateMeshFor(const std::vector<Cell>& cells) {
        const auto found = std::ranges::find(_gateMeshes, cells, &GateShape::cells);
        if (found != _gateMeshes.end())
            return found->mesh;
        // The reference lasts until the next new shape; AddGate copies it into Dress at once.
        return _gateMeshes.emplace_back(GateShape{cells, BoardMeshes::Gate(cells)}).mesh;
    }

    const BoardTheme& _theme;
    std::vector<PurseMeshes> _purseMeshes;
    std::vector<GateShape> _gateMeshes;
};

} // namespace

std::unique_ptr<SceneObject> BuildBoard(const LevelFile& level, const BoardTheme& theme) {
    // Owns the tree while it is being built, so an error thrown on the way destroys the unfinished
    // board.
    std::unique_ptr<SceneObject> root = CopyOf(theme.level);
    const auto& board = root->Require<LevelParent>();
    Builder builder(theme);
    builder.AddFloor(board, level);
    for (const LevelFile::Gate& gate : level.gates)
        builder.AddGate(*board.gateParent, gate);
    for (const LevelFile::Purse& purse : level.purses)
        builder.AddPurse(*board.shapeParent, purse);
    return root;
}

} // namespace Quorvane::GameDesign
