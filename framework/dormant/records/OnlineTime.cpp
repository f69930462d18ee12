/*
 * Measures the time since a stored stamp, which the constructor reads or, on the first run,
 * creates through SetOnlineTime.
 */
#include "framework/dormant/records/OnlineTime.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "framework/dormant/records/StoredText.h"

namespace Lumo {

OnlineTime::OnlineTime() {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    if (!HasKey_DateTime_Now()) {
        SetOnlineTime();
        return;
    }
    // On failure error is set and the stored text stays as it was.
    if (const auto stored = stored::ReadDate(prefs, Tag, error)) _onlineTime = *stored;
}

std::string OnlineTime::DateTime_Online() const {
    return engine::CurrentWorld().GetPrefs().GetString(Tag);
}

bool OnlineTime::HasKey_DateTime_Now() const {
    return engine::CurrentWorld().GetPrefs().HasKey(Tag);
}

engine::TimeSpan OnlineTime::GetOnlineTime() const {
    return Readable() ? engine::Now() - _onlineTime : engine::TimeSpan{};
}

void OnlineTime::SetOnlineTime() {
    _onlineTime = engine::Now();
    engine::CurrentWorld().GetPrefs().SetString(Tag, _onlineTime.ToString());
    // The text just written replaces any unreadable one, so the object becomes readable again.
    error.clear();
}

}  // namespace Lumo
