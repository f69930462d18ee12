#pragma once
// What a local provider was asked to send: kept in memory, the newest last, the oldest dropped once
// the record is full, so a long session costs a fixed amount and nothing leaves the machine.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/analytics/app_services.h"

namespace platform {

struct RecordedCall {
    std::string what;  // the operation: "event", "user_id", "ad_revenue" ...
    std::string name;
    std::vector<EventParameter> parameters;
    double number = 0;
};

class CallRecord {
public:
    static constexpr std::size_t kKeptCalls = 256;

    void Add(RecordedCall call) {
        if (calls_.size() == kKeptCalls) calls_.pop_front();
        calls_.push_back(std::move(call));
    }
    const std::deque<RecordedCall>& Calls() const { return calls_; }
    // The calls of one operation, oldest first.
    std::vector<RecordedCall> Of(std::string_view what) const {
        std::vector<RecordedCall> found;
        for (const RecordedCall& call : calls_) {
            if (call.what == what) found.push_back(call);
        }
        return found;
    }
    void Clear() { calls_.clear(); }

private:
    std::deque<RecordedCall> calls_;
};

}  // namespace platform
