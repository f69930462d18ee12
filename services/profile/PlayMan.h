#pragma once
// The player profile: an id made once, the first and last start, the count of login days, the
// removal of advertisements and a VIP level, kept as one JSON record under "Morvel_PlayMan_".
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace Ruvo {

struct PlayManBean {
    std::string uuid;
    std::string newTimeStr;  // "yyyy-MM-dd HH:mm:ss", local time of the first start
    std::string lastTimeStr;
    bool isNew = false;
    int loginDay = 1;
    bool isRemoveAd = false;
    int vipLevel = 0;

    std::string ToJson() const;
    // Nullopt for text that is not such a record; fields it leaves out keep their defaults.
    static std::optional<PlayManBean> FromJson(std::string_view text);
};

class PlayMan {
public:
    static constexpr std::string_view kKey = "Morvel_PlayMan_";

    // Loads the profile, counts a new login day and writes it back.
    explicit PlayMan(engine::World& world);
    static PlayMan& Instance();

    void Init();
    void SetRemoveAd();
    void SetNew();
    // Writes the record and reads it back.
    void UpdateAll();
    bool IsRemoveAd() const { return player.isRemoveAd; }
    bool IsNew() const { return player.isNew; }
    const std::string& GetUUID() const { return player.uuid; }

    // 32 lower-case hexadecimal digits of a new random identifier.
    static std::string NewUuid();

    PlayManBean player;

private:
    void Load();
    void CountLoginDay();
    engine::World& world_;
};

}  // namespace Ruvo
