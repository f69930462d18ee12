/*
 * Runs the game in fixed steps and reduces what it measures to one SoakHour per game hour, then
 * judges those hours for growth. Soak steps the driver, taps the boss button at intervals and,
 * once per game second, draws the picture before SampleCounts and PictureWatch raise the hour's
 * peaks. At the end of an hour it adds the resident memory and the node names, stores the entry
 * and starts a fresh one. SoakGrowth works on the finished list alone and returns readable lines,
 * empty when nothing grew or strayed.
 */
#include "driver/soak.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "battle/camera/TQ_BgCtr.h"
#include "battle/camera/TQ_CameraCtr.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "driver/driver.h"
#include "engine/core/node.h"
#include "engine/core/routine_runner.h"
#include "engine/core/timer_runner.h"
#include "engine/core/world.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/render_system.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "services/language/LanguageManager.h"
#include "services/ui/MessageCenter.h"

namespace playtest {
namespace {

constexpr double kStep = 1.0 / 30;   // seconds of game time a frame
constexpr int kStepsPerSample = 30;  // the counts are taken, and a picture drawn, once a second
constexpr double kSecondsPerHour = 3600;
constexpr double kRechallengeEvery = 600;  // seconds
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// The listeners of a control whose one event is a change of its value, when it is of one of these kinds.
template <class... Kinds>
std::optional<std::size_t> ValueListeners(const engine::Component& component) {
    // Stays empty when the component is none of the kinds, which the caller must tell apart from a
    // control that has zero listeners. The fold below stops at the first cast that succeeds,
    // because take returns true there.
    std::optional<std::size_t> count;
    const auto take = [&](const auto* control) {
        if (control) count = control->onValueChanged.ListenerCount();
        return control != nullptr;
    };
    (take(dynamic_cast<const Kinds*>(&component)) || ...);
    return count;
}

// The first kind that matches decides the count, and a component of any other kind adds 0. A new
// kind of control with events needs a branch here, or its listeners go uncounted.
std::size_t ListenersOf(const engine::Component& component) {
    if (auto* button = dynamic_cast<const engine::Button*>(&component))
        return button->onClick.ListenerCount();
    if (const auto count = ValueListeners<engine::Toggle, engine::Slider, engine::Scrollbar,
                                          engine::ScrollRect, engine::Dropdown>(component))
        return *count;
    if (auto* skeleton = dynamic_cast<const engine::SkeletonPlayer*>(&component))
        return skeleton->ListenerCount();
    if (auto* effect = dynamic_cast<const engine::ParticleEffect*>(&component))
        return effect->ListenerCount();
    if (auto* trigger = dynamic_cast<const engine::EventTrigger*>(&component)) {
        return trigger->onPointerEnter.ListenerCount() + trigger->onPointerExit.ListenerCount() +
               trigger->onPointerDown.ListenerCount() + trigger->onPointerUp.ListenerCount() +
               trigger->onPointerClick.ListenerCount() + trigger->onBeginDrag.ListenerCount() +
               trigger->onDrag.ListenerCount() + trigger->onEndDrag.ListenerCount() +
               trigger->onScroll.ListenerCount();
    }
    return 0;
}

struct TreeCounts {
    std::size_t nodes = 0, listeners = 0;
};

// Nodes that share a name add up under one entry, so copies that pile up show as a rising number.
void CountNames(const engine::Node& node, std::map<std::string, std::size_t>& names) {
    ++names[node.Name()];
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CountNames(node.Child(i), names);
}

void CountTree(const engine::Node& node, TreeCounts& counts) {
    ++counts.nodes;
    for (const auto& component : node.Components()) counts.listeners += ListenersOf(*component);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CountTree(node.Child(i), counts);
}

double HeapMegabytes() {
    // uordblks covers the blocks in use inside the arenas and hblkhd those mapped directly from
    // the system, where large allocations go, so the sum is needed to see both.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kBytesPerMegabyte;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The value follows the six characters of the label and is in kB: "VmRSS: 204800 kB" gives
        // 200. Without such a line the result is 0.
        if (line.starts_with("VmRSS:")) return std::atof(line.c_str() + 6) / 1024;
    }
    return 0;
}

// Where the picture stands against the places it started from.
class PictureWatch {
public:
    // Takes the reference offset and background place at construction, so it must be made before
    // the first step and while the level has a player.
    explicit PictureWatch(engine::World& world) : world_(&world) {
        const engine::Node& hero = battle::Level().Player()->GetNode();
        offset_ = battle::Camera().GetNode().Position() - hero.Position();
        backgroundStart_ = battle::Background().GetNode().Position().x;
    }

    void Sample(SoakHour& hour) {
        const double pixelsPerUnit = world_->Single<engine::RenderSystem>().View().pixelsPerUnit;
        const engine::Node& hero = battle::Level().Player()->GetNode();
        const engine::Vec3 apart = battle::Camera().GetNode().Position() - hero.Position();
        // Compares the camera's offset from the hero with the starting one, so walking along
        // together adds nothing; the world distance is then turned into pixels.
        hour.cameraPixels = std::max(hour.cameraPixels, glm::length(apart - offset_) * pixelsPerUnit);
        // The distance moved, counted in background steps, should be a whole number. At 3.02 steps
        // the stray part is 0.02 of a step, which is scaled by the step length and the pixels per
        // unit.
        const double steps =
            (battle::Background().GetNode().Position().x - backgroundStart_) / TQ_BgCtr::kStep;
        hour.backgroundPixels = std::max(
            hour.backgroundPixels, std::abs(steps - std::round(steps)) * TQ_BgCtr::kStep * pixelsPerUnit);
        // With the sliding camera at rest in the middle, the hero stands at one place of the screen.
        const engine::Node* sliding = battle::Camera().SlidingCamera();
        if (!sliding || sliding->LocalPosition().x != 0) return;
        const engine::Vec2 place = world_->Single<engine::RenderSystem>().View().ToScreen(hero.Position());
        // The first sample with the sliding camera at rest sets the mark and so measures 0; the
        // mark then holds for all later hours.
        if (!placed_) heroPlace_ = place, placed_ = true;
        hour.heroPixels = std::max(hour.heroPixels, glm::length(place - heroPlace_));
    }

private:
    engine::World* world_;
    engine::Vec3 offset_;
    double backgroundStart_ = 0;
    engine::Vec2 heroPlace_{0, 0};
    bool placed_ = false;
};

void SampleCounts(engine::World& world, SoakHour& hour) {
    TreeCounts tree;
    CountTree(world.SceneRoot(), tree);
    // The handlers of the language message are held by the message centre rather than by a
    // component, so the walk through the tree does not find them.
    tree.listeners += Ruvo::UI::MessageCenter::HandlerCount(Ruvo::Language::LanguageManager::kMessage);
    // Each figure keeps the highest sample of the hour, which is why a new SoakHour must start
    // from zeros.
    hour.nodes = std::max(hour.nodes, tree.nodes);
    hour.listeners = std::max(hour.listeners, tree.listeners);
    hour.timers = std::max(hour.timers, world.Timers().Count());
    hour.tweens = std::max(hour.tweens, world.Tweens().ActiveCount());
    hour.routines = std::max(hour.routines, world.Routines().Count());
    hour.heapMegabytes = std::max(hour.heapMegabytes, HeapMegabytes());
}

}  // namespace

std::vector<SoakHour> Soak(Driver& game, const SoakOptions& options) {
    std::vector<SoakHour> hours;
    PictureWatch picture(game.World());
    // 24 hours make 2,592,000 steps, an hour 108,000 and the wait between boss challenges 18,000.
    // Rounding matters because 1/30 has no exact binary form, and cutting off the fraction could
    // lose a step.
    const long steps = std::lround(options.hours * kSecondsPerHour / kStep);
    const long stepsPerHour = std::lround(kSecondsPerHour / kStep);
    const long stepsPerChallenge = std::lround(kRechallengeEvery / kStep);
    SoakHour hour{.hour = 1};
    for (long step = 1; step <= steps; ++step) {
        game.Step(kStep);
        // The modulo test comes first so that the button is tapped just once per interval; a fight
        // is counted when the tap reports success.
        if (step % stepsPerChallenge == 0 && game.Tap("BossBtn")) ++hour.bossFights;
        if (step % kStepsPerSample == 0) {
            game.World().Draw();
            SampleCounts(game.World(), hour);
            picture.Sample(hour);
        }
        // The last step closes an hour that is not full: a run of 1.5 hours gives two entries, the
        // second after 54,000 steps.
        if (step % stepsPerHour == 0 || step == steps) {
            hour.residentMegabytes = ResidentMegabytes();
            CountNames(game.World().SceneRoot(), hour.nodesByName);
            hours.push_back(hour);
            // The names are kept for the first hour and the last only: the run's own records must not
            // grow the heap it watches.
            if (hours.size() > 2) hours[hours.size() - 2].nodesByName.clear();
            hour = SoakHour{.hour = hour.hour + 1};
        }
    }
    return hours;
}

// A run of fewer than two hours has nothing to compare and returns an empty list, without the
// check for stray pixels either.
std::vector<std::string> SoakGrowth(const std::vector<SoakHour>& hours, const SoakOptions& options) {
    std::vector<std::string> grew;
    if (hours.size() < 2) return grew;
    // The first half of the run sets the marks (pools fill to the busiest moment they meet). A count
    // grows when even its quietest hour of the second half stands above them: an hour's peak catches
    // whatever happened to be running then (a skill's timer, a flight's tweens), while what piles up
    // for good stands higher in every later hour. The heap's busiest hour must stay within its slack.
    SoakHour first = hours.front();
    // An odd hour goes to the first half: 24 hours split into 12 and 12, 5 hours into 3 and 2.
    // With at least two hours, index half is always inside the list.
    const std::size_t half = (hours.size() + 1) / 2;
    for (std::size_t i = 1; i < half; ++i) {
        const SoakHour& early = hours[i];
        first.nodes = std::max(first.nodes, early.nodes);
        first.timers = std::max(first.timers, early.timers);
        first.tweens = std::max(first.tweens, early.tweens);
        first.routines = std::max(first.routines, early.routines);
        first.listeners = std::max(first.listeners, early.listeners);
        first.heapMegabytes = std::max(first.heapMegabytes, early.heapMegabytes);
    }
    // From here the counts take the lowest hourly peak and the heap the highest. With early node
    // peaks of 100 and 104 and late ones of 110 and 103, 103 is compared with 104 and nothing is
    // reported.
    SoakHour last = hours[half];
    for (std::size_t i = half + 1; i < hours.size(); ++i) {
        const SoakHour& late = hours[i];
        last.nodes = std::min(last.nodes, late.nodes);
        last.timers = std::min(last.timers, late.timers);
        last.tweens = std::min(last.tweens, late.tweens);
        last.routines = std::min(last.routines, late.routines);
        last.listeners = std::min(last.listeners, late.listeners);
        last.heapMegabytes = std::max(last.heapMegabytes, late.heapMegabytes);
    }
    // Soak empties the names of the hours between the first and the last, so they have to come
    // from the final entry and not from hours[half].
    last.nodesByName = hours.back().nodesByName;
    auto count = [&](const char* what, std::size_t before, std::size_t after) {
        if (after > before) grew.push_back(fmt::format("{} grew from {} to {}", what, before, after));
    };
    count("nodes", first.nodes, last.nodes);
    if (last.nodes > first.nodes) {
        // The names are snapshots from the ends of the first and the last hour, while the verdict
        // above rests on peaks, so the listed numbers need not add up to the reported difference.
        for (const auto& [name, after] : last.nodesByName) {
            const auto before = first.nodesByName.find(name);
            const std::size_t had = before == first.nodesByName.end() ? 0 : before->second;
            if (after > had) grew.push_back(fmt::format("  {} more named {}", after - had, name));
        }
    }
    count("timers", first.timers, last.timers);
    count("tweens", first.tweens, last.tweens);
    count("routines", first.routines, last.routines);
    count("listeners", first.listeners, last.listeners);
    // With a slack of 0.25, an early peak of 50.00 MB lets a late one of 50.20 pass and reports
    // one of 50.30.
    if (last.heapMegabytes > first.heapMegabytes + options.heapSlackMegabytes)
        grew.push_back(fmt::format("the heap grew from {:.2f} MB to {:.2f} MB", first.heapMegabytes,
                                   last.heapMegabytes));
    // Stray pixels are judged hour by hour, the first included, against a fixed limit, since they
    // measure distance from a known place and not growth.
    for (const SoakHour& hour : hours) {
        const double stray = std::max({hour.cameraPixels, hour.backgroundPixels, hour.heroPixels});
        if (stray > options.mostStrayPixels)
            grew.push_back(fmt::format("in hour {} the picture strayed by {:.4f} px", hour.hour, stray));
    }
    return grew;
}

}  // namespace playtest
