/*
 * Checks, without calling any operation, that the bindings and messages declared by the components
 * of a world would find someone to take them. The checker visits each object, reads the
 * declarations from the type of each component and its base types, finds the targets, and compares
 * the argument with the operation found there. Failures are gathered as lines of text and
 * successes are counted, all in one report. Messages a called operation sends on to its argument
 * are checked from the binding that supplies that argument.
 */
#include "engine/scenes/SceneCheck.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/scenes/Camera.h"

namespace engine {

namespace {

// Goes by a short list of type names, not by the first letter; a new type name that needs "an" has
// to be added here.
std::string with_article(const std::string& type_name) {
    const bool vowel = type_name == "int" || type_name == "object" || type_name == "asset";
    return (vowel ? "an " : "a ") + type_name;
}

// Why an operation does not take what a binding or message passes; empty when it does.
std::string argument_problem(const OperationInfo& operation, const Value& argument,
                             bool argument_is_required) {
    // An operation without a parameter may ignore an argument that is not required, but a required
    // one that is not empty is a mismatch.
    if (operation.parameter.empty()) {
        if (argument.is_empty() || !argument_is_required) return "";
        return operation.name + " takes no argument, not " + argument.kind_name();
    }
    if (argument.is_empty() && argument_is_required) {
        return operation.name + " takes " + with_article(operation.parameter) + ", not nothing";
    }
    // An empty argument that is not required gets this far too, and accepts() decides on it.
    if (operation.accepts(argument)) return "";
    return operation.name + " takes " + with_article(operation.parameter) + ", not " +
           argument.kind_name();
}

// Flattens a value into the objects it holds: a single object, or a list with lists nested in it
// to whatever depth. Null objects are left out, other kinds of value give nothing, and an object
// listed twice is returned twice.
std::vector<SceneObject*> objects_in(const Value& value) {
    std::vector<SceneObject*> objects;
    if (auto held = value.as_object()) {
        if (*held) objects.push_back(*held);
    } else if (const auto* list = value.get_if<Value::List>()) {
        for (const Value& item : *list) {
            for (SceneObject* object : objects_in(item)) objects.push_back(object);
        }
    }
    return objects;
}

// Made for a single pass over one world: the methods below add to report_ as they go, and run()
// moves it out at the end.
class SceneChecker {
public:
    explicit SceneChecker(World& world) : world_(world) {}

    SceneCheckReport run() {
        world_.for_each_object(
            [this](SceneObject& object) {
                for (const auto& component : object.components()) {
                    if (!component->is_gone()) check_component(*component);
                }
            },
            Search::include_inactive);
        // The report is moved out, so a second run() would not start from a known state.
        return std::move(report_);
    }

private:
    void check_component(const Component& component) {
        // Each type carries only the declarations made at its own level as far as this walk is
        // concerned, so the base chain is followed until it ends in null.
        for (const TypeInfo* type = &component.type(); type; type = type->base) {
            for (const BindingSource& source : type->binding_sources) {
                for (const BindingView& view : source.bindings(component)) {
                    check_binding(component, source.name, view);
                }
            }
            for (const SentMessage& sent : type->sent_messages) {
                // A message aimed at an argument has no target until a binding supplies one;
                // follow_argument_messages() takes it up there.
                if (sent.target != SendTarget::argument) check_message(component, sent);
            }
        }
    }

    void check_binding(const Component& widget, const std::string& source,
                       const BindingView& view) {
        // Every problem of this binding starts with this text: the object's path, the component
        // type, the binding source and the operation's name.
        const std::string where = widget.object().path() + " " + widget.type().name + "." + source +
                                  " -> " + view.operation + ": ";
        if (!view.target) {
            report_.problems.push_back(where + "the bound object is gone");
            return;
        }
        Component* receiver = nullptr;
        // For a binding only the first component that has the operation is checked, whereas
        // check_receiver() looks at every component of a message's target.
        const OperationInfo* operation = first_operation(*view.target, view.operation, receiver);
        if (!operation) {
            report_.problems.push_back(where + view.target->path() + " has no operation " +
                                       view.operation);
            return;
        }
        // Only an argument fixed in the binding is treated as required; one that is not fixed may
        // be dropped by an operation that takes none.
        const std::string problem =
            argument_problem(*operation, view.argument, view.fixed_argument);
        if (!problem.empty()) {
            report_.problems.push_back(where + problem);
            return;
        }
        // Counted before the follow-up, so a binding stays resolved even if a message sent on from
        // it turns out to have a problem.
        ++report_.bindings_resolved;
        follow_argument_messages(*receiver, *operation, view.argument);
    }

    // Messages the called operation sends to the object it is called with.
    void follow_argument_messages(const Component& receiver, const OperationInfo& operation,
                                  const Value& argument) {
        for (const TypeInfo* type = &receiver.type(); type; type = type->base) {
            for (const SentMessage& sent : type->sent_messages) {
                // For messages aimed at an argument, target_name holds the name of the operation
                // whose argument is meant, so those belonging to other operations are skipped.
                if (sent.target != SendTarget::argument || sent.target_name != operation.name) {
                    continue;
                }
                // An argument that is a list gives several targets, and each is checked by itself.
                const auto targets = objects_in(argument);
                if (targets.empty()) {
                    report_.problems.push_back(sender_text(receiver, sent) +
                                               "the binding passes no object");
                }
                for (SceneObject* target : targets) check_receiver(receiver, sent, *target);
            }
        }
    }

    void check_message(const Component& sender, const SentMessage& sent) {
        const std::vector<SceneObject*> targets = targets_of(sender, sent);
        // Having no target is a problem only if the message does not declare its target optional.
        // Targets that do exist are checked in either case.
        if (targets.empty() && !sent.optional_target) {
            report_.problems.push_back(sender_text(sender, sent) +
                                       missing_target_text(sender, sent));
        }
        for (SceneObject* target : targets) check_receiver(sender, sent, *target);
    }

    std::vector<SceneObject*> targets_of(const Component& sender, const SentMessage& sent) {
        switch (sent.target) {
            case SendTarget::field:
                // The field is read from the live component, so the result reflects what it holds
                // at the time of the check.
                return objects_in(sent.read_field(sender));
            case SendTarget::tag:
                return tagged(tag_of(sender, sent));
            case SendTarget::own_object:
                return {&sender.object()};
            case SendTarget::main_camera:
                if (Camera* camera = world_.main_camera()) return {&camera->object()};
                return {};
            case SendTarget::argument:
                // check_component() keeps these away from here; they end up with no targets.
                break;
        }
        return {};
    }

    // Inactive objects count as well, in line with the walk in run().
    std::vector<SceneObject*> tagged(const std::string& tag) {
        std::vector<SceneObject*> found;
        world_.for_each_object(
            [&](SceneObject& object) {
                if (object.tag() == tag) found.push_back(&object);
            },
            Search::include_inactive);
        return found;
    }

    // Every living component of the target that has the operation must accept the sample value.
    // The first that does not ends the check with one problem; otherwise the target adds one to
    // messages_resolved, however many of its components receive the message. A message with three
    // good targets therefore adds three.
    void check_receiver(const Component& sender, const SentMessage& sent, SceneObject& target) {
        bool received = false;
        for (const auto& component : target.components()) {
            if (component->is_gone()) continue;
            const OperationInfo* operation = component->type().find_operation(sent.message);
            if (!operation) continue;
            received = true;
            // The sample stands in for the value sent at run time and is passed as required, so an
            // operation without a parameter is a mismatch when the sample is not empty.
            const std::string problem = argument_problem(*operation, sent.sample, true);
            if (!problem.empty()) {
                report_.problems.push_back(sender_text(sender, sent) + target.path() + " " +
                                           component->type().name + ": " + problem);
                return;
            }
        }
        if (!received) {
            report_.problems.push_back(sender_text(sender, sent) + target.path() +
                                       " has no receiver");
            return;
        }
        ++report_.messages_resolved;
    }

    // Components are tried in their order on the object. `receiver` is written only on success, so
    // callers must test the result before using it.
    static const OperationInfo* first_operation(const SceneObject& target, const std::string& name,
                                                Component*& receiver) {
        for (const auto& component : target.components()) {
            if (component->is_gone()) continue;
            if (const OperationInfo* found = component->type().find_operation(name)) {
                receiver = component.get();
                return found;
            }
        }
        return nullptr;
    }

    // A tag reader, when set, wins over the fixed target_name. Both the search and the problem
    // texts go through here, so they name the same tag.
    static std::string tag_of(const Component& sender, const SentMessage& sent) {
        return sent.read_tag ? sent.read_tag(sender) : sent.target_name;
    }

    // Ends in a colon and a space, ready for the caller to append what went wrong.
    static std::string sender_text(const Component& sender, const SentMessage& sent) {
        return sender.object().path() + " " + sender.type().name + " sends \"" + sent.message +
               "\" to " + target_text(sender, sent) + ": ";
    }

    static std::string target_text(const Component& sender, const SentMessage& sent) {
        switch (sent.target) {
            case SendTarget::field:
                return "the object in " + sent.target_name;
            case SendTarget::tag:
                return "an object tagged \"" + tag_of(sender, sent) + "\"";
            case SendTarget::own_object:
                return "its own object";
            case SendTarget::main_camera:
                return "the main camera";
            case SendTarget::argument:
                return "the object " + sent.target_name + " is called with";
        }
        return "";
    }

    static std::string missing_target_text(const Component& sender, const SentMessage& sent) {
        switch (sent.target) {
            case SendTarget::field:
                return sent.target_name + " holds no object";
            case SendTarget::tag:
                return "no object is tagged \"" + tag_of(sender, sent) + "\"";
            case SendTarget::main_camera:
                return "there is no main camera";
            // An own-object message has a target in every case, and argument messages are reported
            // elsewhere, so neither needs a text here.
            case SendTarget::own_object:
            case SendTarget::argument:
                break;
        }
        return "";
    }

    // Held by reference: the world has to outlive the checker.
    World& world_;
    SceneCheckReport report_;
};

}  // namespace

SceneCheckReport check_open_scenes(World& world) {
    return SceneChecker(world).run();
}

}  // namespace engine
