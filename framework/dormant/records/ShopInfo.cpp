/*
 * Builds the default shop catalogue, loads a stored one over it and writes it back as JSON. The
 * quiver has its own codec, because its level is private and would otherwise be left out of the
 * described members. Reading goes through stored::ReadRecord, which replaces the catalogue only
 * after the whole record has been read.
 */
#include "framework/dormant/records/ShopInfo.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "framework/dormant/records/StoredText.h"

namespace Lumo {
namespace {

// The stored form of the quiver: its members and the level it has reached.
struct StoredQuiver {
    int Coin = 0;
    bool Is_Have = false;
    bool Is_Buy = false;
    std::vector<int> Coins;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(StoredQuiver, (), (Coin, Is_Have, Is_Buy, Coins, Level))

}  // namespace
}  // namespace Lumo

namespace engine::data {

// The quiver keeps its level with its prices, so a reloaded quiver is still at the level bought.
template <>
struct JsonCodec<Lumo::QuiverType> {
    static void Read(const boost::json::value& json, Lumo::QuiverType& target) {
        Lumo::StoredQuiver stored;
        ReadJson(json, stored);
        // A negative level would index before the start of Coins. ReadRecord catches the throw and
        // turns it into the error text.
        if (stored.Level < 0) throw std::invalid_argument("a quiver level below 0");
        target.Coin = stored.Coin;
        target.Is_Have = stored.Is_Have;
        target.Is_Buy = stored.Is_Buy;
        target.Coins = std::move(stored.Coins);
        target.RestoreLevel(stored.Level);
    }
    static boost::json::value Write(const Lumo::QuiverType& source) {
        // The braces fill StoredQuiver by position, so this list must follow its field order.
        return WriteJson(Lumo::StoredQuiver{source.Coin, source.Is_Have, source.Is_Buy, source.Coins,
                                            source.StoredLevel()});
    }
};

}  // namespace engine::data

namespace Lumo {

QuiverType::QuiverType(std::vector<int> coins) : Coins(std::move(coins)) {
    Coin = GetCoin();
}

// With the default prices the first upgrade goes to level 1 and Coin becomes 10000. The fifth
// reaches level 5, past the last price, so Coin keeps 80000 while IsHave turns true.
void QuiverType::Upgrade() {
    ++Level;
    if (Level < static_cast<int>(Coins.size())) Coin = Coins[static_cast<std::size_t>(Level)];
}

int QuiverType::GetCoin() const {
    // The ownership test also guards the index: an empty Coins counts as owned and gives 0.
    return IsHave() ? 0 : Coins[static_cast<std::size_t>(Level)];
}

ShopInfo Lumo_ShopInfo::DefaultCatalogue() {
    ShopInfo info;
    const float bowStability[] = {10, 8, 6, 4, 3, 2, 1};
    const float bowPower[] = {30, 35, 40, 45, 50, 55, 60};
    const int bowCoin[] = {0, 2000, 8000, 30000, 55000, 88000, 130000};
    // The price array sets the number of rounds, so the stability and power arrays must be at
    // least as long.
    for (std::size_t i = 0; i < std::size(bowCoin); ++i)
        info.Bows.emplace_back(bowCoin[i], bowStability[i], bowPower[i]);
    const float arrowStability[] = {0, 1, 2, 3, 3.5f, 4, 4.5f, 5, 4.5f, 5};
    const int arrowCoin[] = {0, 100, 200, 300, 600, 1000, 2000, 4000, 2500, 5000};
    for (std::size_t i = 0; i < std::size(arrowCoin); ++i)
        info.Arrows.emplace_back(arrowCoin[i], arrowStability[i]);
    for (int coin : {0, 20000}) info.Players.emplace_back(coin);
    info.Quiver = QuiverType({3000, 10000, 20000, 40000, 80000});
    for (int coin : {2000, 500}) info.Props.emplace_back(coin);
    for (int coin : {3000, 4000, 5000}) info.Parts.emplace_back(coin);
    for (int coin : {0, 5000, 20000, 40000, 80000, 120000}) info.Aims.emplace_back(coin);
    return info;
}

Lumo_ShopInfo::Lumo_ShopInfo() : shopInfo(DefaultCatalogue()) {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    if (!prefs.HasKey(kKey)) {
        SaveInfo();
        return;
    }
    // A failed read leaves the defaults in shopInfo and sets error, which makes SaveInfo refuse.
    stored::ReadRecord(prefs.GetString(kKey), kKey, shopInfo, error);
}

bool Lumo_ShopInfo::SaveInfo() {
    if (!Readable()) return false;
    engine::CurrentWorld().GetPrefs().SetString(kKey, stored::WriteRecord(shopInfo));
    return true;
}

}  // namespace Lumo
