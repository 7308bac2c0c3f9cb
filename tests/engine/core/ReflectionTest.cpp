/*
 * Checks that described components can be read, written and called by name, and that types can be
 * found by name and have their statics reset. A lookup on a TypeInfo yields a FieldInfo or
 * OperationInfo, which takes a Value and converts it to the member's own type or refuses it.
 * Success shows in the gadget's fields or in last_call, and a refusal must leave both as they
 * were. The fixture builds two gadgets on separate objects, so that writes to one can be checked
 * against the other.
 */
#include "engine/core/Reflection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/core/CoreTestSupport.h"

namespace engine::core_test {
namespace {

using ::testing::HasSubstr;

// Values reach this enum as plain ints, so the order counts: the tests write 2 and expect attack.
enum class Mode { idle, patrol, attack };

class TestClip : public Asset {
public:
    using Asset::Asset;
};

// An asset of a type that Gadget's clip field does not take, used to show that such an asset is
// refused.
class TestSprite : public Asset {
public:
    using Asset::Asset;
};

class GadgetBase : public Component {
public:
    ENGINE_DESCRIBED(GadgetBase)
    int base_level = 1;
    // Names the last operation that ran, with its argument. GadgetBase does not describe it as a
    // field; Gadget does, although it is inherited.
    std::string last_call;
    void base_op() { last_call = "base_op"; }
};

ENGINE_DESCRIBE(GadgetBase) {
    t.field(ENGINE_NAMED(base_level)).operation(ENGINE_NAMED(base_op));
}

// Run-wide statics with a reset, as the game's managers have.
class RunCounter : public Component {
public:
    ENGINE_DESCRIBED(RunCounter)
    static inline int missions = 1;
    // A static function, so the statics can be reset while no RunCounter exists.
    static void reset_run() { missions = 1; }
};

ENGINE_DESCRIBE(RunCounter) {
    t.static_field(ENGINE_NAMED(missions)).run_reset(&RunCounter::reset_run);
}

// One field of every kind a scene can set, and operations taking each kind of argument.
class Gadget : public GadgetBase {
public:
    ENGINE_DESCRIBED(Gadget)
    int count = 0;
    float speed = 0.0f;
    bool armed = false;
    std::string label;
    Mode mode = Mode::idle;
    Ref<SceneObject> target;
    // Written as a scene object that holds a Gadget, not as the component itself.
    Ref<Gadget> partner;
    std::shared_ptr<TestClip> clip;
    std::vector<int> levels;
    static inline int total = 0;

    void reset() { last_call = "reset"; }
    void set_count(int value) { last_call = "set_count " + std::to_string(value); }
    // format_float gives "1.5" and "2", where std::to_string would give "1.500000" and "2.000000".
    void set_speed(float value) { last_call = "set_speed " + format_float(value); }
    void set_armed(bool value) { last_call = value ? "set_armed true" : "set_armed false"; }
    void set_label(const std::string& value) { last_call = "set_label " + value; }
    void set_mode(Mode value) { last_call = "set_mode " + std::to_string(static_cast<int>(value)); }
    void aim_at(SceneObject* value) { last_call = "aim_at " + (value ? value->name() : "none"); }
    // The one operation here that returns something, and a const one, so it also shows that such
    // methods can be described.
    int count_value() const { return count; }
};

ENGINE_DESCRIBE(Gadget) {
    // The link to the base is what lets a lookup on Gadget find base_level and base_op, which are
    // not listed again here.
    t.based_on<GadgetBase>()
        .field(ENGINE_NAMED(count))
        .field(ENGINE_NAMED(speed))
        .field(ENGINE_NAMED(armed))
        .field(ENGINE_NAMED(label))
        .field(ENGINE_NAMED(mode))
        .field(ENGINE_NAMED(target))
        .field(ENGINE_NAMED(partner))
        .field(ENGINE_NAMED(clip))
        .field(ENGINE_NAMED(levels))
        .field(ENGINE_NAMED(last_call))
        .static_field(ENGINE_NAMED(total))
        .operation(ENGINE_NAMED(reset))
        .operation(ENGINE_NAMED(set_count))
        .operation(ENGINE_NAMED(set_speed))
        .operation(ENGINE_NAMED(set_armed))
        .operation(ENGINE_NAMED(set_label))
        .operation(ENGINE_NAMED(set_mode))
        .operation(ENGINE_NAMED(aim_at))
        .operation(ENGINE_NAMED(count_value));
}

class ReflectionTest : public EngineTest {
protected:
    SceneObject& holder = scene.create_object("holder");
    Gadget& gadget = holder.add<Gadget>();
    // Members are initialised in the order they are declared, so this must stay below gadget, just
    // as gadget must stay below holder.
    const TypeInfo& type = gadget.type();
    SceneObject& enemy = scene.create_object("enemy");
    SceneObject& other_holder = scene.create_object("other_holder");
    Gadget& other_gadget = other_holder.add<Gadget>();

    const FieldInfo& field(const std::string& name) {
        const FieldInfo* found = type.find_field(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    CallResult call(const std::string& operation, const Value& argument = {}) {
        const OperationInfo* found = type.find_operation(operation);
        EXPECT_NE(found, nullptr) << operation;
        // A missing operation gives a failed result rather than a call through null, so the test
        // goes on and reports it.
        return found ? found->call(gadget, argument) : CallResult{false, {}, "missing"};
    }
};

TEST_F(ReflectionTest, FieldsOfEveryKindRoundTrip) {
    struct Case {
        std::string field;
        Value written;
        std::string kind;
        std::string read_back;
    };
    // The kinds are coarser than the C++ types: an enum counts as int, and both Refs count as
    // object. An int is taken for a float, so speed written as 2 reads "2". A partner reads back
    // as the name of the object holding it, and an empty Value clears the clip. The cases run in
    // order on one gadget, so the last write to a field is what remains after the loop.
    const std::vector<Case> cases = {
        {"count", 6, "int", "6"},
        {"speed", 0.5f, "float", "0.5"},
        {"speed", 2, "float", "2"},
        {"armed", true, "bool", "true"},
        {"label", "Sniper", "string", "\"Sniper\""},
        {"mode", 2, "int", "2"},
        {"target", &enemy, "object", "enemy"},
        {"partner", &other_holder, "object", "other_holder"},
        {"clip", Value::AssetRef(std::make_shared<TestClip>("shot")), "asset", "shot"},
        {"levels", Value::List{1, 2, 3}, "list", "[1, 2, 3]"},
        {"target", static_cast<SceneObject*>(nullptr), "object", "none"},
        {"partner", static_cast<SceneObject*>(nullptr), "object", "none"},
        {"clip", Value(), "asset", "none"},
    };
    for (const Case& c : cases) {
        const FieldInfo& info = field(c.field);
        EXPECT_EQ(info.type_name, c.kind) << c.field;
        EXPECT_FALSE(info.is_static) << c.field;
        EXPECT_TRUE(info.write(&gadget, c.written)) << c.field << " = " << c.written.to_text();
        EXPECT_EQ(info.read(&gadget).to_text(), c.read_back) << c.field;
    }
    EXPECT_EQ(gadget.mode, Mode::attack);
    EXPECT_EQ(gadget.levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(other_gadget.count, 0) << "writes reach only the instance given";
}

TEST_F(ReflectionTest, ValueOfWrongKindLeavesFieldAlone) {
    // Each field gets a value other than its default, so a refused write that cleared the field
    // would show up below.
    gadget.count = 4;
    gadget.armed = true;
    gadget.label = "kept";
    gadget.target = &enemy;
    gadget.partner = &other_gadget;
    gadget.clip = std::make_shared<TestClip>("kept");
    gadget.levels = {7};
    struct Case {
        std::string field;
        Value written;
    };
    // Nothing is rounded or guessed: 1.5 is refused for an int, 1 for a bool and true for an enum.
    // The enemy is refused as partner because it holds no Gadget, and the sprite because it is the
    // wrong type of asset. A list with one bad entry is refused whole, so levels stays {7} instead
    // of becoming {1}.
    const std::vector<Case> cases = {
        {"count", "six"},
        {"count", 1.5f},
        {"speed", "fast"},
        {"armed", 1},
        {"label", 3},
        {"mode", true},
        {"target", 5},
        {"partner", &enemy},
        {"clip", "shot"},
        {"clip", Value::AssetRef(std::make_shared<TestSprite>("icon"))},
        {"levels", Value::List{1, "two"}},
        {"levels", 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(field(c.field).write(&gadget, c.written))
            << c.field << " = " << c.written.to_text();
    }
    EXPECT_EQ(gadget.count, 4);
    EXPECT_TRUE(gadget.armed);
    EXPECT_EQ(gadget.label, "kept");
    EXPECT_EQ(gadget.target.get(), &enemy);
    EXPECT_EQ(gadget.partner.get(), &other_gadget);
    EXPECT_EQ(gadget.clip->name(), "kept");
    EXPECT_EQ(gadget.levels, std::vector<int>{7});
}

TEST_F(ReflectionTest, StaticFieldNeedsNoInstance) {
    // Looked up through the class rather than a gadget, and read and written with a null instance,
    // since a static belongs to none.
    const FieldInfo* total = Gadget::reflected_type().find_field("total");
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->is_static);
    // Set here because the static is shared by all gadgets and outlives each test.
    Gadget::total = 12;
    EXPECT_EQ(total->read(nullptr).to_text(), "12");
    EXPECT_TRUE(total->write(nullptr, 3));
    EXPECT_EQ(Gadget::total, 3);
    // The refusal holds for statics too: the 3 written just before must survive.
    EXPECT_FALSE(total->write(nullptr, "three"));
    EXPECT_EQ(Gadget::total, 3);
}

TEST_F(ReflectionTest, OperationsTakeNoArgumentOrOneOfEachKind) {
    struct Case {
        std::string operation;
        Value argument;
        std::string parameter;
        std::string effect;
    };
    // An operation that takes an int also accepts an empty Value and is then called with 0, as the
    // second set_count case shows. An int is taken for a float here as well, a null object arrives
    // as null, and base_op is found through the base type.
    const std::vector<Case> cases = {
        {"reset", {}, "", "reset"},
        {"set_count", 7, "int", "set_count 7"},
        {"set_count", {}, "int", "set_count 0"},
        {"set_speed", 1.5f, "float", "set_speed 1.5"},
        {"set_speed", 2, "float", "set_speed 2"},
        {"set_armed", true, "bool", "set_armed true"},
        {"set_label", "night", "string", "set_label night"},
        {"set_mode", 1, "int", "set_mode 1"},
        {"aim_at", &enemy, "object", "aim_at enemy"},
        {"aim_at", static_cast<SceneObject*>(nullptr), "object", "aim_at none"},
        {"base_op", {}, "", "base_op"},
    };
    for (const Case& c : cases) {
        // Cleared so that the text left by the previous case cannot pass for this one, as with the
        // two speed cases in a row.
        gadget.last_call.clear();
        // The parameter is the kind of argument wanted, empty for an operation that takes none;
        // for set_mode it is "int".
        EXPECT_EQ(type.find_operation(c.operation)->parameter, c.parameter) << c.operation;
        const CallResult result = call(c.operation, c.argument);
        EXPECT_TRUE(result.ok) << c.operation << ": " << result.error;
        EXPECT_EQ(gadget.last_call, c.effect) << c.operation;
    }
}

TEST_F(ReflectionTest, OperationAnswers) {
    gadget.count = 9;
    const CallResult result = call("count_value");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.answer.as_int(), 9);
}

TEST_F(ReflectionTest, ArgumentOfWrongKindIsRefusedWithReason) {
    struct Case {
        std::string operation;
        Value argument;
        std::string wanted;
        std::string given;
    };
    // Conversion goes one way only: an int is accepted for a float, but 2.5 for an int is refused,
    // and so is a bool for a float. The error must name the operation, the kind wanted and the
    // kind given.
    const std::vector<Case> cases = {
        {"set_count", "x", "an int", "a string"}, {"set_count", 2.5f, "an int", "a float"},
        {"set_speed", true, "a float", "a bool"}, {"set_armed", 1, "a bool", "an int"},
        {"set_label", 2, "a string", "an int"},   {"set_mode", "attack", "an int", "a string"},
        {"aim_at", 3, "an object", "an int"},
    };
    for (const Case& c : cases) {
        gadget.last_call.clear();
        const CallResult result = call(c.operation, c.argument);
        EXPECT_FALSE(result.ok) << c.operation;
        EXPECT_THAT(result.error, HasSubstr(c.operation)) << c.operation;
        EXPECT_THAT(result.error, HasSubstr(c.wanted)) << c.operation;
        EXPECT_THAT(result.error, HasSubstr(c.given)) << c.operation;
        // last_call was emptied before the call, so it staying empty shows that the refusal came
        // before the operation ran.
        EXPECT_EQ(gadget.last_call, "") << c.operation << " must not run";
    }
}

TEST_F(ReflectionTest, BaseClassMembersCountAsOwn) {
    EXPECT_EQ(type.base, &GadgetBase::reflected_type());
    gadget.base_level = 5;
    // Asked of Gadget's type but described on GadgetBase, so the lookup has to go on into the
    // base.
    EXPECT_EQ(field("base_level").read(&gadget).to_text(), "5");
    EXPECT_TRUE(field("last_call").write(&gadget, "set"));
    EXPECT_EQ(gadget.last_call, "set");
    // The search goes up to the base and not down: GadgetBase knows nothing of the fields Gadget
    // adds.
    EXPECT_EQ(GadgetBase::reflected_type().find_field("count"), nullptr);
    EXPECT_EQ(type.find_field("no_such_field"), nullptr);
    EXPECT_EQ(type.find_operation("no_such_operation"), nullptr);
}

TEST_F(ReflectionTest, RegistryFindsTypesByNameOnceRegistered) {
    TypeRegistry& registry = TypeRegistry::instance();
    // The fixture has already made two gadgets, so using a described type does not register it;
    // register_type must be called.
    EXPECT_EQ(registry.find("Gadget"), nullptr);
    register_type<Gadget>();
    register_type<GadgetBase>();
    // Registering a type a second time does no harm: the name still finds the same TypeInfo.
    register_type<Gadget>();
    EXPECT_EQ(registry.find("Gadget"), &Gadget::reflected_type());
    EXPECT_EQ(registry.find("GadgetBase"), &GadgetBase::reflected_type());
    EXPECT_EQ(registry.find("Gizmo"), nullptr);

    // Asked through a Component reference, the type is still that of the real object.
    const Component& as_component = gadget;
    EXPECT_EQ(as_component.type().name, "Gadget");
    EXPECT_TRUE(GadgetBase::reflected_type().matches(gadget));
    // A Gadget matches its base type, but a plain GadgetBase does not match Gadget.
    EXPECT_FALSE(Gadget::reflected_type().matches(holder.add<GadgetBase>()));
    // The Recorder's type goes by the name of the plain Component.
    EXPECT_EQ(holder.add<Recorder>(journal, "plain").type().name, "Component");
}

TEST_F(ReflectionTest, OneResetPutsBackTheStaticsOfEveryRegisteredType) {
    RunCounter::missions = 7;
    reset_run_statics();
    // The reset goes by the registry: before RunCounter is registered its static keeps the 7, and
    // after registration the same call puts it back to 1.
    EXPECT_EQ(RunCounter::missions, 7);
    register_type<RunCounter>();
    reset_run_statics();
    EXPECT_EQ(RunCounter::missions, 1);
    // The function given to run_reset() is kept in the type itself, where it can be reached from
    // an instance.
    EXPECT_EQ(holder.add<RunCounter>().type().reset_run, &RunCounter::reset_run);
}

}  // namespace
}  // namespace engine::core_test
