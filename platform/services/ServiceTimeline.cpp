#include "platform/services/ServiceTimeline.h"

#include <algorithm>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"

namespace ot {

namespace {
struct Waiting {
    std::int64_t due;
    std::uint64_t seq;
    ServiceTimeline::Answer run;
};
// Heap order: the earliest due, then the earliest asked for, on top.
bool later(const Waiting& a, const Waiting& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
}  // namespace

struct ServiceTimeline::Core {
    Engine* engine = nullptr;
    // A binary heap that keeps its capacity: waiting answers cost no allocation of their own.
    std::vector<Waiting> answers;
    std::uint64_t nextSeq = 1;
    bool pumpPosted = false;
    // Made once, so the pump posted every frame while answers wait makes no closure.
    MainThreadQueue::SharedCallback pumpCall;
    // The answers of one pump, kept with their capacity from pump to pump.
    std::vector<Answer> spareDue;
};

ServiceTimeline::ServiceTimeline(Engine& engine) : core_(std::make_shared<Core>()) {
    core_->engine = &engine;
    std::weak_ptr<Core> weak = core_;
    core_->pumpCall = std::make_shared<const std::function<void()>>([weak] { pump(weak); });
}

ServiceTimeline::~ServiceTimeline() = default;

void ServiceTimeline::after(double realSeconds, Answer answer) {
    const std::int64_t due = core_->engine->clock().realMicros() + Clock::toMicros(std::max(0.0, realSeconds));
    core_->answers.push_back({due, core_->nextSeq++, std::move(answer)});
    std::push_heap(core_->answers.begin(), core_->answers.end(), later);
    postPump(core_);
}

std::size_t ServiceTimeline::pending() const { return core_->answers.size(); }

void ServiceTimeline::postPump(const std::shared_ptr<Core>& core) {
    if (core->pumpPosted) return;
    core->pumpPosted = true;
    core->engine->mainThread().post(core->pumpCall);
}

// Runs what is due as of this frame; answers asked for while these run wait for a later frame.
void ServiceTimeline::pump(const std::weak_ptr<Core>& weak) {
    std::shared_ptr<Core> core = weak.lock();
    if (!core) return;
    core->pumpPosted = false;
    const std::int64_t now = core->engine->clock().realMicros();
    std::vector<Answer> due = std::move(core->spareDue);
    while (!core->answers.empty() && core->answers.front().due <= now) {
        std::pop_heap(core->answers.begin(), core->answers.end(), later);
        due.push_back(std::move(core->answers.back().run));
        core->answers.pop_back();
    }
    if (!core->answers.empty()) postPump(core);
    for (auto& answer : due) {
        if (answer) answer();
    }
    due.clear();
    core->spareDue = std::move(due);
}

}  // namespace ot
