#pragma once
// One cell of the slot machine: the column it belongs to, the row it rests in or moves to, and its
// symbol, which a decision can fix so that the reels' shuffling leaves it alone.
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Graphic;
struct Sprite;
}  // namespace engine

namespace Lumo {

class SlotMachineTarget : public engine::Component {
public:
    int X = 0;
    int Y = 0;

    // Takes its place in the grid and finds the sprite it shows: a world sprite or a page image, its
    // own or else the first below it. The position is not kept.
    void Init(int x, int y, engine::Vec2 position);
    // Fixes the cell and shows the sprite.
    void SetImg(const engine::Sprite* sprite);
    // Shows the sprite unless the cell is fixed.
    void RefreshImg(const engine::Sprite* sprite);
    void SetIsRefreshImg(bool value) { _isRefreshImg = value; }
    bool IsFixed() const { return _isRefreshImg; }
    const engine::Sprite* Shown() const;

    BOOST_DESCRIBE_CLASS(SlotMachineTarget, (), (), (), ())

private:
    bool _isRefreshImg = false;
    engine::Ref<engine::Graphic> _img;
};

// A slot of the grid: its index and its resting local position.
struct Point {
    int X = 0;
    int Y = 0;
    engine::Vec2 Pos{0, 0};
};

}  // namespace Lumo
