#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameList.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectIndex.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"

namespace engine {

// The subsystems are named here only: a file that uses one includes its header, so that a change
// to a subsystem rebuilds its users and not every file that knows the world.
class AddressOpener;
class AppFacts;
class AudioOutput;
class BuildList;
class Camera;
class DeviceActivity;
class Input;
class PreferenceStore;
class SceneLoad;
struct ScreenSettings;
struct SceneEntry;
struct Template;
class TypeInfo;
class WebClient;

// Everything the game's components run inside: the open scenes, the frame loop, the clocks,
// the random source, the save, the device facts, input and audio.
class World {
public:
    // Without a store the world keeps its save in memory, as tests want.
    World();
    explicit World(std::unique_ptr<PreferenceStore> prefs);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game runs in, for the statics the game reaches its one-of-a-kind components
    // by (Singleton::Instance); everything else reaches the world, and its services, from the
    // component or object at hand.
    static World* current();

    Log& log() { return log_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    SequenceRunner& sequences() { return sequences_; }
    DelayedCalls& delayed_calls() { return delayed_calls_; }
    FramePhases& frame_phases() { return phases_; }

    PreferenceStore& prefs();
    AppFacts& app();
    ScreenSettings& screen();
    Input& input();
    AudioOutput& audio();
    void set_audio(std::unique_ptr<AudioOutput> audio);
    BuildList& build_list();
    // Web requests; the background thread starts with the first request.
    WebClient& web();

    void open_address(const std::string& address);
    AddressOpener& address_opener();
    void set_address_opener(std::unique_ptr<AddressOpener> opener);
    void quit();
    bool quit_requested() const { return quit_requested_; }

    // Scenes. The active scene is the one loaded last; the survivors' scene is never unloaded.
    Scene& active_scene() { return *active_; }
    Scene& survivors() { return *survivors_; }
    std::vector<Scene*> open_scenes() const;
    // An empty scene that replaces the open ones at once (tests build their fixtures in it).
    Scene& create_scene(std::string name);
    // Builds a scene of the build list at once, as the game does when it opens.
    void open_scene_now(std::string_view name);
    // Replaces the open scenes at the start of the next frame.
    bool load_scene(std::string_view name);
    bool load_scene(int build_index);
    // Nullptr when the build list has no such scene.
    std::shared_ptr<SceneLoad> load_scene_async(std::string_view name);
    // Builds a template's copy at a position and rotation; it wakes at once.
    SceneObject& instantiate(const Template& content, const glm::vec3& position,
                             const glm::quat& rotation, SceneObject* parent = nullptr);

    // Look-ups over every open scene, the survivors included.
    SceneObject* find_with_tag(std::string_view tag) const;
    std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_component(Search search = Search::active_only) const;
    template <class T>
    std::vector<T*> find_components(Search search = Search::active_only) const;
    std::vector<Component*> find_components_of(const TypeInfo& type, Search search) const;
    // By reflected type name, for partners in folders that must not depend on each other; none
    // when no such type is linked into the game.
    std::vector<Component*> find_components_named(std::string_view type, Search search) const;
    // By name or "/"-separated path; the first in tree order.
    SceneObject* find_object(std::string_view name, Search search = Search::include_inactive) const;
    void for_each_object(const std::function<void(SceneObject&)>& visit, Search search) const;
    Camera* main_camera() const;

    // Advances the clocks and runs the frame's phases.
    void run_frame(float unscaled_step = Clock::headless_step);

    // Runs at the start of every frame from now on, for the rest of the world's life.
    void add_device_activity(DeviceActivity& activity);
    // Whether a device activity holds the game: frames then pass without the game.
    bool game_held() const;

    // One shared instance per type of outside-service stand-in, made on first use.
    template <class S>
    S& service();
    // The instance when one was made, without making one.
    template <class S>
    S* existing_service() const;

    bool is_building() const { return building_ > 0; }
    void queue_release(SceneObject& object) { released_.push_back(&object); }

private:
    friend class SceneObject;
    friend class Scene;
    friend class Lifecycle;

    void add_own_phases();
    void build_scene(const SceneEntry& entry, int build_index);
    void close_open_scenes();
    void start_pending_scene();
    void advance_loads();
    void run_started();
    void run_components(void (Component::*step)());
    static bool seen_by(const Component& component, Search search);
    void release_destroyed();
    // False when a device activity holds the game this frame.
    bool run_device_activities(float unscaled_step);
    // Stamps of the order in which objects, components and scenes were placed.
    std::uint64_t next_order() { return ++placed_; }

    std::uint64_t placed_ = 0;
    // Before the scenes, so that they outlive every object.
    ObjectIndex names_{&SceneObject::name, &SceneObject::name_slot_};
    ObjectIndex tags_{&SceneObject::tag, &SceneObject::tag_slot_};
    FrameList frame_list_;
    // Filled as look-ups ask for kinds of components.
    mutable ComponentIndex components_;
    // The frame list as the frame's components step found it.
    std::vector<Component*> this_frame_;
    FramePhases phases_;
    Log log_;
    std::unique_ptr<PreferenceStore> prefs_;
    Clock clock_;
    Random random_;
    std::unique_ptr<AppFacts> app_;
    std::unique_ptr<ScreenSettings> screen_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<AddressOpener> address_opener_;
    std::unique_ptr<BuildList> build_list_;
    SequenceRunner sequences_{*this};
    DelayedCalls delayed_calls_{clock_};

    std::unique_ptr<Scene> survivors_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    int pending_scene_ = -1;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::vector<SceneObject*> released_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<DeviceActivity*> device_activities_;
    int building_ = 0;
    bool quit_requested_ = false;
    // Last, so its thread stops before anything else goes.
    std::unique_ptr<WebClient> web_;
};

template <class T>
T* World::find_component(Search search) const {
    auto all = find_components<T>(search);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> World::find_components(Search search) const {
    const auto is_one = [](const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    };
    std::vector<T*> matches;
    for (Component* component : components_.of(typeid(T), is_one, *this)) {
        if (seen_by(*component, search)) matches.push_back(dynamic_cast<T*>(component));
    }
    return matches;
}

template <class S>
S& World::service() {
    auto& slot = services_[std::type_index(typeid(S))];
    if (!slot) {
        if constexpr (std::is_constructible_v<S, World&>) {
            slot = std::make_shared<S>(*this);
        } else {
            slot = std::make_shared<S>();
        }
    }
    return *static_cast<S*>(slot.get());
}

template <class S>
S* World::existing_service() const {
    auto found = services_.find(std::type_index(typeid(S)));
    return found == services_.end() ? nullptr : static_cast<S*>(found->second.get());
}

}  // namespace engine
