#pragma once
// A shop catalogue of bows, arrows, characters, a quiver, props, parts and aims, kept under
// "BQ_ShopInfo" as JSON. The first construction builds the default catalogue and stores it; later
// ones read it back. Nothing stores a change until SaveInfo.
//
// A stored catalogue that cannot be read leaves the default one in memory, Readable() false and
// Error() saying why; SaveInfo then refuses, so the stored text is not written over.
#include <boost/describe.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Lumo {

// One item of the shop: its price, and whether it is owned and was bought.
class Commodity {
public:
    int Coin = 0;
    bool Is_Have = false;
    bool Is_Buy = false;

    virtual ~Commodity() = default;
    virtual bool IsHave() const = 0;

    BOOST_DESCRIBE_CLASS(Commodity, (), (Coin, Is_Have, Is_Buy), (), ())

protected:
    Commodity() = default;
    // An item that costs nothing is owned from the start.
    explicit Commodity(int coin) : Coin(coin), Is_Have(coin == 0) {}
};

class BowType : public Commodity {
public:
    float Stability = 0;
    float Power = 0;

    BowType() = default;
    BowType(int coin, float stability, float power) : Commodity(coin), Stability(stability), Power(power) {}
    bool IsHave() const override { return Is_Have; }

    BOOST_DESCRIBE_CLASS(BowType, (Commodity), (Stability, Power), (), ())
};

class ArrowType : public Commodity {
public:
    float Stability = 0;

    ArrowType() = default;
    ArrowType(int coin, float stability) : Commodity(coin), Stability(stability) {}
    bool IsHave() const override { return Is_Have; }

    BOOST_DESCRIBE_CLASS(ArrowType, (Commodity), (Stability), (), ())
};

class PlayerType : public Commodity {
public:
    PlayerType() = default;
    explicit PlayerType(int coin) : Commodity(coin) {}
    bool IsHave() const override { return Is_Have; }

    BOOST_DESCRIBE_CLASS(PlayerType, (Commodity), (), (), ())
};

// Bought level by level: the price is that of the next level, and it is owned once all are bought.
class QuiverType : public Commodity {
public:
    // The level shown once every level is bought.
    static constexpr int kTopLevel = 4;

    std::vector<int> Coins;

    QuiverType() = default;
    explicit QuiverType(std::vector<int> coins);
    bool IsHave() const override { return Level >= static_cast<int>(Coins.size()); }

    void Upgrade();
    int GetLevel() const { return IsHave() ? kTopLevel : Level; }
    int GetCoin() const;

    // For the stored form only.
    int StoredLevel() const { return Level; }
    void RestoreLevel(int level) { Level = level; }

    BOOST_DESCRIBE_CLASS(QuiverType, (Commodity), (Coins), (), ())

private:
    int Level = 0;
};

class PropType : public Commodity {
public:
    int Count = 0;

    PropType() = default;
    // A prop is owned by count, whatever it costs.
    explicit PropType(int coin) { Coin = coin; }
    bool IsHave() const override { return Count != 0; }

    BOOST_DESCRIBE_CLASS(PropType, (Commodity), (Count), (), ())
};

class PartsType : public Commodity {
public:
    PartsType() = default;
    explicit PartsType(int coin) : Commodity(coin) {}
    bool IsHave() const override { return Is_Have; }

    BOOST_DESCRIBE_CLASS(PartsType, (Commodity), (), (), ())
};

class AimType : public Commodity {
public:
    AimType() = default;
    explicit AimType(int coin) : Commodity(coin) {}
    bool IsHave() const override { return Is_Have; }

    BOOST_DESCRIBE_CLASS(AimType, (Commodity), (), (), ())
};

struct ShopInfo {
    std::vector<BowType> Bows;
    std::vector<ArrowType> Arrows;
    std::vector<PlayerType> Players;
    QuiverType Quiver;
    std::vector<PropType> Props;
    std::vector<PartsType> Parts;
    std::vector<AimType> Aims;
};
BOOST_DESCRIBE_STRUCT(ShopInfo, (), (Bows, Arrows, Players, Quiver, Props, Parts, Aims))

class Lumo_ShopInfo {
public:
    static constexpr std::string_view kKey = "BQ_ShopInfo";

    Lumo_ShopInfo();

    // Stores the catalogue; false, storing nothing, while the stored one is unreadable.
    bool SaveInfo();

    bool Readable() const { return error.empty(); }
    const std::string& Error() const { return error; }

    ShopInfo shopInfo;

    // The catalogue a new game starts with.
    static ShopInfo DefaultCatalogue();

private:
    std::string error;
};

}  // namespace Lumo
