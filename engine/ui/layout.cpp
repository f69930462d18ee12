/*
 * Computes where the children of a column, row or grid go and writes it into their rectangles.
 * Enabled groups are registered with the LayoutSystem, and Arrange does the work: it gathers the
 * children that take part, measures their block, spreads the free room by the alignment and places
 * each child. PreferredSize measures the same children by the same rules, so a node given that
 * size has no free room left, save where a grid's shape depends on the node's own size.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/layout_system.h"

ENGINE_COMPONENT(engine::VerticalLayout);
ENGINE_COMPONENT(engine::HorizontalLayout);
ENGINE_COMPONENT(engine::GridLayout);

namespace engine {

std::optional<Padding> FieldParser<Padding>::Parse(std::string_view text) {
    std::vector<double> numbers;
    std::string_view rest = text;
    while (true) {
        std::size_t start = rest.find_first_not_of(" ,\t");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        // The last number has no separator after it, and min turns the resulting npos into the
        // rest's length.
        std::size_t end = std::min(rest.find_first_of(" ,\t"), rest.size());
        std::optional<double> number = detail::ParseReal(rest.substr(0, end));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        rest.remove_prefix(end);
    }
    switch (numbers.size()) {
        case 1: return Padding{numbers[0], numbers[0], numbers[0], numbers[0]};
        // "10 20" gives 10 left and right, 20 at the bottom and top. No numbers, three, or more
        // than four fail the parse.
        case 2: return Padding{numbers[0], numbers[1], numbers[0], numbers[1]};
        case 4: return Padding{numbers[0], numbers[1], numbers[2], numbers[3]};
        default: return std::nullopt;
    }
}

void LayoutGroup::Rebuild() {
    LayoutSystem::Rebuild(GetNode());
}

void LayoutGroup::OnEnable() {
    GetWorld().Single<LayoutSystem>().Add(*this);
}

void LayoutGroup::OnDisable() {
    GetWorld().Single<LayoutSystem>().Remove(*this);
}

std::vector<Node*> LayoutGroup::LaidOutChildren() const {
    std::vector<Node*> children;
    for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        // A child being destroyed is left out already, so the others close the gap without waiting
        // for it to go.
        if (child.ActiveSelf() && child.Rect() && !child.IsDestroying()) children.push_back(&child);
    }
    return children;
}

Vec2 LayoutGroup::InnerSize() const {
    const RectTransform* rect = GetNode().Rect();
    Vec2 size = rect ? rect->Size() : Vec2(0, 0);
    return size - Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

double LayoutGroup::AlignX() const {
    // Relies on the order of Alignment, three to a row: MiddleRight is 5, so 5 % 3 gives 1.0
    // across and 5 / 3 gives 0.5 down.
    return 0.5 * (static_cast<int>(childAlignment) % 3);
}

double LayoutGroup::AlignY() const {
    return 0.5 * (static_cast<int>(childAlignment) / 3);
}

void LayoutGroup::Place(Node& child, Vec2 topLeft, Vec2 size) {
    RectTransform& rect = *child.Rect();
    const Vec2 corner(0, 1);
    if (rect.AnchorMin() != corner || rect.AnchorMax() != corner) rect.SetAnchors(corner, corner);
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    Vec2 pivot = rect.Pivot();
    // The anchored position is that of the pivot, with y upwards. A corner at (10, 20), a size of
    // (100, 40) and a centred pivot give (60, -40).
    Vec2 position(topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y));
    if (rect.AnchoredPosition() != position) rect.SetAnchoredPosition(position);
}

Vec2 LinearLayout::ChildSize(const Node& child) const {
    Vec2 size = child.Rect()->Size();
    // 1 - axis_ is the direction across the line: the width in a column, the height in a row.
    if (expandChildren) size[1 - axis_] = InnerSize()[1 - axis_];
    return size;
}

Vec2 LinearLayout::PreferredSize() const {
    std::vector<Node*> children = LaidOutChildren();
    Vec2 size(0, 0);
    for (const Node* child : children) {
        Vec2 each = ChildSize(*child);
        size[axis_] += each[axis_];
        size[1 - axis_] = std::max(size[1 - axis_], each[1 - axis_]);
    }
    // The check also keeps the unsigned size() - 1 from wrapping round at zero children.
    if (!children.empty()) size[axis_] += spacing * double(children.size() - 1);
    return size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayout::Arrange() {
    std::vector<Node*> children = LaidOutChildren();
    Vec2 inner = InnerSize();
    std::vector<Vec2> sizes;
    double length = children.empty() ? 0 : spacing * double(children.size() - 1);
    for (const Node* child : children) {
        sizes.push_back(ChildSize(*child));
        length += sizes.back()[axis_];
    }
    // x runs right and y runs down from the top-left corner.
    Vec2 align(AlignX(), AlignY());
    Vec2 start(padding.left, padding.top);
    // With 400 inside, a length of 320 and middle alignment, the line starts 40 past the padding.
    // A line longer than the room gives a negative offset, so it overhangs both ends when centred
    // and the far end when aligned to the start.
    double along = start[axis_] + (inner[axis_] - length) * align[axis_];
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 at;
        at[axis_] = along;
        at[1 - axis_] = start[1 - axis_] + (inner[1 - axis_] - sizes[i][1 - axis_]) * align[1 - axis_];
        Place(*children[i], at, sizes[i]);
        along += sizes[i][axis_] + spacing;
    }
}

std::pair<int, int> GridLayout::Shape(int children) const {
    int columns = 1, rows = 1;
    auto fits = [](double room, double cell, double gap) {
        // The last cell needs no gap after it, so one gap is added to the room: 320 with cells of
        // 100 and gaps of 10 is 330 / 110, three cells. The 0.001 keeps a rounding error from
        // losing a cell that just fits.
        return std::max(1, int(std::floor((room + gap + 0.001) / (cell + gap))));
    };
    // Rounds up, so 7 children at 3 per line need 3 lines.
    auto over = [](int count, int per) { return std::max(1, (count + per - 1) / per); };
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = over(children, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = over(children, rows);
    } else if (startAxis == Axis::Horizontal) {
        columns = fits(InnerSize().x, cellSize.x, spacing.x);
        rows = over(children, columns);
    } else {
        rows = fits(InnerSize().y, cellSize.y, spacing.y);
        columns = over(children, rows);
    }
    return {columns, rows};
}

Vec2 GridLayout::BlockSize(int columns, int rows) const {
    return {columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

Vec2 GridLayout::PreferredSize() const {
    int count = int(LaidOutChildren().size());
    auto [columns, rows] = Shape(count);
    // Shape returns at least one column and row, so an empty grid has to be caught here to measure
    // as its padding alone.
    Vec2 block = count == 0 ? Vec2(0, 0) : BlockSize(columns, rows);
    return block + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayout::Arrange() {
    std::vector<Node*> children = LaidOutChildren();
    int count = int(children.size());
    if (count == 0) return;
    auto [columns, rows] = Shape(count);
    // A single short line is aligned by what it holds, not by its full length.
    int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, count) : columns;
    int usedRows = startAxis == Axis::Vertical ? std::min(rows, count) : rows;
    Vec2 block = BlockSize(usedColumns, usedRows);
    Vec2 inner = InnerSize();
    Vec2 start(padding.left + (inner.x - block.x) * AlignX(), padding.top + (inner.y - block.y) * AlignY());
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrored within the used columns, so two children in a three-column row take columns 1
        // and 0, not 2 and 1.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        Vec2 at = start + Vec2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
        Place(*children[i], at, cellSize);
    }
}

}  // namespace engine
