// Equipment, skills and partners with their catalogue entries, the summon levels, the skill levels
// and the names and descriptions that go with them.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "BakeContext.h"

namespace {

constexpr int kQualities = 7;
constexpr int kSkillLevels = 100;
// The weights of one summon level add up to this.
constexpr int kSummonRoll = 1000000;
// Tween flights of the skill objects, in seconds, that a lifetime must leave room for.
constexpr double kMargin = 0.1;

// Ids start one above the base: with a base of 1000, index 0 is "1001".
std::string ItemId(int idBase, int index) {
    return std::to_string(idBase + index + 1);
}

// The quality of each item of a kind, lowest first, from how many items each quality has.
std::vector<int> Qualities(const BakeContext& context, const std::string& kind) {
    // Counts of 2, 1 and then zeros give 1, 1, 2. The list needs an entry for each of the
    // kQualities qualities, with 0 for one that has no items. An item's place in the result also
    // sets its id, so changing a count shifts the ids of the items after it.
    std::vector<int> qualities;
    const boost::json::array& counts = context.Curve("items." + kind + ".qualities").as_array();
    for (int q = 0; q < kQualities; ++q) {
        for (int i = 0; i < static_cast<int>(counts[static_cast<std::size_t>(q)].to_number<double>()); ++i) {
            qualities.push_back(q + 1);
        }
    }
    return qualities;
}

// "key:growth,value" from a quality's value and the share of it that each level adds.
std::string Attribute(const BakeContext& context, const std::string& path, int quality) {
    // Qualities count from 1 and the list from 0. A value of 20 with a growth of 0.05 gives
    // "key:1,20".
    double value =
        context.Curve(path + ".values").as_array()[static_cast<std::size_t>(quality - 1)].to_number<double>();
    double growth = value * context.Number(path + ".growth");
    return fmt::format("{}:{},{}", std::string(context.Curve(path + ".key").as_string()), Decimal(growth, 4),
                       Decimal(value, 4));
}

double ByQuality(const BakeContext& context, const std::string& path, int quality) {
    return context.Curve(path).as_array()[static_cast<std::size_t>(quality - 1)].to_number<double>();
}

// The name is a text key, not the text itself; Equipment and Skills add their texts under the same
// "item_" key.
boost::json::object CatalogueEntry(const std::string& id, int quality, int itemType) {
    boost::json::object entry;
    entry["ID"] = id;
    entry["itemIcon"] = "item_" + id;
    entry["name"] = "item_" + id;
    entry["quality"] = quality;
    entry["itemType"] = itemType;
    return entry;
}

// Bakes the item tables from the shared context. Equipment, Skills and Partners each emit their
// own tables and also append to _catalogue, which Catalogue completes and emits, so it has to run
// after them.
class ItemBaker {
public:
    explicit ItemBaker(BakeContext& context) : _context(context) {}

    // An item's name says what its icon shows: the shapes of its kind in turn, and a finer material
    // for each run of items, the last material going to all that are left.
    void Equipment() {
        boost::json::array rows;
        const boost::json::array& materials = _context.Curve("items.materials").as_array();
        const int perMaterial = _context.Whole("items.itemsPerMaterial");
        // Runs on from weapons to armours, while i starts again for each kind. Both kinds share
        // the weapons' id base, so after 30 weapons the first armour has index 30 and the id base
        // + 31.
        int index = 0;
        for (const char* kind : {"weapons", "armours"}) {
            std::string path = std::string("items.") + kind;
            const boost::json::array& shapes = _context.Curve(path + ".shapes").as_array();
            std::vector<int> qualities = Qualities(_context, kind);
            for (std::size_t i = 0; i < qualities.size(); ++i, ++index) {
                int quality = qualities[i];
                std::string id = ItemId(_context.Whole("items.weapons.idBase"), index);
                boost::json::object row;
                row["ID"] = id;
                row["OwnAttribute"] = Attribute(_context, path + ".own", quality);
                row["TakeAttribute"] = Attribute(_context, path + ".take", quality);
                rows.push_back(std::move(row));
                _catalogue.push_back(CatalogueEntry(id, quality, 3));
                // With 10 items to a material and 4 materials, item 25 takes material 2 and item
                // 47 is held at the last, 3. The number per material must not be 0.
                std::size_t material =
                    std::min(i / static_cast<std::size_t>(perMaterial), materials.size() - 1);
                // Shapes repeat in turn: with 5 of them, item 7 takes shape 2.
                std::string shape(shapes[i % shapes.size()].as_string());
                // The looked-up texts are copied into the field map and Fill returns a new value,
                // so nothing still points into the context's list when AddText grows it.
                _context.AddText(
                    "item_" + id,
                    _context.Fill("EquipName",
                                  {{"material", _context.Text("@EquipMaterial." +
                                                              std::string(materials[material].as_string()))},
                                   {"shape", _context.Text("@EquipShape." + shape)}}));
            }
        }
        _context.Emit("EquipmentConfigData", std::move(rows));
    }

    void Partners() {
        boost::json::array rows;
        std::vector<int> qualities = Qualities(_context, "partners");
        for (std::size_t i = 0; i < qualities.size(); ++i) {
            int quality = qualities[i];
            std::string id = ItemId(_context.Whole("items.partners.idBase"), static_cast<int>(i));
            double attack = ByQuality(_context, "items.partners.attack", quality);
            boost::json::object row;
            row["ID"] = id;
            row["OwnAttribute"] = Attribute(_context, "items.partners.own", quality);
            // The second figure is a share of the first: an attack of 2 with an attackGrowth of
            // 0.1 gives 2 and 0.2.
            row["PetAttackB"] = Decimal(attack, 4);
            row["PetAttackA"] = Decimal(attack * _context.Number("items.partners.attackGrowth"), 4);
            row["PetAttackSpeed"] = Decimal(ByQuality(_context, "items.partners.attackSpeed", quality), 2);
            rows.push_back(std::move(row));
            _catalogue.push_back(CatalogueEntry(id, quality, 5));
        }
        _context.Emit("PartnerConfigData", std::move(rows));
    }

    void Skills() {
        boost::json::array skills;
        boost::json::array levels;
        std::vector<int> qualities = Qualities(_context, "skills");
        const boost::json::array& designs = _context.Curve("skills").as_array();
        // Designs are matched to skills by position alone, so a missing or extra one would give
        // skills the wrong design.
        if (designs.size() != qualities.size()) BakeContext::Fail("curves.json: one skill design per skill");
        for (std::size_t i = 0; i < qualities.size(); ++i) {
            // Groups are numbered from 101 in the order of the designs, and the SkillName texts
            // are keyed by them. Moving a design therefore changes its group, its name and the ids
            // of its levels.
            std::string group = std::to_string(101 + i);
            std::string id = ItemId(_context.Whole("items.skills.idBase"), static_cast<int>(i));
            boost::json::object row;
            row["ID"] = id;
            row["GroupID"] = group;
            row["OwnAttribute"] = Attribute(_context, "items.skills.own", qualities[i]);
            skills.push_back(std::move(row));
            _catalogue.push_back(CatalogueEntry(id, qualities[i], 4));
            // AddText takes its texts by value, so the name is copied before the list it comes
            // from can move.
            _context.AddText("item_" + id, _context.Text("SkillName" + group));
            for (int level = 1; level <= kSkillLevels; ++level) {
                levels.push_back(SkillLevel(designs[i].as_object(), group, level));
            }
        }
        // Hero skills bring their own group and get a single row, level 1. They are not items, so
        // they add nothing to the skill table or the catalogue.
        for (const auto& design : _context.Curve("heroSkills").as_array()) {
            levels.push_back(SkillLevel(design.as_object(), std::string(design.at("group").as_string()), 1));
        }
        // Enemy attacks go into the same table with just an id, a group and a range, copied as the
        // curves give them; they have no damage, cooldown or description here.
        for (const auto& attack : _context.Curve("enemyAttacks").as_array()) {
            boost::json::object row;
            row["ID"] = attack.at("id");
            row["GroupID"] = attack.at("group");
            row["FireRange"] = attack.at("range");
            levels.push_back(std::move(row));
        }
        _context.Emit("SkillConfigData", std::move(skills));
        _context.Emit("SkillDataConfigData", std::move(levels));
    }

    void Catalogue() {
        // Items that no other method makes are listed in the curves with their id, quality and
        // type, and follow the baked ones.
        for (const auto& entry : _context.Curve("catalogue").as_array()) {
            _catalogue.push_back(CatalogueEntry(std::string(entry.at("id").as_string()),
                                                static_cast<int>(entry.at("quality").to_number<double>()),
                                                static_cast<int>(entry.at("type").to_number<double>())));
        }
        // The move hands the rows over, so entries added after this would not reach the table.
        _context.Emit("ItemConfigData", std::move(_catalogue));
    }

    void Summons() {
        boost::json::array rows;
        // One experience list serves the three kinds, by level, so it must be as long as the
        // longest list of weights.
        const boost::json::array& exp = _context.Curve("summons.exp").as_array();
        int kindIndex = 0;
        for (const char* kind : {"equip", "skill", "partner"}) {
            const boost::json::array& weights =
                _context.Curve(std::string("summons.weights.") + kind).as_array();
            for (std::size_t level = 0; level < weights.size(); ++level) {
                const boost::json::array& w = weights[level].as_array();
                static constexpr const char* kColumns[] = {"greenWeight",  "blueWeight", "purpleWeight",
                                                           "orangeWeight", "cyanWeight", "redWeight"};
                boost::json::object row;
                // The kind's number comes first, then the level in two digits: equip level 12 is
                // "112" and partner level 3 is "303".
                row["ID"] = fmt::format("{}{:02d}", kindIndex + 1, level + 1);
                row["type"] = kind;
                row["level"] = std::to_string(level + 1);
                row["exp"] = exp[level];
                // White has no weight of its own in the curves and takes what the others leave: if
                // they add up to 250000, white gets 750000. That keeps the total at kSummonRoll,
                // and a negative rest means the others already exceed it.
                int rest = kSummonRoll;
                for (std::size_t c = 0; c < std::size(kColumns); ++c) {
                    int weight = static_cast<int>(w[c].to_number<double>());
                    row[kColumns[c]] = weight;
                    rest -= weight;
                }
                if (rest < 0)
                    BakeContext::Fail(
                        fmt::format("summon weights of {} level {} pass a million", kind, level));
                row["whiteWeight"] = rest;
                rows.push_back(std::move(row));
            }
            ++kindIndex;
        }
        _context.Emit("DrawCardConfigData", std::move(rows));
    }

private:
    // One level of a skill. Its lifetime is made long enough for every tick and flight of the
    // skill's kind, and its description states the level's figures.
    boost::json::object SkillLevel(const boost::json::object& design, const std::string& group, int level) {
        std::string kind(design.at("kind").as_string());
        const boost::json::array& damageCurve = design.at("damage").as_array();
        // Damage grows in a straight line from level 1: a curve of [1.2, 0.1] gives 1.6 at level
        // 5.
        double damage = damageCurve[0].to_number<double>() + damageCurve[1].to_number<double>() * (level - 1);
        // A figure the design leaves out counts as 0, so a design lists only what its kind uses.
        auto number = [&](const char* name) {
            return design.contains(name) ? design.at(name).to_number<double>() : 0.0;
        };
        int times = static_cast<int>(number("times"));
        double tick = number("tick");
        double interval = number("interval");
        double cooldown = number("cooldown");
        double lifetime = Lifetime(kind, times, tick, interval, number("shots"), cooldown);
        // A buff is exempt because its lifetime is its cooldown, which this test would always
        // refuse.
        if (kind != "buff" && cooldown <= lifetime) {
            BakeContext::Fail("skill group " + group + ": the cooldown must be longer than the lifetime");
        }
        // Three digits for the level keep ids the same length within a group: group 101 at level 7
        // is "101007", and level 100 still fits.
        std::string id = fmt::format("{}{:03d}", group, level);
        boost::json::object row;
        row["ID"] = id;
        row["GroupID"] = group;
        row["Damage"] = Decimal(damage, 4);
        row["CoolDown"] = cooldown;
        row["MinCD"] = std::round(lifetime * 100) / 100;
        row["DamageTimes"] = times;
        row["DamageTime"] = tick;
        row["AttackInterVal"] = interval;
        row["FireRange"] = number("range");
        // Buffs keep one decimal, so 0.125 reads 12.5%; the damage of other kinds is shown as a
        // whole percentage, 1.6 as 160%.
        std::string percent =
            kind == "buff" ? Decimal(damage * 100, 1) + "%" : Decimal(damage * 100, 0) + "%";
        // Each kind has its own pattern, "@SkillInfo." and the kind. The same fields go to all of
        // them, as Fill ignores those a pattern does not mention.
        _context.AddText(
            "SkillInfo" + id,
            _context.Fill("SkillInfo." + kind, {{"damage", BakeContext::Same(percent)},
                                                {"times", BakeContext::Same(std::to_string(times))},
                                                {"tick", BakeContext::Same(Decimal(tick, 2))},
                                                {"interval", BakeContext::Same(Decimal(interval, 2))},
                                                {"lifetime", BakeContext::Same(Decimal(lifetime, 1))},
                                                {"shots", BakeContext::Same(WholeText(number("shots")))}}));
        return row;
    }

    static double Lifetime(const std::string& kind, int times, double tick, double interval, double shots,
                           double cooldown) {
        // Five shots 0.2 apart give 1 + 0.3 + 0.05 = 1.35 seconds.
        if (kind == "shooter") return shots * interval + 0.3 + kMargin / 2;
        if (kind == "coins") return 9 * interval + 0.8 + kMargin;
        if (kind == "drop") return 0.5 + 0.5 + kMargin;
        if (kind == "buff") return cooldown;
        if (kind == "chainDrop") return (times - 1) * tick + 0.5 + kMargin;
        // Only the gaps between ticks count: 4 times with a tick of 0.5 last 3 * 0.5 + 0.1 = 1.6
        // seconds.
        if (kind == "chain" || kind == "area") return (times - 1) * tick + kMargin;
        if (kind == "delayed") return 1.7 + kMargin;
        if (kind == "dropper") return (times - 1) * tick + 1.0 + kMargin;
        if (kind == "single") return kMargin * 2;
        if (kind == "pulse") return (times - 1) * 0.7 + kMargin;
        // Here each time takes a full tick, so the same 4 times of 0.5 last 2.1 seconds.
        if (kind == "ticks") return times * tick + kMargin;
        if (kind == "petArea") return tick + 0.65 + (times - 1) * tick + kMargin;
        // Fail does not return, so no value is needed after it. A new kind needs a line above and
        // a SkillInfo pattern.
        BakeContext::Fail("unknown skill kind " + kind);
    }

    // Held by reference, so the context must outlive the baker.
    BakeContext& _context;
    boost::json::array _catalogue;
};

}  // namespace

// The order of the first three calls is the order of their rows in the catalogue table. Summons
// shares nothing with the others and could run anywhere.
void BakeItemTables(BakeContext& context) {
    ItemBaker baker(context);
    baker.Equipment();
    baker.Skills();
    baker.Partners();
    baker.Catalogue();
    baker.Summons();
}
