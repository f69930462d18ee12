#pragma once

// Summoning: weighted draws that each give one chip of an equipment, a skill or a partner. A draw rolls
// a quality against the draw row of the kind's summon level and picks an item of that quality at
// random; chips unlock the item and later buy its levels (TQ_ItemGrowth). Paid and advertisement
// summons also raise the kind's summon level, one level a call at most, and stop at the last row of
// the draw table. Rewards of the dungeons, the seven-day event and the idle reward grant chips by
// quality without touching summon levels.
//
// The controller keeps only the item pools, built once when it is made; everything else is in the
// save record. A quality that has no item of the drawn kind falls to the nearest lower one that has.

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "framework/pool/PoolBase.h"
#include "game/save/TQ_ConstInfo.h"

namespace engine {
struct Sprite;
}
struct DrawCardConfigData;

class TQ_SummonCtr : public Lumo::PoolBase {
public:
    static constexpr int kLowestQuality = 1;
    static constexpr int kHighestQuality = 7;
    // Summons for gems: 11 for 500 and 35 for 1500.
    static constexpr int kSmallSummon = 11, kLargeSummon = 35;
    static constexpr std::string_view kSmallSummonGems = "500", kLargeSummonGems = "1500";

    // Quality to the indexes of the items of that quality, ascending.
    using ItemPool = std::map<int, std::vector<int>>;
    // Qualities with a count each, read in the order given.
    using QualityCounts = std::vector<std::pair<int, int>>;
    // What a drawn item's cell does when tapped: open the item's detail popup.
    using ItemCall = std::function<void(int index)>;
    // Adds one drawn item as a cell to a page.
    using CellMaker = std::function<void(int index, int quality, const engine::Sprite* icon, ItemCall call)>;

    // The key of a kind's draw rows ("equip", "skill", "partner"); empty for any other value.
    static std::string_view GroupName(SummonType type);
    // The kind's draw rows, one per summon level; empty for an unknown kind.
    static const std::vector<DrawCardConfigData>& DrawRows(SummonType type);
    // The kind's summon level from 0, and the summons counted toward the next one.
    static int SummonLevel(SummonType type);
    static int SummonChip(SummonType type);
    // The draw row of the kind's summon level; past the table, its last row. Nullptr for no rows.
    static const DrawCardConfigData* CurrentDrawRow(SummonType type);
    // The sprite of an item of a kind, and the page that shows its details.
    static const engine::Sprite* Icon(SummonType type, int index);
    static ItemCall DetailCall(SummonType type);

    // A quality from 1 to 7 against the row's weights, parts per million from the rarest down; white
    // takes what the six others leave.
    static int GetRanQuality(const DrawCardConfigData& drawCard);
    // The quality of one roll from 1 to 1,000,000: a roll equal to a running sum of the weights
    // belongs to the rarer quality.
    static int QualityOfRoll(const DrawCardConfigData& drawCard, int roll);
    // An item of the kind of that quality, uniformly; or of the nearest lower quality that has any.
    // -1 when none has.
    int PickIndex(SummonType type, int quality) const;
    const ItemPool& Pool(SummonType type) const;

    // A paid or advertisement summon of `count` draws (none for a negative count) with the row of the
    // summon level at the start of the call; the results fill the result popup, and isAnim starts
    // its reveal.
    void Summon(SummonType type, int count, bool isAnim);
    // A reward of chips by quality, listed on the dungeon page; typeIndex -1 draws the kind anew for
    // each chip. Equal picks become one cell with their count.
    void SummonQuality(const QualityCounts& qualitys, int typeIndex);
    // The same into the result popup, one cell a chip; several calls in a row share the popup.
    void SummonQuality(const QualityCounts& qualitys, SummonType summonType, bool isAnim);
    // The idle reward: `count` draws of random kinds shown at once through `placementUI`; nothing is
    // granted until the returned action runs.
    std::function<void()> PlacementAward(int count, const CellMaker& placementUI);

    // The one way to add chips: `count` chips to the record at `index` of the kind's list.
    void AddChip(SummonType summonType, int index, int count);
    // One pick of `quality` from the kind's pool: `del` with the index found, then a result cell that
    // opens `call`.
    void AddChip(int quality, SummonType type, const ItemCall& del, const ItemCall& call);
    // One roll and one pick into the result popup.
    void RanSummon(const DrawCardConfigData& drawCard, SummonType type);

    // Levels the record at `index` as far as its chips allow; with -1, every item of the kind (for
    // equipment, the kind the equipment page shows) and lists them on the enhance-all page.
    void Upgrade(SummonType type, int index);

    BOOST_DESCRIBE_CLASS(TQ_SummonCtr, (Lumo::PoolBase), (), (), ())

protected:
    void PoolAwake() override;

private:
    static bool ItemCanLevel(SummonType type, int index);
    int LevelUpAll(SummonType type, int index);
    void EnhanceAll(SummonType type);
    void RefreshItemPages();

    ItemPool _equips, _skills, _pets;
};
