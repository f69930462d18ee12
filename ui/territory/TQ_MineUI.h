#pragma once
// The territory's dig grid: 48 cells in eight rows of six, the tool choice with the tools' counts,
// the hoe count against its limit and its recharge countdown, the depth, and the markers that follow
// a press on the grid. The mine controller (TQ_MineCtr) draws the cells and digs; this page only
// lays them out, counts the tools and slides the grid up a row.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Image;
class Node;
class ParticleEffect;
class Text;
}  // namespace engine

class TQ_MineUI : public Lumo::ViewPage {
public:
    // The grid's slide when a row comes up: one row's height, in canvas pixels.
    static constexpr double kRowRise = 127;
    static constexpr double kRowSeconds = 0.3;
    // The two gears turn against each other while the grid slides.
    static constexpr double kGearTurn = 80;  // degrees

    engine::Ref<engine::ParticleEffect> SurfaceExplosionDirtGrass;
    engine::Ref<engine::Image> OnClick;
    // One selection frame per tool, in MineType order.
    std::vector<engine::Ref<engine::Node>> Selects;
    engine::Ref<engine::Text> hoeCount, hoeTime, oreCount;
    std::vector<engine::Ref<engine::Node>> Gears;
    engine::Ref<engine::Text> drillText, hoeText, bombText;
    engine::Ref<engine::Button> drillBtn, hoeBtn, bombBtn;
    engine::Ref<engine::Text> Deep;
    // The small-room picture that the controller copies into room cells.
    engine::Ref<engine::Node> SmallRoom;
    // The 48 cell images, row by row from the top left.
    std::vector<engine::Ref<engine::Image>> GridMine;
    // The markers of the hoe, the drill and the bomb: green where the tool would dig, red where not.
    engine::Ref<engine::Node> Red, Green, Red2, Green2, Red3, Green3;

    // Per cell, built from GridMine: the ore icon (the cell's first child) and its fog (the second).
    std::vector<engine::Ref<engine::Image>> MineIcon;
    std::vector<engine::Ref<engine::Node>> MineMask;

    void RefreshHoeText();
    void RefreshDrillText();
    void RefreshBombText();
    // Shows the selection frame of the chosen tool only.
    void SetSelects();
    // Slides the grid up a row and turns the gears; at the end runs `action`, then puts the grid
    // back where it rests.
    void MoveUp(std::function<void()> action);

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_MineUI, (Lumo::ViewPage),
                         (SurfaceExplosionDirtGrass, OnClick, Selects, hoeCount, hoeTime, oreCount, Gears,
                          drillText, hoeText, bombText, drillBtn, hoeBtn, bombBtn, Deep, SmallRoom, GridMine,
                          Red, Green, Red2, Green2, Red3, Green3),
                         (), ())

private:
    void BuildCells();
    void BindTools();

    // Where the grid's container rests, as anchored on the page.
    engine::Vec2 _pos{0, 0};
    engine::Ref<engine::Node> _grid;
};
