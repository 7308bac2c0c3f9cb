/*
 * Drives the game one frame at a time and replaces the open scenes. The constructor registers the
 * frame's steps as phases, and run_frame lets the device activities step first, then advances the
 * clock and runs those phases. Scene loads asked for by number, name or handle are only noted, and
 * the scene-switch phase builds them later through build_scene. Destroyed objects wait in
 * released_ until release_destroyed detaches them, in the clean-up phase or whenever scenes close.
 * The list this_frame_ ties the steps together: run_started fills it, run_components walks it for
 * frame() and late_frame(), and release_destroyed empties it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/app/AddressOpener.h"
#include "engine/app/AppFacts.h"
#include "engine/app/DeviceActivity.h"
#include "engine/app/ScreenSettings.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/net/WebClient.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/BuildList.h"
#include "engine/scenes/Camera.h"
#include "engine/scenes/SceneLoad.h"
#include "engine/scenes/Template.h"

namespace engine {

namespace {
// The world constructed last, not owned. An older world's destructor leaves it alone.
World* current_world = nullptr;

std::string unknown_scene(std::string_view name) {
    return "no scene named \"" + std::string(name) + "\" in the build list";
}

// A component whose object was asleep when the frame's started() steps reached it waits for the
// next frame, so that started() always comes before its first frame(). A component is awake
// exactly while its object is active in the hierarchy, and asking it costs no walk up the tree.
bool takes_part_in_frame(const Component& component) {
    return !component.is_gone() && component.has_started() && component.is_awake();
}

// The object is asked at the component's own turn, so one that an earlier started() of the same
// pass switched off is passed over.
bool due_to_start(const Component& component) {
    return !component.is_gone() && !component.has_started() &&
           component.object().active_in_hierarchy();
}
}  // namespace

World::World() : World(nullptr) {}

// Members are built in the order the header declares them, so log_ already exists when the
// in-memory store and the address opener take it. The web client's lambda reads app_ at each call,
// not here.
World::World(std::unique_ptr<PreferenceStore> prefs)
    : prefs_(prefs ? std::move(prefs) : PreferenceStore::open_in_memory(log_)),
      app_(std::make_unique<AppFacts>()),
      screen_(std::make_unique<ScreenSettings>()),
      input_(std::make_unique<Input>()),
      audio_(std::make_unique<SilentAudio>()),
      address_opener_(std::make_unique<LoggedAddressOpener>(log_)),
      build_list_(std::make_unique<BuildList>()),
      survivors_(std::make_unique<Scene>(*this, "survivors", -1)),
      web_(std::make_unique<WebClient>(WebLimits{}, [this] { return app_->network_reachable(); })) {
    current_world = this;
    add_own_phases();
}

// The lambdas hold this, which stays valid because a world can be neither copied nor moved. They
// look up members such as address_opener_ when they run, so a replaced opener is polled without
// registering the phase again.
void World::add_own_phases() {
    // Starting comes before advancing, so a load whose last preparation frame passes now can open
    // in the next frame at the earliest.
    phases_.add(FramePhase::scene_switch, "scene switch", [this] {
        start_pending_scene();
        advance_loads();
    });
    phases_.add(FramePhase::input, "input",
                [this] { input_->begin_frame(clock_.unscaled_step()); });
    // Both steps share one phase, so a component started in this frame also gets its first frame()
    // in it.
    phases_.add(FramePhase::components, "components", [this] {
        run_started();
        run_components(&Component::frame);
    });
    phases_.add(FramePhase::sequences, "sequences", [this] { sequences_.resume_due(); });
    phases_.add(FramePhase::late_frame, "late frame",
                [this] { run_components(&Component::late_frame); });
    phases_.add(FramePhase::delayed_calls, "delayed calls", [this] { delayed_calls_.run_due(); });
    // A page the player asked for opens in the background; its opener is collected here.
    phases_.add(FramePhase::delayed_calls, "address opener", [this] { address_opener_->poll(); });
    phases_.add(FramePhase::clean_up, "clean-up", [this] { release_destroyed(); });
}

// Everything is destroyed while the world's members still exist. The survivors need their own
// pass, because close_open_scenes leaves them out.
World::~World() {
    close_open_scenes();
    for (SceneObject* root : survivors_->roots()) root->destroy();
    release_destroyed();
    if (current_world == this) current_world = nullptr;
}

// Null before the first world is made and after the latest one is gone, even if an older one still
// lives.
World* World::current() {
    return current_world;
}

PreferenceStore& World::prefs() {
    return *prefs_;
}

AppFacts& World::app() {
    return *app_;
}

ScreenSettings& World::screen() {
    return *screen_;
}

Input& World::input() {
    return *input_;
}

AudioOutput& World::audio() {
    return *audio_;
}

// The former output is destroyed here, so references taken from audio() end with it. The new one
// hears whether the game is held at the next frame, since run_device_activities passes that on
// each time.
void World::set_audio(std::unique_ptr<AudioOutput> audio) {
    audio_ = std::move(audio);
}

BuildList& World::build_list() {
    return *build_list_;
}

WebClient& World::web() {
    return *web_;
}

void World::open_address(const std::string& address) {
    address_opener_->open(address);
}

AddressOpener& World::address_opener() {
    return *address_opener_;
}

void World::set_address_opener(std::unique_ptr<AddressOpener> opener) {
    address_opener_ = std::move(opener);
}

// Only raises a flag; the frame in progress runs on to its end.
void World::quit() {
    log_.debug("quit");
    quit_requested_ = true;
}

// The survivors come first, which gives their objects precedence in path look-ups. The pointers
// hold only until the scenes are next closed.
std::vector<Scene*> World::open_scenes() const {
    std::vector<Scene*> scenes{survivors_.get()};
    for (const auto& scene : scenes_) scenes.push_back(scene.get());
    return scenes;
}

// Unlike build_scene, this wakes and starts nothing and marks no moment for the save. The number
// -1 stands for a scene outside the build list.
Scene& World::create_scene(std::string name) {
    close_open_scenes();
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), -1));
    active_ = scenes_.back().get();
    return *active_;
}

// The old scenes are gone when this returns, so a caller must not hold on to their objects. An
// unknown name leaves them open.
void World::open_scene_now(std::string_view name) {
    const int index = build_list_->index_of(name);
    if (index < 0) {
        log_.error(unknown_scene(name));
        return;
    }
    build_scene(*build_list_->at(index), index);
}

bool World::load_scene(std::string_view name) {
    const int index = build_list_->index_of(name);
    if (index < 0) {
        log_.error(unknown_scene(name));
        return false;
    }
    return load_scene(index);
}

bool World::load_scene(int build_index) {
    if (!build_list_->at(build_index)) {
        log_.error("no scene number " + std::to_string(build_index) + " in the build list");
        return false;
    }
    // There is one slot for a request: a second call before the switch overwrites the first, and
    // only the last scene is built.
    pending_scene_ = build_index;
    return true;
}

std::shared_ptr<SceneLoad> World::load_scene_async(std::string_view name) {
    const int index = build_list_->index_of(name);
    if (index < 0) {
        log_.error(unknown_scene(name));
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>(std::string(name), index,
                                            build_list_->at(index)->preparation_frames);
    // The list shares ownership with the caller, so the load goes on even if the caller drops its
    // handle.
    loads_.push_back(load);
    return load;
}

void World::close_open_scenes() {
    for (const auto& scene : scenes_) {
        for (SceneObject* root : scene->roots()) root->destroy();
    }
    // The objects must be released before the scenes are cleared, because detaching a root goes
    // through the scene it belongs to. Afterwards active_ is null until the caller adds a new
    // scene.
    release_destroyed();
    scenes_.clear();
    active_ = nullptr;
}

void World::build_scene(const SceneEntry& entry, int build_index) {
    close_open_scenes();
    // Between two scenes nothing is half done: a good moment to keep a copy of the save.
    prefs_->mark_safe_moment();
    scenes_.push_back(std::make_unique<Scene>(*this, entry.name, build_index));
    active_ = scenes_.back().get();
    // While the count is above zero, instantiate leaves its copies asleep.
    ++building_;
    entry.build(*active_);
    --building_;
    // Everything is built before anything wakes, so created() can find any object of the scene.
    // The survivors are visited too: objects the build kept across loads moved there unwoken.
    for (Scene* scene : open_scenes()) {
        // Roots that are switched off stay asleep. For the survivors, wake_tree is also called on
        // roots that woke with an earlier scene.
        for (SceneObject* root : scene->roots()) {
            if (root->active_self()) Lifecycle::wake_tree(*root);
        }
    }
    run_started();
}

// Without a parent the copy becomes a root of the active scene, so one must be open. Position and
// rotation are set after the template's build, replacing what it gave the root, and before waking,
// so created() finds the copy in place.
SceneObject& World::instantiate(const Template& content, const glm::vec3& position,
                                const glm::quat& rotation, SceneObject* parent) {
    ++building_;
    SceneObject& root =
        parent ? parent->add_child(content.name) : active_scene().create_object(content.name);
    content.build(root);
    root.transform().set_position(position);
    root.transform().set_rotation(rotation);
    // A count, not a flag, because builds nest: a scene build makes it 1, an instantiate inside it
    // 2, and going back to 1 still reads as building, so the copy is not woken early.
    --building_;
    // Inside a scene build the copy wakes with the rest of the scene.
    if (!is_building() && root.active_in_hierarchy()) Lifecycle::wake_tree(root);
    return root;
}

// Visits a parent before its children. In an active-only search an inactive object cuts off its
// whole subtree, so testing active_self() is enough: every ancestor has already passed.
void World::for_each_object(const std::function<void(SceneObject&)>& visit, Search search) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
        if (search == Search::active_only && !object.active_self()) return;
        visit(object);
        for (SceneObject* child : object.children()) walk(*child);
    };
    for (Scene* scene : open_scenes()) {
        for (SceneObject* root : scene->roots()) walk(*root);
    }
}

SceneObject* World::find_with_tag(std::string_view tag) const {
    return tags_.first_with(tag, Search::active_only);
}

std::vector<SceneObject*> World::find_all_with_tag(std::string_view tag) const {
    return tags_.all_with(tag, Search::active_only);
}

// Gone components are refused even when inactive ones are wanted, since the index can hold them
// until release_destroyed drops them.
bool World::seen_by(const Component& component, Search search) {
    if (component.is_gone()) return false;
    return search == Search::include_inactive || component.object().active_in_hierarchy();
}

std::vector<Component*> World::find_components_of(const TypeInfo& type, Search search) const {
    std::vector<Component*> found;
    for (Component* component : components_.of(type, *this)) {
        if (seen_by(*component, search)) found.push_back(component);
    }
    return found;
}

std::vector<Component*> World::find_components_named(std::string_view type, Search search) const {
    const TypeInfo* info = TypeRegistry::instance().find(type);
    return info ? find_components_of(*info, search) : std::vector<Component*>{};
}

// A path is tried scene by scene, and each scene offers one candidate; if that is inactive in an
// active-only search, the next scene is asked. A plain name goes to the index instead.
SceneObject* World::find_object(std::string_view name, Search search) const {
    if (name.find('/') != std::string_view::npos) {
        for (Scene* scene : open_scenes()) {
            SceneObject* found = scene->find(name);
            if (found && (search == Search::include_inactive || found->active_in_hierarchy())) {
                return found;
            }
        }
        return nullptr;
    }
    return names_.first_with(name, search);
}

Camera* World::main_camera() const {
    for (Camera* camera : find_components<Camera>()) {
        if (camera->is_main) return camera;
    }
    return nullptr;
}

// Builds at most one scene a frame. A numbered request goes before the asynchronous loads, and a
// prepared load that may not activate yet does not hold back those behind it.
void World::start_pending_scene() {
    if (pending_scene_ >= 0) {
        // The slot is emptied before the build, so a load_scene call made by the new scene's own
        // started() is kept for the next frame.
        const int index = std::exchange(pending_scene_, -1);
        build_scene(*build_list_->at(index), index);
        return;
    }
    for (auto& load : loads_) {
        if (load->is_prepared() && load->activation_allowed()) {
            // This copy keeps the load alive once it leaves the list. It leaves before the build
            // because the build runs game code that may add loads to the same list.
            std::shared_ptr<SceneLoad> finished = load;
            loads_.erase(std::find(loads_.begin(), loads_.end(), finished));
            build_scene(*build_list_->at(finished->build_index()), finished->build_index());
            finished->mark_done();
            return;
        }
    }
}

void World::advance_loads() {
    for (auto& load : loads_) load->prepare_one_frame();
}

// Components that wake during these steps join the list for the next frame: this frame's
// started(), frame() and late_frame() steps all work on the list as it stood when they began.
void World::run_started() {
    // Refilled even when nothing waits to start, because both run_components steps of the frame
    // depend on it.
    this_frame_ = frame_list_.in_order();
    // Every component waiting to start woke after the last look; one that wakes meanwhile is
    // looked for next frame.
    if (!frame_list_.take_unstarted()) return;
    for (Component* component : this_frame_) {
        if (!due_to_start(*component)) continue;
        component->started_ = true;
        component->started();
    }
}

// Each component is checked at its turn, since a step run just before may have destroyed it or put
// it to sleep.
void World::run_components(void (Component::*step)()) {
    for (Component* component : this_frame_) {
        if (!takes_part_in_frame(*component)) continue;
        (component->*step)();
        // Only the lasting list loses the quiet component, not the one being walked, so a
        // component that turns quiet in frame() can still get late_frame() in this frame.
        if (component->is_quiet()) frame_list_.remove(*component);
    }
}

void World::run_frame(float unscaled_step) {
    if (!run_device_activities(unscaled_step)) return;
    clock_.advance(unscaled_step);
    phases_.run();
}

// The activity is not owned and cannot be taken off again, so it must live as long as frames are
// run. Adding it twice steps it twice a frame.
void World::add_device_activity(DeviceActivity& activity) {
    device_activities_.push_back(&activity);
}

bool World::game_held() const {
    return std::any_of(device_activities_.begin(), device_activities_.end(),
                       [](const DeviceActivity* activity) { return activity->holds_game(); });
}

// A held frame lets the device's time pass and nothing of the game's: no scaled time, no frame
// of the components, no sequences or delayed calls. Touches made meanwhile land on whatever
// holds the screen.
bool World::run_device_activities(float unscaled_step) {
    // All activities step before the hold is judged, so one that begins or ends its hold in this
    // step already decides this frame.
    for (DeviceActivity* activity : device_activities_) activity->run_device_step(unscaled_step);
    const bool held = game_held();
    audio_->set_held(held);
    if (!held) return true;
    clock_.pass_held(unscaled_step);
    input_->drop_pointer_events();
    return false;
}

void World::release_destroyed() {
    // The lists of bare component pointers are cleared out before any object is detached below.
    this_frame_.clear();
    frame_list_.drop_leavers();
    if (!released_.empty()) components_.drop_gone();
    // Taking the queue first keeps the loop apart from released_: whatever is queued while objects
    // go waits for the next release.
    std::vector<SceneObject*> released = std::move(released_);
    released_.clear();
    for (SceneObject* object : released) {
        // A destroyed child of a destroyed parent goes with its parent.
        bool parent_released = false;
        for (SceneObject* above = object->parent_; above; above = above->parent_) {
            if (std::find(released.begin(), released.end(), above) != released.end()) {
                parent_released = true;
            }
        }
        if (parent_released) continue;
        if (object->parent_) {
            object->parent_->detach_child(*object);
        } else {
            object->scene_->detach_root(*object);
        }
    }
}

}  // namespace engine
