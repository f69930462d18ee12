/*
 * Keeps the in-memory values beside a record of what changed since the last commit, and gives
 * typed access on top. Each change goes to both: reads see it at once, while the record waits for
 * a store's Commit to take it. The base class does no locking of its own.
 */
#include <limits>

#include "engine/prefs/prefs.h"

namespace engine {

void PrefsStore::Set(std::string_view key, PrefValue value) {
    values_.insert_or_assign(std::string(key), value);
    // One entry per key, so setting a key three times before a commit writes only the last value.
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStore::Erase(std::string_view key) {
    if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
    // Recorded even if the key is not in memory; nullopt replaces a value still waiting to be
    // written.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsStore::EraseAll() {
    values_.clear();
    // Earlier changes are moot after a wipe. Keys set later collect here again and are applied
    // after it.
    pending_.clear();
    eraseAll_ = true;
}

namespace {

class MemoryStore final : public PrefsStore {
public:
    void Commit() override {
        // Nothing will be written, but without this the record would keep growing.
        pending_.clear();
        eraseAll_ = false;
    }
    void Flush() override {}
    std::string LastError() const override { return {}; }
};

// Null both for an absent key and for one holding another type, so a number stored with SetInt
// gives GetFloat its fallback.
template <class T>
const T* Stored(const PrefsStore& store, std::string_view key) {
    auto found = store.Values().find(key);
    return found == store.Values().end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

std::unique_ptr<PrefsStore> MemoryPrefs() {
    return std::make_unique<MemoryStore>();
}

bool Prefs::HasKey(std::string_view key) const {
    return store_->Values().contains(key);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = Stored<std::string>(*store_, key);
    return text ? *text : std::string(fallback);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const auto* number = Stored<std::int64_t>(*store_, key);
    // Stored integers have 64 bits. One that does not fit, such as 3000000000 with a 32-bit int,
    // gives the fallback instead of a truncated number.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return int(*number);
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    const auto* number = Stored<double>(*store_, key);
    return number ? float(*number) : fallback;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    store_->Set(key, std::string(value));
}
void Prefs::SetInt(std::string_view key, int value) {
    store_->Set(key, std::int64_t{value});
}
void Prefs::SetFloat(std::string_view key, float value) {
    store_->Set(key, double{value});
}
void Prefs::DeleteKey(std::string_view key) {
    store_->Erase(key);
}
void Prefs::DeleteAll() {
    store_->EraseAll();
}

void Prefs::Save() {
    // Flush waits only for what was committed, so Commit must come first.
    store_->Commit();
    store_->Flush();
}

}  // namespace engine
