#pragma once
// Layout groups place the active children of their node: in a column, a row or a grid, inside the
// padding, with the children's block aligned as asked. They run after the late updates, so that the
// frame is drawn with what this frame's code added, and cost nothing while hidden. A child's pivot
// and size are kept (a grid gives every child the cell size); its anchors go to the top left.
#include <boost/describe.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace engine {

class Node;

// Canvas pixels inside the node's edges. Written like a stretch: "all", "sideways upright" or
// "left bottom right top".
struct Padding {
    double left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

template <>
struct FieldParser<Padding> {
    static std::optional<Padding> Parse(std::string_view text);
};

BOOST_DEFINE_ENUM_CLASS(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight)

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // The size that holds the children as they are laid out (a size fitter reads it).
    virtual Vec2 PreferredSize() const = 0;
    // Lays out this node, and the layouts below it, now rather than at the end of the frame.
    void Rebuild();

    BOOST_DESCRIBE_CLASS(LayoutGroup, (), (padding, childAlignment), (), ())

protected:
    friend class LayoutSystem;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Arrange() = 0;

    // The children that take part: active, with a rectangle.
    std::vector<Node*> LaidOutChildren() const;
    Vec2 InnerSize() const;
    // The fraction of the free room that goes before the children, across and down.
    double AlignX() const;
    double AlignY() const;
    // Puts a child's rectangle with its top-left corner `topLeft` (x right, y down) from the node's
    // top-left corner.
    static void Place(Node& child, Vec2 topLeft, Vec2 size);
};

// A column or a row of children, `spacing` apart.
class LinearLayout : public LayoutGroup {
public:
    double spacing = 0;
    // Children take the whole width of a column, or height of a row, inside the padding.
    bool expandChildren = false;

    Vec2 PreferredSize() const override;

    BOOST_DESCRIBE_CLASS(LinearLayout, (LayoutGroup), (spacing, expandChildren), (), ())

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}
    void Arrange() override;

private:
    Vec2 ChildSize(const Node& child) const;
    int axis_;  // 1: a column, top to bottom; 0: a row, left to right
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
    BOOST_DESCRIBE_CLASS(VerticalLayout, (LinearLayout), (), (), ())
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
    BOOST_DESCRIBE_CLASS(HorizontalLayout, (LinearLayout), (), (), ())
};

BOOST_DEFINE_ENUM_CLASS(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
BOOST_DEFINE_ENUM_CLASS(Axis, Horizontal, Vertical)
BOOST_DEFINE_ENUM_CLASS(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

// Cells of one size in rows (startAxis Horizontal) or columns, from a corner. Flexible fits as many
// columns (or rows) as the node's width (or height) holds.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    Vec2 PreferredSize() const override;
    // Columns and rows for that many children.
    std::pair<int, int> Shape(int children) const;

    BOOST_DESCRIBE_CLASS(GridLayout, (LayoutGroup),
                         (cellSize, spacing, startCorner, startAxis, constraint, constraintCount), (), ())

protected:
    void Arrange() override;

private:
    Vec2 BlockSize(int columns, int rows) const;
};

}  // namespace engine
