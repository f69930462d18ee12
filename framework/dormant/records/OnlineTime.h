#pragma once
// A time stamp kept under "Lumo_OnlineTime" as "yyyy-MM-dd HH:mm:ss": the first time the game was
// online, until SetOnlineTime moves it to now. Constructing it reads the key, and stores now when
// there is none. An unreadable stored time leaves it unreadable: it reports a zero span and writes
// nothing until SetOnlineTime replaces the text.
#include <string>
#include <string_view>

#include "engine/core/datetime.h"

namespace Lumo {

class OnlineTime {
public:
    static constexpr std::string_view Tag = "Lumo_OnlineTime";

    OnlineTime();

    // The time since the stored stamp.
    engine::TimeSpan GetOnlineTime() const;
    void SetOnlineTime();

    bool Readable() const { return error.empty(); }
    const std::string& Error() const { return error; }

private:
    std::string DateTime_Online() const;
    bool HasKey_DateTime_Now() const;

    engine::DateTime _onlineTime;
    std::string error;
};

}  // namespace Lumo
