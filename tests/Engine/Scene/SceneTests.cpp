/*
 * Drives scene objects through creation, reparenting, destruction, templates, scene loading and
 * pooling, and judges much of it by a text log. Probe appends its object's name and the hook to a
 * shared Trace, and Service logs its own lifetime there. A test takes the log and compares it word
 * for word, so the order of calls is part of what is checked. The fixture binds the Trace in the
 * engine's services, from where both receive it, and makes a temporary folder the asset folder for
 * the JSON that tests write.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/AuthoredEvent.h"
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Engine/Tasks/Waits.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane {
namespace {

struct Trace {
    std::string text;
};

struct Tuning : Asset {
    // The names are the JSON keys. Through next one asset can refer to another, which the loop and
    // unloading tests rely on.
    void Describe(Fields& fields) override { fields.Add("speed", speed).Add("next", next); }
    float speed = 1;
    AssetRef<Tuning> next;
};

struct Probe : Component, ITickable {
    void Describe(Fields& fields) override {
        // The JSON gives peers as object paths, and an AuthoredEvent such as poked can call the
        // action by its name, Wave.
        fields.Add("tuning", tuning).Add("peers", peers).Add("poked", poked).AddAction("Wave", [this] {
            Note("wave");
        });
    }
    // Has to run before OnCreate, because Note writes through trace.
    void Inject(Injector& injector) override { injector.Fill(trace); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Tick() override { Note("tick"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { trace->text += Owner().Name() + "." + what + " "; }

    Task<> DestroySelf() {
        co_await NextFrame();
        // The coroutine runs on after this line and still uses Owner and trace, so the component
        // has to outlive its destruction up to the next co_await. There the task ends, and
        // "resumed" is never logged.
        Owner().DestroyImmediately();
        Note("ran on");
        co_await NextFrame();
        Note("resumed");
    }

    Handle<Trace> trace;
    AssetRef<Tuning> tuning;
    std::vector<Handle<Probe>> peers;
    AuthoredEvent<> poked;
};

struct Service : IInitializable, IDisposable {
    explicit Service(Trace& shared) : trace(shared) {}
    void Initialize() override { trace.text += "service.initialize "; }
    void Dispose() override { trace.text += "service.dispose "; }
    Trace& trace;
};

struct ServiceInstaller : Asset, IInstaller {
    void InstallBindings(Container& container) override { container.Bind<Service>(); }
};

class Scenes : public Testing::EngineTest {
protected:
    Scenes() {
        RuntimeOptions options = DefaultOptions();
        options.assetFolder = folder.Path();
        Restart(options);
        // Restart replaces the engine, so types and bindings have to be added after it. From here
        // on JSON can name Probe and ServiceInstaller.
        Engine().Types().Add<Probe, ServiceInstaller>();
        Engine().Services().BindInstance(trace);
    }

    // Empties the log as well, so that a check sees only what happened since the last one.
    std::string TakeTrace() { return std::exchange(trace->text, ""); }

    Testing::TemporaryFolder folder;
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
};

constexpr auto Family = R"({"name": "a", "components": {"Probe": {}},
                            "children": [{"name": "b", "components": {"Probe": {}}},
                                         {"name": "c", "active": false, "components": {"Probe": {}}}]})";

TEST_F(Scenes, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Handle<SceneObject> a = &Spawn(Family);
    // Both objects are created before either is enabled, the parent first; the inactive c gets no
    // hook.
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable b.enable ");
    EXPECT_EQ(a->FindAllInChildren<ITickable>().size(), 2u);
    EXPECT_EQ(a->FindAllInChildren<Probe>(Inactive::Include).size(), 3u);

    a->Require<Probe>().SetEnabled(false);
    // Only marks the object: b still starts and ticks in the next frame and goes at its end. The
    // Probe of a was switched off before that frame and never starts, and the second frame adds
    // nothing.
    a->Destroy();
    RunFrames(2);

    EXPECT_EQ(TakeTrace(), "a.disable b.start b.tick b.disable a.destroy b.destroy ");
    EXPECT_THROW(a->Name(), DisposedError);
}

TEST_F(Scenes, AComponentMayDestroyItsOwnObjectFromATask) {
    Spawn(R"({"name": "a", "components": {"Probe": {"enabled": false}}})").Require<Probe>().DestroySelf().Detach();
    RunFrames(3);
    // A Probe that was never enabled is destroyed without a disable.
    EXPECT_EQ(TakeTrace(), "a.create a.destroy a.ran on ");
}

TEST_F(Scenes, ReparentingKeepsTheWorldPlaceAndFollowsTheNewParentsSwitch) {
    SceneObject& turned = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2, "active": false})");
    SceneObject& a = Spawn(R"({"name": "a", "position": [3, 0, 0], "components": {"Probe": {}}})");
    TakeTrace();

    a.SetParent(&turned);
    EXPECT_EQ(TakeTrace(), "a.disable ");
    // The world offset (2, 0, 0) turned back by 90 degrees is (0, 0, 2), and the parent's scale of
    // 2 halves it.
    EXPECT_LT(glm::distance(a.LocalPosition(), Vector3(0, 0, 1)), 1e-5f);
    turned.SetLocalPosition({1, 5, 0});
    EXPECT_LT(glm::distance(a.Position(), Vector3(3, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(a.WorldScale(), Vector3(1)), 1e-5f);
    // The object a is already below turned, so this would close a circle.
    EXPECT_THROW(turned.SetParent(&a), ArgumentError);
}

TEST_F(Scenes, AnObjectKnowsTheLayersAboveItAcrossChangesOfLayerAndParent) {
    SceneObject& top =
        Spawn(R"({"layer": "Wall", "children": [{"name": "a", "layer": "Floor", "children": [{"name": "b"}]}]})");
    SceneObject& other = Spawn(R"({"layer": "Glass"})");
    SceneObject& a = *top.FindChild("a");
    SceneObject& b = *top.FindChild("a/b");
    const auto mask = [](std::initializer_list<const char*> names) {
        LayerMask layers;
        for (const char* name : names)
            layers = layers.With(Layer::Named(name));
        return layers;
    };
    // The mask unites an object's own layer, Default for b, with those of its ancestors, so a
    // change anywhere above has to reach it.
    EXPECT_EQ(b.LayersUpward(), mask({"Wall", "Floor", "Default"}));

    top.SetLayer(Layer::Named("Ice"));
    EXPECT_EQ(b.LayersUpward(), mask({"Ice", "Floor", "Default"}));
    a.SetParent(&other);
    EXPECT_EQ(b.LayersUpward(), mask({"Glass", "Floor", "Default"}));
    b.SetParent(nullptr);
    EXPECT_EQ(b.LayersUpward(), mask({"Default"}));
    a.SetLayer(DefaultLayer);
    // Floor is gone because a has just moved to Default, and the copy must not bring it back.
    EXPECT_EQ(other.Clone()->FindChild("a")->LayersUpward(), mask({"Glass", "Default"}));
}

TEST_F(Scenes, ACopyOfATemplateRefersToItsOwnPartsAndSharesAssets) {
    folder.Write("fast.json", R"({"speed": 9})");
    folder.Write("pair.json", R"({"components": {"Probe": {"peers": ["Inner", "."], "tuning": "fast.json"}},
                                  "children": [{"name": "Inner", "components": {"Probe": {}}}]})");
    // One's event names a path from this root, whereas the peers in pair.json are paths within
    // each copy. The child Inner given for Two alters the template's Inner and does not add
    // another.
    SceneObject& root = Spawn(R"({"children": [
        {"template": "pair.json", "name": "One", "components": {"Probe": {"poked": [{"target": "Two/Inner", "action": "Wave"}]}}},
        {"template": "pair.json", "name": "Two",
         "children": [{"name": "Inner", "components": {"Probe": {"tuning": {"speed": 4}}}}]}]})");
    Probe& one = root.FindChild("One")->Require<Probe>();
    Probe& two = root.FindChild("Two")->Require<Probe>();
    TakeTrace();

    EXPECT_EQ(&two.peers[0]->Owner(), root.FindChild("Two/Inner"));
    EXPECT_EQ(two.peers[1], &two);
    EXPECT_EQ(two.peers[0]->tuning->speed, 4);
    EXPECT_EQ(one.peers[0]->tuning, nullptr);
    EXPECT_EQ(one.tuning, two.tuning);
    one.poked.Raise();
    EXPECT_EQ(TakeTrace(), "Inner.wave ");
}

TEST_F(Scenes, ABadAssetIsReportedWithItsFileAndField) {
    folder.Write("slow.json", R"({"speed": "slow"})");
    folder.Write("loop.json", R"({"next": "loop.json"})");
    // The names postion and Prob have to stay misspelt, since the messages quote them. An error in
    // a nested file lists the way there: the field, the file, then the field inside it.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "bad.json: malformed JSON"},
        {R"({"postion": [0, 0, 0]})", "bad.json: postion: there is no such field"},
        {R"({"children": [{"scale": [1, 2]}]})", "bad.json: children[0].scale: expected a list of 3"},
        {R"({"components": {"Prob": {}}})", "components.Prob: there is no type"},
        {R"({"components": {"ServiceInstaller": {}}})", "ServiceInstaller is no component"},
        {R"({"components": {"Probe": {"peers": ["x"]}}})", "components.Probe.peers[0]: there is no object \"x\""},
        {R"({"components": {"Probe": {"tuning": "slow.json"}}})", "Probe.tuning: slow.json: speed: expected a number"},
        {R"({"components": {"Probe": {"tuning": "loop.json"}}})", "loop.json: next: loop.json: refers to itself"},
        {R"({"components": {"Probe": {"tuning": "none.json"}}})", "none.json: cannot be read"},
        {R"({"components": {"Probe": {"tuning": {"type": "Probe"}}}})", "tuning.type: Probe is no"},
        {R"({"template": "../outside.json"})", "is not a path inside the asset folder"},
    };
    for (const auto& [json, complaint] : cases) {
        // Each case reuses the file name, so a failed load must leave nothing behind that would
        // answer for the next.
        folder.Write("bad.json", json);
        EXPECT_THAT([&] { Engine().Assets().Load<ObjectTemplate>("bad.json"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
    }
}

TEST_F(Scenes, OnlyUnusedAssetsAreUnloaded) {
    folder.Write("a.json", R"({"next": "b.json"})");
    folder.Write("b.json", "{}");
    folder.Write("c.json", "{}");
    AssetLibrary& assets = Engine().Assets();
    // After this statement the test holds neither a.json nor b.json, but a.json still refers to
    // b.json. A single pass has to see that this reference comes from an asset which is itself
    // unused.
    const std::weak_ptr<Tuning> reachedThroughAnother = assets.Load<Tuning>("a.json")->next;
    const auto kept = assets.Load<Tuning>("c.json");

    assets.UnloadUnused();

    EXPECT_TRUE(reachedThroughAnother.expired());
    EXPECT_EQ(assets.Load<Tuning>("c.json"), kept);
}

TEST_F(Scenes, LoadingInstallsThenWakesThenInitializesAndUnloadingSparesKeptObjects) {
    folder.Write("First.json", R"({"children": [
        {"name": "a", "components": {"Probe": {"enabled": false}}},
        {"name": "kept", "components": {"AssetInstallers": {"installers": [{"type": "ServiceInstaller"}]}}}]})");
    folder.Write("Second.json", "{}");
    SceneManager& scenes = Engine().Scenes();
    scenes.Boot(*Engine().Assets().Parse<ProjectSettings>(R"({"scenes": ["First.json", "Second.json"]})"));
    // Boot loads the first scene listed. The object a is created before the service initializes,
    // and its disabled Probe logs neither enable nor start.
    EXPECT_EQ(TakeTrace(), "a.create service.initialize ");
    const Handle<SceneObject> kept = scenes.FindLoaded("First")->Objects()[1].get();
    kept->KeepAcrossScenes();

    Finish(scenes.LoadAsync("Second", LoadSceneMode::Additive));
    EXPECT_EQ(scenes.Loaded().size(), 2u);
    // Third is not among the project's scenes, so the call itself refuses it and the loaded scenes
    // stay as they are.
    EXPECT_THROW(scenes.Load("Third", LoadSceneMode::Single), ArgumentError);
    scenes.Load("Second", LoadSceneMode::Single);
    RunFrames(1);

    // Objects go before the services of their scene. The kept object survives although the scene
    // it came from is unloaded.
    EXPECT_EQ(TakeTrace(), "a.destroy service.dispose ");
    EXPECT_EQ(scenes.Loaded().size(), 1u);
    EXPECT_TRUE(kept->IsActiveInHierarchy());
}

TEST_F(Scenes, ComponentsOnTheSceneItselfAreRefused) {
    folder.Write("Bad.json", R"({"components": {"AssetInstallers": {"installers": [{"type": "ServiceInstaller"}]}}})");
    const auto project = Engine().Assets().Parse<ProjectSettings>(R"({"scenes": ["Bad.json"]})");

    EXPECT_THAT([&] { Engine().Scenes().Boot(*project); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Bad.json: components")));
    // The failed boot leaves no half-loaded scene behind.
    EXPECT_TRUE(Engine().Scenes().Loaded().empty());
}

TEST_F(Scenes, APoolReusesUpToItsLimit) {
    ObjectPool<Probe> pool(GetScene(), Engine().Assets().Parse<ObjectTemplate>(Family), 1);
    const Handle<Probe> first = &pool.Spawn();
    const Handle<Probe> second = &pool.Spawn();
    pool.Despawn(*first);
    // Repeating the call must not store the object twice, or the two spawns at the end could both
    // return it.
    pool.Despawn(*first);
    // The pool is full with one object, so second is destroyed instead, which takes effect when
    // the frame ends.
    pool.Despawn(*second);
    RunFrames(1);

    EXPECT_FALSE(first->IsActiveAndEnabled());
    EXPECT_FALSE(second);
    EXPECT_EQ(first, &pool.Spawn());
    EXPECT_NE(first, &pool.Spawn());
}

} // namespace
} // namespace Quorvane
