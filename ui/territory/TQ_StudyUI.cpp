/*
 * Draws the research tree from the config table and the saved records, and passes the player's
 * taps on to TQ_Mgr and its upgrade controller. PoolAwake builds a node for each StudyPos entry
 * that is set; RefreshUI then writes lock, level and hint into the nodes, and SelectStudy copies
 * the chosen node's look into the detail panel. SelectStudy reads back what RefreshUI wrote, so a
 * refresh has to come before a selection. A node's Index is its row in the table, and kNoStudy in
 * the save's StudyIndex means that no research is running.
 */
#include "ui/territory/TQ_StudyUI.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/datetime.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TipsPanel.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/upgrade/TQ_UpgradeCtr.h"
#include "ui/territory/TQ_StudyItem.h"

ENGINE_COMPONENT(TQ_StudyUI);

namespace {

constexpr std::string_view kPlace = "TQ_StudyUI", kAdSkipPlace = "StudyingOreSkipBtn";
// A parent id of "0" in the table stands for no parent; IsLocked passes over it.
constexpr std::string_view kNoParent = "0";
constexpr int kNoStudy = -1;

TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

const std::vector<ResearchConfigData>& Rows() {
    return engine::Single<TQ_ReadJsonMgr>().researchConfigDatas;
}

// Bounds-checked access to the table: any index outside it, kNoStudy included, gives null, and
// callers leave the display as it is.
const ResearchConfigData* Row(int index) {
    const auto& rows = Rows();
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

// Sprite names count from 1 and are padded to three digits: index 0 asks for Study_001, index 11
// for Study_012. Callers check the result for null and keep the present sprite.
const engine::Sprite* StudyIcon(int index) {
    return TQ_SpriteCtr::GetSpr(fmt::format("Study_{:03}", index + 1));
}

// The language key of a research, also counted from 1 but without padding: index 0 gives Study1.
std::string StudyName(int index) {
    return fmt::format("Study{}", index + 1);
}

void BindKey(const engine::Ref<engine::Text>& label, std::string_view key) {
    if (label) Lumo::LanguageMgr::SetLanguage(*label, key);
}

// Switches the label's parent node, so that whatever stands beside the label goes with it; a label
// without a parent is switched itself.
void ShowParent(const engine::Ref<engine::Text>& label, bool shown) {
    if (!label) return;
    engine::Node& node = label->GetNode();
    (node.Parent() ? *node.Parent() : node).SetActive(shown);
}

// The localised attribute followed by "+" and a value.
void ShowValue(const engine::Ref<engine::Text>& label, const ResearchConfigData& row, std::size_t entry) {
    if (!label || entry >= row.AttrValues.size()) return;
    // SetLanguage has to come first: the next line reads the label's text back and appends the
    // value, so each call starts from the bare attribute name and not from the last result.
    Lumo::LanguageMgr::SetLanguage(*label, row.AttrName);
    label->SetText(label->text + "+" + TQ_StudyUI::FormatValue(row.AttrName, row.AttrValues[entry]));
}

// One unfinished parent is enough to lock a row. Only a parent that has a record with IsMax unset
// counts, so an id without a record does not lock.
bool IsLocked(const ResearchConfigData& row) {
    const auto& records = Save().ResearchInfos;
    return std::any_of(row.ParentIds.begin(), row.ParentIds.end(), [&](const std::string& parent) {
        if (parent == kNoParent) return false;
        auto found = records.find(parent);
        return found != records.end() && !found->second.IsMax;
    });
}

// A research without a record is at level 0. A level counts finished steps, so it is also the
// index of the next step's entry in the cost tables.
int LevelOf(const ResearchConfigData& row) {
    auto found = Save().ResearchInfos.find(row.ID);
    return found == Save().ResearchInfos.end() ? 0 : found->second.Level;
}

}  // namespace

std::string TQ_StudyUI::FormatValue(std::string_view attrName, std::string_view value) {
    return Lumo::GameTool::ToString(value, attrName == kWholeValues ? "f0" : "p0", false);
}

std::string TQ_StudyUI::Duration(std::string_view minutes) {
    double value = 0;
    // from_chars leaves value untouched when the text is no number, so such an entry shows as a
    // duration of zero. A table value of 1.5 is one minute and thirty seconds.
    std::from_chars(minutes.data(), minutes.data() + minutes.size(), value);
    return TQ_UpgradeCtr::StudyingTime(engine::TimeSpan::FromMinutes(value));
}

void TQ_StudyUI::PoolAwake() {
    ViewPage::PoolAwake();
    BindTexts();
    BuildNodes();
    RefreshUI();
    // RefreshUI above finds no selection on the first run, so the first node is chosen here, once
    // its lock, count and fill are drawn.
    if (!_items.empty() && _items.front()) SelectStudy(*_items.front());
    IntensifyBtn->onClick.AddListener([this] {
        // Only the index goes to the controller. The page is redrawn whether or not a research was
        // started, since ore, level and running research may all have changed.
        if (TQ_StudyItem* node = _item.Get()) TQ_Mgr::Instance().UpgradeCtr().UpgradeStudy(node->Index);
        RefreshUI();
        if (TQ_StudyItem* node = _item.Get()) SelectStudy(*node);
    });
    StudyingAdSkipBtn->onClick.AddListener([this] { SkipByAd(); });
    StudyingOreSkipBtn->onClick.AddListener([this] { SkipByGems(); });
    ShowAdSkips();
    // The running box follows the save, so a research that was already under way shows as soon as
    // the page is made.
    if (Studying) Studying->SetActive(Save().StudyIndex != kNoStudy);
    if (StudyCompletion) StudyCompletion->SetActive(false);
}

void TQ_StudyUI::BindTexts() {
    BindKey(Title, "MineStudy");
    BindKey(Intensify, "Enhance");
    BindKey(StudyingText, "Studying");
    BindKey(StudyingAdSkip, "StudyingAdSkip");
    BindKey(StudyingOreSkip, "StudyingOreSkip");
    BindKey(StudyCompletionTitle, "StudyCompletion");
    BindKey(StudyCompletionOK, "Yes");
    if (oreCount) Lumo::ViewMgr::AddText(Lumo::CostType::Ore, *oreCount);
}

void TQ_StudyUI::BuildNodes() {
    for (int i = 0; i < static_cast<int>(StudyPos.size()); ++i) {
        // An unset position makes no node, but i still advances, so the later nodes keep the Index
        // of their own table row.
        if (!StudyPos[i]) continue;
        auto* node = Lumo::PoolMgr::GetPoolPre<TQ_StudyItem>(StudyPos[i].Get(), true);
        if (!node) continue;
        node->Index = i;
        node->GetNode().SetLocalPosition({0, 0, 0});
        if (node->Icon) {
            if (const engine::Sprite* icon = StudyIcon(i)) node->Icon->SetSprite(icon);
        }
        // The listener keeps a Ref and asks it again at the tap, so nothing is selected if the
        // node is gone by then.
        engine::Ref<TQ_StudyItem> ref = node;
        if (node->Btn)
            node->Btn->onClick.AddListener([this, ref] {
                if (TQ_StudyItem* chosen = ref.Get()) SelectStudy(*chosen);
            });
        _items.emplace_back(node);
    }
}

bool TQ_StudyUI::OnAction(std::string_view action) {
    // Without a completion box the action falls through to ViewPage like every other one.
    if (action == "CloseStudyCompletion" && StudyCompletion) {
        StudyCompletion->SetActive(false);
        return true;
    }
    return ViewPage::OnAction(action);
}

void TQ_StudyUI::Show() {
    ViewPage::Show();
    RefreshUI();
}

void TQ_StudyUI::RefreshUI() {
    const TQ_SaveInfo& save = Save();
    for (const auto& ref : _items) {
        TQ_StudyItem* node = ref.Get();
        const ResearchConfigData* row = node ? Row(node->Index) : nullptr;
        if (!row) continue;
        const bool locked = IsLocked(*row);
        const int level = LevelOf(*row);
        const int levels = static_cast<int>(row->AttrValues.size());
        if (node->Lock) node->Lock->SetActive(locked);
        ShowParent(node->Count, !locked);
        // The hint needs an open node, no running research, a next step and the ore for it. At
        // level 2 the price is OreCosts[2], the third step; the range tests stand before the
        // lookup because && stops at the first false.
        const bool startable = !locked && save.StudyIndex == kNoStudy &&
                               level < static_cast<int>(row->OreCosts.size()) && level >= 0 &&
                               save.OreCount >= row->OreCosts[static_cast<std::size_t>(level)];
        if (node->Tips) node->Tips->SetActive(startable);
        // The cast makes the division a fractional one: level 3 of 5 fills 0.6, where whole
        // numbers would give 0. A row without levels stays empty instead of dividing by zero.
        if (node->Fill) node->Fill->SetFillAmount(levels > 0 ? static_cast<float>(level) / levels : 0);
        if (node->Count) node->Count->SetText(fmt::format("{}/{}", level, levels));
    }
    // The detail panel copies from the node, so it is redrawn last. SelectStudy does not call back
    // into RefreshUI, which keeps the two from looping.
    if (TQ_StudyItem* node = _item.Get()) SelectStudy(*node);
}

TQ_StudyItem* TQ_StudyUI::Selected() const {
    return _item.Get();
}

void TQ_StudyUI::SelectStudy(TQ_StudyItem& node) {
    const ResearchConfigData* row = Row(node.Index);
    // A node without a table row leaves the former selection and panel in place.
    if (!row) return;
    _item = &node;
    for (const auto& ref : _items) {
        if (TQ_StudyItem* other = ref.Get(); other && other->Select) other->Select->SetActive(other == &node);
    }
    if (target && node.Bg) target->SetSprite(node.Bg->sprite);
    if (Icon && node.Icon) {
        Icon->SetSprite(node.Icon->sprite);
        Icon->SetNativeSize();
    }
    BindKey(StudyDesTitle, StudyName(node.Index));
    const int levels = static_cast<int>(row->AttrValues.size());
    // The clamp keeps the entries worked out below from running past the table when the saved
    // level lies outside it.
    const int level = std::clamp(LevelOf(*row), 0, levels);
    const bool finished = level >= levels;
    // Taken from the node that RefreshUI switched, not worked out anew; a node without a Lock
    // counts as open.
    const bool locked = node.Lock && node.Lock->ActiveSelf();
    IntensifyBtn->GetNode().SetActive(!finished && !locked);
    // The value in force is the entry before the level. With 5 entries, level 2 shows entry 1 as
    // the old value and entry 2 as the new; level 0 shows entry 0 alone, and level 5 shows entry 4
    // with no button, price or time.
    ShowValue(OldValue, *row, static_cast<std::size_t>(std::max(level - 1, 0)));
    const bool growing = level >= 1 && !finished;
    ShowParent(NewValue, growing);
    if (growing) ShowValue(NewValue, *row, static_cast<std::size_t>(level));
    if (Time) Time->GetNode().SetActive(!finished);
    if (!finished) {
        const std::size_t entry = static_cast<std::size_t>(level);
        if (oreCost && entry < row->OreCosts.size())
            oreCost->SetText(fmt::format("{}", row->OreCosts[entry]));
        if (Time && entry < row->TimeCosts.size()) Time->SetText(Duration(row->TimeCosts[entry]));
    }
    if (oreCost) ShowParent(oreCost, !finished);
    if (FillText && node.Count) FillText->SetText(node.Count->text);
    if (StudyFill && node.Fill) StudyFill->SetFillAmount(node.Fill->fillAmount);
    // The page's red dots repeat the hint of the selected node, not of the whole tree.
    const bool dot = node.Tips && node.Tips->ActiveSelf();
    for (const auto& red : RedDots) {
        if (red) red->SetActive(dot);
    }
}

void TQ_StudyUI::OpenStudy() {
    if (!Studying) return;
    Studying->SetActive(true);
    BindKey(StudyingName, StudyName(Save().StudyIndex));
    ShowAdSkips();
}

void TQ_StudyUI::OpenStudyCompletion(int index) {
    // The running box closes before the row is looked up, so it goes away even for an index the
    // table does not have.
    if (Studying) Studying->SetActive(false);
    const ResearchConfigData* row = Row(index);
    if (!row) return;
    if (StudyCompletion) StudyCompletion->SetActive(true);
    if (StudyCompletionIcon) {
        if (const engine::Sprite* icon = StudyIcon(index)) StudyCompletionIcon->SetSprite(icon);
    }
    BindKey(StudyCompletionName, StudyName(index));
    // The level has already been raised, so the value just gained is one entry back: reaching
    // level 3 shows entry 2.
    ShowValue(StudyCompletionValue, *row, static_cast<std::size_t>(std::max(LevelOf(*row) - 1, 0)));
    if (index >= 0 && index < static_cast<int>(_items.size())) {
        // Refresh first, so that the selection moving to the finished node copies its new count,
        // fill and hint.
        RefreshUI();
        if (TQ_StudyItem* node = _items[static_cast<std::size_t>(index)].Get()) SelectStudy(*node);
    }
}

void TQ_StudyUI::ShowCountdown(std::string_view gems, std::string_view remaining) {
    if (StudyingTime) StudyingTime->SetText(std::string(remaining));
    if (StudyCompletionGemCount) StudyCompletionGemCount->SetText(std::string(gems));
}

void TQ_StudyUI::ShowAdSkips() {
    if (StudyCompletionAdCount)
        StudyCompletionAdCount->SetText(fmt::format("{}/{}", Save().StudyAdCount, kDailyAdSkips));
}

// The skip is taken at the tap, so a failed advertisement does not give it back.
void TQ_StudyUI::SkipByAd() {
    TQ_SaveInfo& save = Save();
    // With no skips left the tap only shows a tip; the counter does not go below zero here.
    if (save.StudyAdCount <= 0) {
        Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string("NotProp"));
        return;
    }
    --save.StudyAdCount;
    ShowAdSkips();
    // The callback captures nothing of the page, so it does not need the page to be there when the
    // video ends.
    TQ_Mgr::Instance().LookSucceedVideo(std::string(kPlace), std::string(kAdSkipPlace),
                                        [] { TQ_Mgr::Instance().UpgradeCtr().SkipStudyTime(); });
}

// The price is that of the time left now, as the countdown writes it each second.
void TQ_StudyUI::SkipByGems() {
    const TQ_SaveInfo& save = Save();
    // Without a running research there is no time left to price, so nothing is charged.
    if (save.StudyIndex == kNoStudy) return;
    const std::string price = TQ_UpgradeCtr::StudyGemCount(save.StudyTime - GetWorld().Now());
    // Payment comes before completion: when ChangeCost refuses, the research simply goes on
    // running.
    if (!TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Gem, false, price, true)) return;
    RefreshUI();
    TQ_Mgr::Instance().UpgradeCtr().StudyCompletion();
}
