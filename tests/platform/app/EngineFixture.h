/*
 * Lets a test run a real engine on small JSON content and see which hooks ran, and in what order.
 * Recorder appends a line to one shared log for each hook it overrides, and EngineTest owns the
 * registry and engine set-up and offers searches over that log. A test writes its content first,
 * then calls start(), then frames(), and finally looks at the log or at a Recorder's counters. The
 * engine pointer is null until start() has run.
 */
#pragma once
// A small engine on throwaway content: scenes written as JSON strings into a temporary
// folder, test behaviours that record their hooks, no window, sound or network.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Registry.h"
#include "platform/services/NullServices.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TestEngine.h"

namespace vztest {

/// Every hook call of every Recorder, in order: "name:hook".
inline std::vector<std::string>& hookLog() {
    // One vector for the whole test program, even when several source files include this header.
    // It outlives each test, which is why SetUp clears it.
    static std::vector<std::string> log;
    return log;
}

/// Records its hooks; its operations Ping/Later are used by delayed calls and buttons.
class Recorder : public vz::Behaviour {
    VZ_BEHAVIOUR(Recorder)
public:
    // Prefix of this object's log entries, for example "r:frame"; give recorders different labels
    // when a test must tell them apart.
    std::string label = "r";
    int pings = 0;
    int frames = 0;
    std::string spawnOnFirstFrame;
    std::string writeOnDisable;  ///< settings key set to 7 in the disable hook
    std::string readOnCreate;    ///< settings key read in the creation hook
    // Stays -1 when readOnCreate is empty, as no read takes place.
    int readValue = -1;

    void onCreate() override {
        log("create");
        if (!readOnCreate.empty()) readValue = engine().settings().getInt(readOnCreate);
    }
    void onFirstFrame() override {
        log("first");
        if (!spawnOnFirstFrame.empty()) engine().spawn(vz::TemplateRef{spawnOnFirstFrame}, {0, 0, 0}, 0);
    }
    void onFrame() override {
        ++frames;
        log("frame");
    }
    // Contact hooks add the other object's name, giving entries such as "r:triggerEnter:Door".
    void onTriggerEnter(vz::Collider& other) override { log("triggerEnter:" + other.object().name()); }
    void onTriggerExit(vz::Collider& other) override { log("triggerExit:" + other.object().name()); }
    void onCollisionEnter(vz::Collider& other) override { log("collisionEnter:" + other.object().name()); }
    void onCollisionExit(vz::Collider& other) override { log("collisionExit:" + other.object().name()); }
    void onDisable() override {
        log("disable");
        if (!writeOnDisable.empty()) engine().settings().setInt(writeOnDisable, 7);
    }
    // Not a hook: content reaches it by its registered name, written like "Ghost:Ping" in a
    // button's onClick list.
    void Ping() {
        ++pings;
        log("ping");
    }

private:
    void log(const std::string& hook) { hookLog().push_back(label + ":" + hook); }
};

// Members added with field() may be set from scene JSON, while those added with state() are
// refused there as set at run time. The content error tests rely on "label" being the first kind
// and "pings" the second.
inline const vz::TypeInfo& Recorder::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Recorder>("Recorder")
                                         .field("label", &Recorder::label)
                                         .field("spawnOnFirstFrame", &Recorder::spawnOnFirstFrame)
                                         .field("writeOnDisable", &Recorder::writeOnDisable)
                                         .field("readOnCreate", &Recorder::readOnCreate)
                                         .state("pings", &Recorder::pings)
                                         .state("frames", &Recorder::frames)
                                         .state("readValue", &Recorder::readValue)
                                         .operation("Ping", &Recorder::Ping)
                                         .build();
    return info;
}

/// An engine over a throwaway content folder, with the Recorder registered.
class EngineTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it, or Recorder is not registered and
    // entries from earlier tests remain in the log.
    void SetUp() override {
        hookLog().clear();
        registry.add(Recorder::type());
    }
    vz::Engine& start() {
        vz::Engine& e = test.start();
        engine = test.engine.get();
        return e;
    }
    void frames(int n) { test.frames(n); }
    Recorder* recorder(const std::string& objectName) {
        vz::Object* o = engine->find(objectName);
        return o ? o->behaviour<Recorder>() : nullptr;
    }
    // Gives the first match only. An absent entry yields SIZE_MAX, which sorts after every real
    // index, so a test that one entry comes before another also passes when the later one never
    // happened.
    size_t logIndex(const std::string& entry) const {
        auto& log = hookLog();
        auto it = std::find(log.begin(), log.end(), entry);
        return it == log.end() ? SIZE_MAX : static_cast<size_t>(it - log.begin());
    }
    size_t logCount(const std::string& entry) const {
        return static_cast<size_t>(std::count(hookLog().begin(), hookLog().end(), entry));
    }

    // Declared before test, whose initializer uses it; the references below alias members of test
    // and so must follow it.
    vz::Registry registry;
    TestEngine test{registry};
    ContentFolder& content = test.content;
    vz::SettingsStore& settings = test.settings;
    std::unique_ptr<vz::ContentLibrary>& library = test.library;
    vz::Engine* engine = nullptr;
};

}  // namespace vztest
