#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine::core_test {

// Where test components write what happened to them, in the order it happened.
class Journal {
public:
    void note(std::string entry) { entries_.push_back(std::move(entry)); }
    // Everything noted since the previous call.
    std::vector<std::string> take() { return std::exchange(entries_, {}); }

private:
    std::vector<std::string> entries_;
};

// Notes "label.step" for each of the seven lifecycle steps it is given.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void created() override { note("created"); }
    void activated() override { note("activated"); }
    void started() override { note("started"); }
    void frame() override { note("frame"); }
    void late_frame() override { note("late_frame"); }
    void deactivated() override { note("deactivated"); }
    void destroyed() override { note("destroyed"); }

protected:
    void note(const std::string& step) { journal_.note(label_ + "." + step); }
    Journal& journal() const { return journal_; }

private:
    Journal& journal_;
    std::string label_;
};

// A world with one empty scene, the way every engine test starts.
class EngineTest : public ::testing::Test {
protected:
    void run_frames(int count) {
        for (int i = 0; i < count; ++i) world.run_frame();
    }
    std::vector<std::string> error_lines() {
        std::vector<std::string> errors;
        for (const LogLine& line : world.log().lines()) {
            if (line.level == LogLevel::error) errors.push_back(line.text);
        }
        return errors;
    }

    // Declared first: closing the world at the end still tells the components, which write here.
    Journal journal;
    World world;
    Scene& scene = world.create_scene("test");
};

using Steps = std::vector<std::string>;

// Names each case of a table after its `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

}  // namespace engine::core_test
