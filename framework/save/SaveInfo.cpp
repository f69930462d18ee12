/*
 * Loads and stores a record as one text in the world's preferences, with a flag that can refuse
 * saving. Load, which Create runs once the codec and key are set, ends in one of three ways: Init
 * for an absent value, the codec's read for a good one, or a set-aside copy and a clean start for
 * a bad one. The codec does the type-specific work.
 */
#include "framework/save/SaveInfo.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace Lumo {

namespace {

struct SaveGuard {
    bool blocked = false;
    std::string reason;
};

}  // namespace

void SaveInfo::BlockSaving(std::string reason) {
    SaveGuard& guard = engine::Single<SaveGuard>();
    guard.blocked = true;
    guard.reason = std::move(reason);
}

bool SaveInfo::SavingBlocked() {
    // FindSingle gives null while there is no SaveGuard, which counts as not blocked.
    const SaveGuard* guard = engine::CurrentWorld().FindSingle<SaveGuard>();
    return guard && guard->blocked;
}

std::string SaveInfo::ToText() const {
    return codec_ ? codec_->write(*this) : std::string();
}

void SaveInfo::Save() {
    if (!codec_) {
        engine::LogError(fmt::format("The record under {} was not made by SaveInfo::Create and is not saved",
                                     SaveInfo_key));
        return;
    }
    if (SavingBlocked()) {
        engine::LogError(fmt::format("The record under {} is not saved: {}", SaveInfo_key,
                                     engine::Single<SaveGuard>().reason));
        return;
    }
    engine::CurrentWorld().GetPrefs().SetString(SaveInfo_key, codec_->write(*this));
}

void SaveInfo::Load() {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    const auto& stored = prefs.Store().Values();
    const auto found = stored.find(SaveInfo_key);
    if (found == stored.end()) {
        Init();
        Charge();
        return;
    }
    // Reported when the stored value has another type, in which case the codec is not asked.
    std::string error = "it is not a text";
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        if (codec_->read(*this, *text, error)) {
            Charge();
            return;
        }
    }
    // The copy comes first, while the key and the stored value are still those that failed.
    SetAsideUnreadable(error);
    StartClean();
    Init();
    Charge();
}

// What the failed read left half-filled goes; the key is set again, since the reset forgets it.
void SaveInfo::StartClean() {
    // The reset clears codec_ as well, and Save refuses a record without one, so the pointer is
    // carried across.
    const detail::RecordCodec* codec = codec_;
    codec->reset(*this);
    codec_ = codec;
    SaveInfo_key = std::string(kDefaultKey);
    SetKey();
}

void SaveInfo::SetAsideUnreadable(const std::string& reason) {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    std::string aside;
    for (int number = 1;; ++number) {
        aside = fmt::format("{}{}{}", SaveInfo_key, kUnreadableMark, number);
        if (!prefs.HasKey(aside)) break;
    }
    // The value is copied as stored, text or not. The find needs no end check because Load has
    // just found this key.
    prefs.Store().Set(aside, prefs.Store().Values().find(SaveInfo_key)->second);
    engine::LogError(
        fmt::format("The record under {} could not be read ({}); it is kept under {} and a new game "
                    "starts",
                    SaveInfo_key, reason, aside));
}

}  // namespace Lumo
