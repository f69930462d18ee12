#pragma once
// Base of a saved record: one JSON text with type names under one preferences key that the record
// chooses. A record is made through Create, which loads it at once: filled in place from the stored
// text, or set to new-game values by Init when nothing is stored; Charge runs after either.
//
//     class TQ_SaveInfo : public Lumo::SaveInfo { ... described public fields ... };
//     LUMO_SAVE_RECORD(TQ_SaveInfo);                      // in TQ_SaveInfo.cpp
//     Info = Lumo::SaveInfo::Create<TQ_SaveInfo>();
//
// A stored text that cannot be read is kept under a key of its own that nothing overwrites (the
// record's key, "_unreadable_" and a number), a console error says so, and the record starts again
// from a clean new game. Saving stops for the rest of the world's life once the boot has failed, so
// that a half-started game never writes over the player's record.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Lumo {

class SaveInfo;

namespace detail {

// How the concrete record is written and read; LUMO_SAVE_RECORD makes it in the record's .cpp.
struct RecordCodec {
    std::string (*write)(const SaveInfo& record);
    // Fills the record in place; false, with the reason, when the text does not fit it.
    bool (*read)(SaveInfo& record, std::string_view text, std::string& error);
    // Puts the record back as its constructor made it.
    void (*reset)(SaveInfo& record);
};

template <class T>
const RecordCodec& CodecOf();

}  // namespace detail

class SaveInfo {
public:
    static constexpr std::string_view kDefaultKey = "Game_Key_Info";
    static constexpr std::string_view kUnreadableMark = "_unreadable_";

    virtual ~SaveInfo() = default;

    // Makes a record once its own members exist, then sets its key and loads it.
    template <class T>
    static std::unique_ptr<T> Create() {
        auto record = std::make_unique<T>();
        record->codec_ = &detail::CodecOf<T>();
        record->SaveInfo_key = std::string(kDefaultKey);
        record->SetKey();
        record->Load();
        return record;
    }

    // Sets SaveInfo_key.
    virtual void SetKey() = 0;
    // Writes the whole record under its key, replacing what was stored.
    virtual void Save();

    const std::string& Key() const { return SaveInfo_key; }
    // The record's text as Save writes it.
    std::string ToText() const;

    // From now on no record of this world is saved; the reason goes to the console on every attempt.
    static void BlockSaving(std::string reason);
    static bool SavingBlocked();

    BOOST_DESCRIBE_CLASS(SaveInfo, (), (), (), ())

protected:
    SaveInfo() = default;
    SaveInfo(const SaveInfo&) = default;
    SaveInfo& operator=(const SaveInfo&) = default;
    SaveInfo(SaveInfo&&) = default;
    SaveInfo& operator=(SaveInfo&&) = default;

    // New-game values, when no stored text exists.
    virtual void Init() = 0;
    // After every load, whichever way it went.
    virtual void Charge() {}

    std::string SaveInfo_key{kDefaultKey};

private:
    void Load();
    void StartClean();
    void SetAsideUnreadable(const std::string& reason);

    const detail::RecordCodec* codec_ = nullptr;
};

// A record type with no members.
struct KeyInfo {};
BOOST_DESCRIBE_STRUCT(KeyInfo, (), ())

}  // namespace Lumo

// Makes the record's reader and writer; once, in the record's .cpp, after including
// "framework/save/SaveFields.h".
#define LUMO_SAVE_RECORD(Type) template const ::Lumo::detail::RecordCodec& ::Lumo::detail::CodecOf<Type>()
