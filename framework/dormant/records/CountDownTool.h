#pragma once
// A named countdown kept in the preferences across runs: its start time under "<Tag>DateTime_Now"
// and, shared by every countdown of the class, a record of the advertisements watched for each tag
// and the hours each one takes off. Constructing a countdown reads its keys at once; one constructed
// with a tag for the first time starts now.
//
//     Lumo::CountDownTool chest("Chest", engine::TimeSpan::FromHours(2));
//     chest.SetSpeedHour(1);             // each advertisement takes an hour off
//     Lumo::CountDownTool::AddAD(1);      // ...off every countdown that has a rate
//     if (!chest.IsResidueTime()) Open();
//
// A stored record that cannot be read leaves the countdown unreadable (Readable() is false, Error()
// says why): it then writes nothing, so the stored text stays for whoever can mend it.
#include <boost/describe.hpp>

#include <map>
#include <string>
#include <string_view>

#include "engine/core/datetime.h"

namespace Lumo {

struct CountDownInfo {
    std::map<std::string, int> AD;         // tag -> advertisements counted
    std::map<std::string, int> SpeedHour;  // tag -> hours taken off by each advertisement
};
BOOST_DESCRIBE_STRUCT(CountDownInfo, (), (AD, SpeedHour))

class CountDownTool {
public:
    static constexpr std::string_view kInfoKey = "CountDownTool";
    static constexpr std::string_view kStartKeySuffix = "DateTime_Now";

    CountDownTool() : CountDownTool(kInfoKey) {}
    CountDownTool(std::string tag, engine::TimeSpan length)
        : CountDownTool(kInfoKey, std::move(tag), length) {}
    virtual ~CountDownTool() = default;

    // The rate of this countdown's tag, set once: a later call for the same tag changes nothing.
    void SetSpeedHour(int hours);
    // Counts `count` advertisements for every tag, and moves back the start of every countdown that
    // has a rate by count x its hours. Nothing when no record is stored yet. Countdowns already
    // constructed see the change when they are constructed again.
    void AddAD(int count);
    int GetAd() const;
    // One second more elapsed; the owner calls it once a second.
    void CountDownUpdate() { _valueTime = _valueTime + _seconds; }
    // Negative once overdue.
    engine::TimeSpan GetResidueTime() const { return _targetTime - _valueTime; }
    // Whether time is left, or exactly none.
    bool IsResidueTime() const { return _targetTime >= _valueTime; }
    // Forgets this tag's start and advertisements; its rate stays.
    void ClearData();

    const std::string& Tag() const { return tag; }
    engine::TimeSpan Elapsed() const { return _valueTime; }
    engine::DateTime StartTime() const { return _nowTime; }
    bool Readable() const { return error.empty(); }
    const std::string& Error() const { return error; }

protected:
    explicit CountDownTool(std::string_view infoKey);
    CountDownTool(std::string_view infoKey, std::string tag, engine::TimeSpan length);

private:
    std::string Info() const;
    std::string DateTime_Now() const { return tag + std::string(kStartKeySuffix); }
    bool HasKey_DateTime_Now() const;
    // Reads the shared record; false, with the error kept, when it cannot be read.
    bool LaodInfo();
    void SaveInfo() const;

    std::string infoKey;
    std::string tag;
    engine::TimeSpan _targetTime;
    engine::DateTime _nowTime;
    engine::TimeSpan _valueTime;
    engine::TimeSpan _seconds = engine::TimeSpan::FromSeconds(1);
    CountDownInfo _info;
    std::string error;
};

// The same countdown over a record of its own; the start keys are shared with CountDownTool.
class NewCurrencyOrderRequest : public CountDownTool {
public:
    static constexpr std::string_view kInfoKey = "NewCurrencyOrderRequest_Info";

    NewCurrencyOrderRequest() : CountDownTool(kInfoKey) {}
    NewCurrencyOrderRequest(std::string tag, engine::TimeSpan length)
        : CountDownTool(kInfoKey, std::move(tag), length) {}
};

}  // namespace Lumo
