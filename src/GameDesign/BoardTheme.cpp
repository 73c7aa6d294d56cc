/*
 * Looks up the colours and seatings of the theme for the code that reads and builds levels. The
 * lookups scan their lists in order and return references into the theme, which are good only
 * while it lives and its lists are unchanged.
 */
#include "GameDesign/BoardTheme.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/ObjectTemplate.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane::GameDesign {

void BoardTheme::Colour::Describe(Fields& fields) {
    fields.Add("data", data).Add("coinMesh", coinMesh);
}

void BoardTheme::Seating::Describe(Fields& fields) {
    fields.Add("places", places).Add("coinScale", coinScale);
}

std::vector<std::string> BoardTheme::ColourNames() const {
    std::vector<std::string> names;
    for (const auto& [name, colour] : colours)
        names.push_back(name);
    return names;
}

const BoardTheme::Colour& BoardTheme::ColourNamed(std::string_view name) const {
    for (const auto& [known, colour] : colours) {
        // An entry without data is passed over, so a caller can use the data of what it gets
        // without a check.
        if (known == name && colour.data)
            return colour;
    }
    throw DataError(Path() + ": colours: there is no " + std::string(name));
}

const BoardTheme::Seating& BoardTheme::SeatingFor(std::size_t seats) const {
    for (const Seating& seating : seatings) {
        // The match is exact: with seatings for 1, 2 and 4 places, asking for 3 throws.
        if (seating.places.size() == seats)
            return seating;
    }
    throw DataError(Path() + ": seatings: there is none for " + std::to_string(seats));
}

void BoardTheme::Describe(Fields& fields) {
    fields.Add("colours", colours).Add("seatings", seatings).Add("level", level).Add("slot", slot).Add("wall", wall);
    fields.Add("gate", gate).Add("gateCell", gateCell).Add("gateArrow", gateArrow);
    fields.Add("purse", purse).Add("cube", cube).Add("seat", seat);
}

} // namespace Quorvane::GameDesign
