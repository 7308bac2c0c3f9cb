// What the engine itself costs per frame and per named message, with components that do nothing,
// so the figures are the engine's own overhead and not the game's.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {

constexpr int kObjects = 100;
constexpr int kComponentsPerObject = 10;

class IdleComponent : public engine::Component {
public:
    void frame() override {}
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    engine::World world;
    engine::Scene& scene = world.create_scene("benchmark");
    for (int i = 0; i < kObjects; ++i) {
        // Half the objects hang below another, as scenes nest their objects.
        engine::SceneObject& object = (i % 2 == 0)
                                          ? scene.create_object("object " + std::to_string(i))
                                          : scene.roots().back()->add_child("child");
        for (int c = 0; c < kComponentsPerObject; ++c) object.add<IdleComponent>();
    }
    // The first frame also runs every started(); time the frames after it.
    world.run_frame();
    for (auto _ : state) world.run_frame();
    state.counters["components"] = kObjects * kComponentsPerObject;
}
BENCHMARK(BM_FrameWithIdleComponents)->Unit(benchmark::kMicrosecond);

// Components the message passes by: described, with operations of other names.
class Bystander : public engine::Component {
public:
    ENGINE_DESCRIBED(Bystander)
    void show() {}
    void hide() {}
    void set_level(int level) { last_level = level; }
    int last_level = 0;
};

ENGINE_DESCRIBE(Bystander) {
    t.field(ENGINE_NAMED(last_level))
        .operation(ENGINE_NAMED(show))
        .operation(ENGINE_NAMED(hide))
        .operation(ENGINE_NAMED(set_level));
}

class ClickReceiver : public engine::Component {
public:
    ENGINE_DESCRIBED(ClickReceiver)
    void Click() { ++clicks; }
    long clicks = 0;
};

ENGINE_DESCRIBE(ClickReceiver) {
    t.operation(ENGINE_NAMED(Click));
}

void BM_NamedMessageToTenComponents(benchmark::State& state) {
    engine::World world;
    engine::SceneObject& camera = world.create_scene("benchmark").create_object("Main Camera");
    for (int c = 0; c < 5; ++c) camera.add<Bystander>();
    ClickReceiver& receiver = camera.add<ClickReceiver>();
    for (int c = 0; c < 4; ++c) camera.add<Bystander>();

    for (auto _ : state) {
        camera.send_message("Click", {}, engine::Delivery::receiver_required);
    }
    benchmark::DoNotOptimize(receiver.clicks);
    if (receiver.clicks != static_cast<long>(state.iterations()) || !world.log().lines().empty()) {
        state.SkipWithError("the message did not reach its receiver every time");
    }
}
BENCHMARK(BM_NamedMessageToTenComponents);

}  // namespace
