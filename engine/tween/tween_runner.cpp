#include "engine/tween/tween_runner.h"

#include <vector>

namespace engine {

struct TweenRecord {};

struct TweenRunner::Pool {
    std::vector<std::unique_ptr<TweenRecord>> records;
};

TweenRunner::TweenRunner() : pool_(std::make_unique<Pool>()) {}
TweenRunner::~TweenRunner() = default;

void TweenRunner::Update(double, double) {}
std::size_t TweenRunner::ActiveCount() const {
    return 0;
}

}  // namespace engine
