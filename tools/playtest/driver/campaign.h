#pragma once
// Weeks of the game as one player plays them: H hours a day from a new game, a restart every day
// and the calendar moved on to the next morning. It prints when each feature opened and, for every
// day, the level, the main task and the longest wait for a task; then it checks the pacing the game
// is tuned to and prints its figures last.
#include <cstdint>

namespace playtest {

struct CampaignPlan {
    int days = 1;
    double hours = 1;  // of play a day; fractions allowed
    std::uint64_t seed = 1;
};

// The process status: 0 when the play went through and every pacing target that the plan covers
// was met.
int PlayCampaign(const CampaignPlan& plan);

}  // namespace playtest
