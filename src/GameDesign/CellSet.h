#pragma once

#include "GameDesign/LevelFile.h"

#include <set>
#include <tuple>

namespace Quorvane::GameDesign {

struct RowByRow {
    bool operator()(Cell a, Cell b) const { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }
};

using CellSet = std::set<Cell, RowByRow>;

/// The cells that are not in the set but touch it, if only at a corner.
inline CellSet BorderOf(const CellSet& cells) {
    CellSet border;
    for (const Cell cell : cells) {
        for (int i = 0; i < 9; ++i) {
            if (const Cell near = cell + Cell(i % 3 - 1, i / 3 - 1); !cells.contains(near))
                border.insert(near);
        }
    }
    return border;
}

} // namespace Quorvane::GameDesign
