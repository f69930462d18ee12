/*
 * Runs the dig grid on the mine page, from the pointer to the scroll. Press and drag move a marker
 * to the nearest cell, and release runs that cell's action, which ends in Dig and the tool in
 * hand. The tool breaks cells through DesMine, which pays their boxes, and MoveUp then brings up
 * new rows until the dug place holds solid rock. The save's grid is the truth and RefreshUI
 * redraws the page from it. `_index` counts the rows made so far, and `_isOnClick` refuses further
 * digs until the current one has settled. Init must come first, as it binds the page and the
 * rules.
 */
#include "game/mine/TQ_MineCtr.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_trigger.h"
#include "framework/pool/PoolMgr.h"
#include "framework/sound/MusicUtil.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TipsPanel.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mine/TQ_BoxCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"
#include "ui/territory/TQ_MineItem.h"
#include "ui/territory/TQ_MineRewardItem.h"
#include "ui/territory/TQ_MineUI.h"

ENGINE_COMPONENT(TQ_MineCtr);

namespace {

constexpr std::string_view kCrackedIcon = "res_000";
constexpr std::string_view kShortageTip = "NotProp";
constexpr std::string_view kToolUseKey = "use_designated_itemId";
constexpr int kHoeTool = 1, kDrillTool = 2, kBombTool = 3;
// The depth shown is the rows made so far, less the two that the first grid starts below.
constexpr int kDepthShownBelow = 2;
// Every fog object is nearer than this squared distance, in world units.
constexpr double kNearestStart = 99999;

// Needs the record that TQ_Mgr::LoadInfo makes; before that there is nothing to refer to.
TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

const TQ_ReadJsonMgr& Tables() {
    return engine::Single<TQ_ReadJsonMgr>();
}

// The page's widget lists run row by row while the grid is indexed column first, so (2, 3) is
// widget 20.
int CellIndex(int x, int y) {
    return y * mine::kColumns + x;
}

void PlayEffect(std::string_view clip) {
    Lumo::MusicUtil::Instance()->PlayEffectMusic(clip, false, false);
}

void ShowShortage() {
    Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string(kShortageTip));
}

double SquaredDistance(engine::Vec3 a, engine::Vec3 b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// An index outside the list gives null, so callers have one test for a missing widget.
template <class T>
T* Widget(const std::vector<engine::Ref<T>>& widgets, int index) {
    return index >= 0 && index < static_cast<int>(widgets.size()) ? widgets[index].Get() : nullptr;
}

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

// A marker's parent is what gets moved, shown and hidden; the red and green nodes themselves only
// tell whether a dig is allowed.
engine::Node* ParentOf(const engine::Ref<engine::Node>& marker) {
    return marker ? marker->Parent() : nullptr;
}

}  // namespace

TQ_MineCtr& TQ_MineCtr::Instance() {
    return TQ_Mgr::Instance().MineCtr();
}

// Meant to run once, since a second run would add the pointer listeners again. The page's OnClick
// area takes the pointer for the whole grid, and the action stored on each cell is run from
// OnRelease.
void TQ_MineCtr::Init() {
    _mineUI = Lumo::ViewMgr::GetViewPage<TQ_MineUI>();
    _mineOreRandConfig = mine::ParseRandRules(Tables());
    if (TQ_MineUI* page = _mineUI.Get(); page && page->OnClick) {
        auto& press = page->OnClick->GetNode().Add<engine::EventTrigger>();
        press.onPointerDown.AddListener([this](engine::PointerEvent& event) { OnPress(event); });
        press.onDrag.AddListener([this](engine::PointerEvent& event) { OnDragMarker(event); });
        press.onPointerUp.AddListener([this](engine::PointerEvent& event) { OnRelease(event); });
    }
    TQ_SaveInfo& save = Save();
    // A new save needs its cells before anything is drawn. A started one keeps its stored grid,
    // and only the row count is read back further down.
    if (!save.IsMine) FillFirstGrid();
    for (int y = 0; y < mine::kRows; ++y) {
        for (int x = 0; x < mine::kColumns; ++x) {
            engine::Image* cell = _mineUI ? Widget(_mineUI->GridMine, CellIndex(x, y)) : nullptr;
            if (!cell) continue;
            TQ_MineItem* item = cell->GetNode().Get<TQ_MineItem>();
            if (!item) item = &cell->GetNode().Add<TQ_MineItem>();
            item->OnClick = [this, x, y] { Dig(x, y); };
        }
    }
    if (save.IsMine) {
        // The row count has to be in place before RefreshUI, which shows the depth from it.
        _index = save.MineLevel;
    } else {
        save.MineLevel = _index;
        save.IsMine = true;
    }
    RefreshUI();
    RestoreHoeRecharge();
}

// Takes one designed row for each grid row and leaves `_index` at 8, the next row to make. If the
// table has fewer than eight rows, the rest of the grid is dug ground.
void TQ_MineCtr::FillFirstGrid() {
    const auto& designed = Tables().mineMoldDetailConfigDatas;
    TQ_MineGrid& grid = Save().MinePos;
    _index = 0;
    for (int y = 0; y < mine::kRows; ++y) {
        const bool known = _index < static_cast<int>(designed.size());
        for (int x = 0; x < mine::kColumns; ++x) {
            mine::At(grid, x, y) = known ? mine::DesignedCell(designed[_index], x) : mine::kDug;
        }
        ++_index;
    }
}

void TQ_MineCtr::RefreshUI() {
    TQ_MineUI* page = _mineUI.Get();
    if (!page) return;
    // Right after the first grid `_index` is 8 and the page shows "6m"; each scrolled row adds
    // one.
    if (page->Deep) page->Deep->SetText(fmt::format("{}m", _index - kDepthShownBelow));
    // Rooms go back to the pool before the cells are drawn, because DrawCell places them anew;
    // otherwise every redraw would add another room to the same cell.
    GiveBackSmallRooms();
    for (int y = 0; y < mine::kRows; ++y) {
        for (int x = 0; x < mine::kColumns; ++x) DrawCell(CellIndex(x, y), x, y);
    }
}

// The cell table decides rock or floor and the ore icon first, and the special ids are handled
// after it so that their look wins. The cracked icon, for example, would be hidden again if the
// ore step ran later.
void TQ_MineCtr::DrawCell(int index, int x, int y) {
    const int id = mine::At(Save().MinePos, x, y);
    const TQ_ReadJsonMgr& tables = Tables();
    if (auto row = tables.mineMoldItemConfigDatas.find(id); row != tables.mineMoldItemConfigDatas.end()) {
        const int slot = row->second.slotType;
        if (slot == mine::kRockSlot || slot == mine::kHardRockSlot) {
            SetCellAlpha(index, 1);
            // CheckMine must come before SetImg, which picks the tile from the sides that
            // CheckMine leaves in `_mineDirTypes`.
            CheckMine(index, x, y, slot);
            SetImg(index, slot == mine::kRockSlot ? "300" : "200");
        } else if (slot == mine::kOpenSlot) {
            // Open ground shows the floor, and nothing lies over it.
            SetCellAlpha(index, 0);
            SetActive(_mineUI->MineMask[index], false);
        }
        auto ore = tables.mineOreConfigDatas.find(row->second.oreType);
        if (ore != tables.mineOreConfigDatas.end()) {
            ShowIcon(index, ore->second.oreIcon);
        } else {
            HideIcon(index);
        }
    }
    if (id == mine::kCracked) ShowIcon(index, kCrackedIcon);
    if (id == mine::kClosedRoom) {
        PlaceSmallRoom(index);
        SetCellAlpha(index, 1);
        SetActive(_mineUI->MineMask[index], false);
    }
    if (id == mine::kOpenRoom) {
        SetCellAlpha(index, 0);
        HideIcon(index);
        PlaceSmallRoom(index);
    }
}

void TQ_MineCtr::CheckMine(int index, int x, int y, int slotType) {
    const TQ_MineGrid& grid = Save().MinePos;
    _mineDirTypes = mine::SameKindNeighbours(grid, Tables(), x, y, slotType);
    // The fog is more than a picture: CanHoeDig refuses a cell whose fog object is active.
    SetActive(_mineUI->MineMask[index], mine::HasFog(grid, x, y));
}

// The slot number and the tile suffix form the sprite name, as in "Mine_300_4". A sprite that is
// not found leaves the old one in place.
void TQ_MineCtr::SetImg(int index, std::string_view value) {
    engine::Image* cell = Widget(_mineUI->GridMine, index);
    if (!cell) return;
    const mine::Tile tile = mine::ChooseTile(_mineDirTypes);
    if (const engine::Sprite* sprite = TQ_SpriteCtr::GetSpr(fmt::format("Mine_{}{}", value, tile.suffix)))
        cell->SetSprite(sprite);
    // The angle is set, not added, so redrawing does not turn the tile further. A cell enclosed by
    // its own kind on four sides has no turn and keeps the last one.
    if (tile.turn) cell->GetNode().SetLocalAngle(*tile.turn);
}

// An alpha of 0 also marks open ground for CanHoeDig, so this value must stay in step with the
// grid.
void TQ_MineCtr::SetCellAlpha(int index, float alpha) {
    if (engine::Image* cell = Widget(_mineUI->GridMine, index)) cell->SetAlpha(alpha);
}

void TQ_MineCtr::ShowIcon(int index, std::string_view sprite) {
    engine::Image* icon = Widget(_mineUI->MineIcon, index);
    if (!icon) return;
    icon->GetNode().SetActive(true);
    if (const engine::Sprite* found = TQ_SpriteCtr::GetSpr(sprite)) {
        icon->SetSprite(found);
        icon->SetNativeSize();
    }
    // Upright whatever the turn of its rock.
    icon->GetNode().SetRotation(engine::Quat(1, 0, 0, 0));
}

void TQ_MineCtr::HideIcon(int index) {
    if (engine::Image* icon = Widget(_mineUI->MineIcon, index)) icon->GetNode().SetActive(false);
}

void TQ_MineCtr::PlaceSmallRoom(int index) {
    engine::Image* cell = Widget(_mineUI->GridMine, index);
    if (!cell || !_mineUI->SmallRoom) return;
    Lumo::PoolBase* room =
        Lumo::PoolMgr::GetPoolPre(kSmallRoomKey, *_mineUI->SmallRoom, false, &cell->GetNode());
    if (!room) return;
    engine::Node& node = room->GetNode();
    node.SetLocalPosition({0, 0, 0});
    // The cell may still carry the turn of the rock it showed before, so the room is set upright
    // by itself.
    node.SetRotation(engine::Quat(1, 0, 0, 0));
    node.SetAsFirstSibling();
    // Remembered so that the next RefreshUI can hand the room back.
    _smallRooms.emplace_back(room);
}

void TQ_MineCtr::GiveBackSmallRooms() {
    // The list is emptied before the loop, so each room is handed back once; a room that is gone
    // by then is skipped.
    for (const auto& ref : std::exchange(_smallRooms, {})) {
        if (Lumo::PoolBase* room = ref.Get()) room->EnqueueSelf();
    }
}

// Breaks one cell: effect, reward, new id, task counts. It does not redraw, so a tool can break
// many cells and call RefreshUI once.
void TQ_MineCtr::DesMine(int x, int y) {
    if (!mine::InGrid(x, y)) return;
    if (TQ_MineUI* page = _mineUI.Get(); page && page->SurfaceExplosionDirtGrass) {
        // The effect must move before the box is opened, because CreateMineRewardItem places its
        // label where the effect stands. With a drill or bomb each label thus appears over its own
        // cell.
        if (engine::Image* cell = Widget(page->GridMine, CellIndex(x, y)))
            page->SurfaceExplosionDirtGrass->GetNode().SetPosition(cell->GetNode().Position());
        page->SurfaceExplosionDirtGrass->Play();
    }
    int& id = mine::At(Save().MinePos, x, y);
    const TQ_ReadJsonMgr& tables = Tables();
    // The reward depends on the old id, so it is looked up before the cell is overwritten.
    if (auto row = tables.mineMoldItemConfigDatas.find(id); row != tables.mineMoldItemConfigDatas.end()) {
        auto ore = tables.mineOreConfigDatas.find(row->second.oreType);
        if (ore != tables.mineOreConfigDatas.end()) TQ_BoxCtr::Instance().RewardBox(ore->second.boxID);
    }
    // Both results count as open, 19 and 100 alike, so the scroll passes over them and fog beside
    // them lifts.
    id = id == mine::kClosedRoom ? mine::kOpenRoom : mine::kDug;
    TQ_TaskCtr& tasks = TQ_Mgr::Instance().TaskCtr();
    tasks.AddTaskCount(TQ_TaskCtr::destroy_mine_lattice);
    tasks.AddDailyTask_7_Count(TQ_TaskCtr::destroy_mine_lattice, 1);
}

// Above row 6 nothing scrolls, and the dig ends with a redraw. From row 6 down, every scroll lifts
// the cell below into the dug place. After digging (2, 6), the old (2, 7) stands there: if it is
// open the grid scrolls again, and if it is solid the dig ends.
void TQ_MineCtr::MoveUp(int x, int y) {
    if (y < mine::kFirstScrollRow) {
        RefreshUI();
        _isOnClick = false;
        return;
    }
    TQ_SaveInfo& save = Save();
    // The grid, the new row and the row count are changed together before the animation starts, so
    // an autosave during the movement stores a matching set.
    mine::ShiftUp(save.MinePos);
    for (int column = 0; column < mine::kColumns; ++column)
        mine::At(save.MinePos, column, mine::kBottomRow) = NewBottomCell(column);
    save.MineLevel = ++_index;
    // The page calls back after its animation, when this controller may be gone, so the callback
    // holds a reference that it can test.
    engine::Ref<TQ_MineCtr> self = this;
    auto landed = [self, x, y] {
        TQ_MineCtr* mine = self.Get();
        if (!mine) return;
        mine->RefreshUI();
        if (mine::IsOpen(mine::At(Save().MinePos, x, y))) {
            mine->MoveUp(x, y);
        } else {
            mine->_isOnClick = false;
        }
    };
    if (TQ_MineUI* page = _mineUI.Get()) {
        page->MoveUp(landed);
    } else {
        // Without a page the rows follow one another at once, each call starting the next.
        landed();
    }
}

// Designed rows are used up first; deeper rows draw each column on its own from the rule for that
// depth. The rule index is kept between calls, since depth only grows and the search can go on
// from the last rule.
int TQ_MineCtr::NewBottomCell(int column) {
    const auto& designed = Tables().mineMoldDetailConfigDatas;
    if (_index < static_cast<int>(designed.size())) return mine::DesignedCell(designed[_index], column);
    int id = 0;
    if (!_mineOreRandConfig.empty()) {
        _mineOreRandConfigIndex = mine::RuleForDepth(_mineOreRandConfig, _mineOreRandConfigIndex, _index);
        const mine::MineOreRandConfigType& rule = _mineOreRandConfig[_mineOreRandConfigIndex];
        id = mine::DrawCell(rule, engine::RandomInt(0, rule.Weight));
    }
    if (id != 0) return id;
    // Dug, crackable and plain rock each have a chance of one in three.
    return mine::kPlainCells[engine::RandomInt(0, static_cast<int>(std::size(mine::kPlainCells)))];
}

void TQ_MineCtr::Dig(int x, int y) {
    // A tap during a running dig or scroll is dropped here, before any tool is spent.
    if (_isOnClick || !mine::InGrid(x, y)) return;
    switch (mineType) {
        case MineType::Hoe: DigWithHoe(x, y); break;
        case MineType::Drill: DigWithDrill(x); break;
        case MineType::Bomb: DigWithBomb(x, y); break;
    }
}

void TQ_MineCtr::DigWithHoe(int x, int y) {
    // The hoe is paid for first, and a refused payment ends the dig with the grid untouched.
    if (!TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Hoe, -1, true)) return;
    _isOnClick = true;
    if (_mineUI) _mineUI->RefreshHoeText();
    int& id = mine::At(Save().MinePos, x, y);
    // Crackable rock takes two hoes: the first turns 200 into 201 without reward or scroll, the
    // second breaks it. As MoveUp is not called for the first hit, the lock is released here.
    if (id == mine::kCrackable) {
        id = mine::kCracked;
        RefreshUI();
        _isOnClick = false;
    } else {
        DesMine(x, y);
        // MoveUp redraws only when a scroll has landed, so the broken cell has to be shown before
        // the movement starts.
        RefreshUI();
        MoveUp(x, y);
    }
    StartHoeRecharge();
    PlayEffect("Hoe");
    CountToolUse(kHoeTool);
}

void TQ_MineCtr::DigWithDrill(int x) {
    TQ_SaveInfo& save = Save();
    if (save.DrillCount <= 0) {
        ShowShortage();
        return;
    }
    _isOnClick = true;
    --save.DrillCount;
    if (_mineUI) _mineUI->RefreshDrillText();
    for (const mine::Cell& cell : mine::DrillCells(x)) DesMine(cell.x, cell.y);
    RefreshUI();
    // The drill reaches row 6 in its column, so the grid scrolls at least once after each use.
    MoveUp(x, mine::kFirstScrollRow);
    PlayEffect("Drill");
    CountToolUse(kDrillTool);
}

void TQ_MineCtr::DigWithBomb(int x, int y) {
    TQ_SaveInfo& save = Save();
    if (save.BombCount <= 0) {
        ShowShortage();
        return;
    }
    PlayEffect("Bomb");
    CountToolUse(kBombTool);
    _isOnClick = true;
    --save.BombCount;
    if (_mineUI) _mineUI->RefreshBombText();
    for (const mine::Cell& cell : mine::BombCells(x, y)) DesMine(cell.x, cell.y);
    RefreshUI();
    // The blast may open several columns of row 6, but one scroll is started, from the leftmost
    // dug one. A second would shift the grid during the first one's movement.
    for (int column = 0; column < mine::kColumns; ++column) {
        if (mine::At(save.MinePos, column, mine::kFirstScrollRow) == mine::kDug) {
            MoveUp(column, mine::kFirstScrollRow);
            return;
        }
    }
    // No scroll was started, so nothing else would release the lock.
    _isOnClick = false;
}

void TQ_MineCtr::CountToolUse(int tool) {
    // The tool number completes the task key: a drill counts for "use_designated_itemId2".
    TQ_Mgr::Instance().TaskCtr().AddDailyTask_7_Count(fmt::format("{}{}", kToolUseKey, tool), 1);
}

void TQ_MineCtr::OnPress(engine::PointerEvent& event) {
    TQ_MineUI* page = _mineUI.Get();
    if (!page) return;
    _isButtonDown = true;
    const engine::Ref<engine::Node>& marker = mineType == MineType::Hoe     ? page->Red
                                              : mineType == MineType::Drill ? page->Red2
                                                                            : page->Red3;
    if (engine::Node* parent = ParentOf(marker)) parent->SetActive(true);
    // Places the marker at once, so a press without a drag already shows its target.
    FollowPointer(event.world);
}

void TQ_MineCtr::OnDragMarker(engine::PointerEvent& event) {
    if (_isButtonDown) FollowPointer(event.world);
}

// The release point counts, so that a tap digs the cell it lands on even within one frame.
void TQ_MineCtr::OnRelease(engine::PointerEvent& event) {
    TQ_MineUI* page = _mineUI.Get();
    if (!_isButtonDown || !page) return;
    _isButtonDown = false;
    FollowPointer(event.world);
    const engine::Ref<engine::Node>& green = mineType == MineType::Hoe     ? page->Green
                                             : mineType == MineType::Drill ? page->Green2
                                                                           : page->Green3;
    // FollowPointer has just set this flag for the release point. Drill and bomb get green on any
    // cell it finds, so in practice the hoe is the one that can be refused.
    const bool digs = green && green->ActiveSelf();
    HideMarkers();
    if (!digs) return;
    if (engine::Image* cell = Widget(page->GridMine, _item)) {
        // Run from a copy: the action may replace the cell's own (the tutorial hooks one dig and
        // lets go of it from inside).
        if (TQ_MineItem* item = cell->GetNode().Get<TQ_MineItem>(); item && item->OnClick) {
            const std::function<void()> dig = item->OnClick;
            dig();
        }
    }
}

// Fog objects serve as the cells' positions even when hidden, and the nearest one becomes `_item`,
// the index OnRelease digs. Squared distances are enough to compare; on a tie the lower index
// stays. If none is found, `_item` keeps its earlier value.
void TQ_MineCtr::FollowPointer(engine::Vec3 world) {
    TQ_MineUI* page = _mineUI.Get();
    double best = kNearestStart;
    for (int i = 0; i < static_cast<int>(page->MineMask.size()); ++i) {
        engine::Node* fog = page->MineMask[i].Get();
        if (!fog) continue;
        const double distance = SquaredDistance(world, fog->Position());
        if (distance < best) {
            best = distance;
            _item = i;
        }
    }
    engine::Node* fog = Widget(page->MineMask, _item);
    if (!fog) return;
    const engine::Vec3 at = fog->Position();
    switch (mineType) {
        case MineType::Hoe: {
            if (engine::Node* parent = ParentOf(page->Red)) parent->SetPosition(at);
            const bool digs = CanHoeDig(_item);
            SetActive(page->Green, digs);
            SetActive(page->Red, !digs);
            break;
        }
        case MineType::Drill: {
            if (engine::Node* parent = ParentOf(page->Red2)) {
                engine::Vec3 along = parent->Position();
                // The drill works on a whole column, so its marker follows the cell sideways and
                // keeps its own height.
                along.x = at.x;
                parent->SetPosition(along);
            }
            SetActive(page->Red2, false);
            SetActive(page->Green2, true);
            break;
        }
        case MineType::Bomb: {
            if (engine::Node* parent = ParentOf(page->Red3)) parent->SetPosition(at);
            SetActive(page->Red3, false);
            SetActive(page->Green3, true);
            break;
        }
    }
}

// The hoe digs only rock that an open cell uncovers.
bool TQ_MineCtr::CanHoeDig(int index) const {
    engine::Node* fog = Widget(_mineUI->MineMask, index);
    engine::Image* cell = Widget(_mineUI->GridMine, index);
    // Judged by what is drawn, not by the grid, so the answer holds only after RefreshUI has shown
    // the latest change.
    return fog && cell && !fog->ActiveSelf() && cell->color.a != 0;
}

void TQ_MineCtr::HideMarkers() {
    TQ_MineUI* page = _mineUI.Get();
    // Hides the markers of all three tools, so a change of tool during a press leaves none behind.
    for (const auto* marker : {&page->Red, &page->Red2, &page->Red3}) {
        if (engine::Node* parent = ParentOf(*marker)) parent->SetActive(false);
    }
}

// `type` is the icon number that the box controller returns, so gems, number 4, show
// "MineReward_4".
void TQ_MineCtr::CreateMineRewardItem(int type, const std::string& str) {
    TQ_MineUI* page = _mineUI.Get();
    if (!page) return;
    auto* item = Lumo::PoolMgr::GetPoolPre<TQ_MineRewardItem>(&page->GetNode(), true);
    if (!item) return;
    engine::Node& node = item->GetNode();
    node.SetAsLastSibling();
    if (page->SurfaceExplosionDirtGrass)
        node.SetPosition(page->SurfaceExplosionDirtGrass->GetNode().Position() + kRewardOffset);
    if (engine::RectTransform* rect = node.Rect()) {
        // A label from the pool may still carry the movement of its last use. The rise is measured
        // from the anchored position, so the label must be placed before this step.
        engine::tween::KillTweensOf(node);
        engine::tween::AnchorPosY(node, rect->AnchoredPosition().y + kRewardRise, kRewardRiseSeconds);
    }
    if (item->Icon) {
        const std::string icon = fmt::format("MineReward_{}", type);
        if (const engine::Sprite* sprite = TQ_SpriteCtr::GetSpr(icon)) {
            item->Icon->SetSprite(sprite);
            item->Icon->SetNativeSize();
        }
    }
    if (item->Count) item->Count->SetText(str);
}
