// The asset cache: a scene's pictures and sounds go when a scene that does not use them is
// loaded, and stay while a kept object or the new scene holds them.

#include "engine/assets.h"

#include <set>

#include "engine/engine.h"
#include "engine_fixture.h"

namespace sw {
namespace {

// Collapses the loaded resources to their names and drops the ids. A picture loaded twice under
// two ids still shows up once here, so tests about leaks also compare the size of the map itself.
std::set<std::string> Names(const std::map<int, std::string>& live) {
  std::set<std::string> names;
  for (const auto& [id, name] : live) names.insert(name);
  return names;
}

class AssetsTest : public testing::EngineTest {
 protected:
  // Sets up two scenes that share just the lamp; bed, radio, beep and song belong to Ward, tree
  // and birds to Garden. Ward is where every test begins, so loading Garden is already a change of
  // scene.
  void SetUp() override {
    for (const char* picture : {"bed", "lamp", "radio", "tree"})
      Write(std::string("art/") + picture + ".png", "");
    for (const char* sound : {"beep", "song", "birds"})
      Write(std::string("audio/") + sound + ".ogg", "");
    Start({{"Ward",
            "objects:\n"
            "  - {name: Bed, components: [SpriteRenderer: {sprite: bed}, AudioSource: {clip: "
            "beep}]}\n"
            "  - {name: Lamp, components: [SpriteRenderer: {sprite: lamp}]}\n"
            "  - {name: Radio, components: [SpriteRenderer: {sprite: radio}, AudioSource: {clip: "
            "song}]}\n"},
           {"Garden",
            "objects:\n"
            "  - {name: Lamp, components: [SpriteRenderer: {sprite: lamp}]}\n"
            "  - {name: Tree, components: [SpriteRenderer: {sprite: tree}, AudioSource: {clip: "
            "birds}]}\n"}});
  }
  // Steps one frame after asking for the scene, so that the checks that follow see the state after
  // the change.
  void Load(const std::string& scene) {
    engine_->LoadScene(scene);
    engine_->Step(0.02f);
  }
};

TEST_F(AssetsTest, LeavingASceneFreesWhatOnlyItUsed) {
  Load("Garden");
  EXPECT_EQ(Names(textures_.live), (std::set<std::string>{"lamp", "tree"}));
  EXPECT_EQ(Names(audio_.live), (std::set<std::string>{"birds"}));

  // Back and forth many times: nothing piles up.
  for (int i = 0; i < 5; ++i) {
    Load("Ward");
    Load("Garden");
  }
  // Sizes instead of names: a second copy of lamp under a new id would leave the set of names
  // unchanged but raise this count above 2.
  EXPECT_EQ(textures_.live.size(), 2u);
  EXPECT_EQ(audio_.live.size(), 1u);
  // The cache's own counts must agree with what the texture and audio back ends still hold.
  EXPECT_EQ(engine_->assets().pictures_held(), 2);
  EXPECT_EQ(engine_->assets().sounds_held(), 1);
}

TEST_F(AssetsTest, AKeptObjectKeepsItsPicturesAndSoundsUntilItGoes) {
  // Garden uses neither the radio picture nor the song, so after the load this kept object is the
  // one thing that can hold them.
  engine_->KeepOnLoad(*engine_->Find("Radio"));
  Load("Garden");
  EXPECT_EQ(Names(textures_.live), (std::set<std::string>{"lamp", "radio", "tree"}));
  EXPECT_EQ(Names(audio_.live), (std::set<std::string>{"birds", "song"}));

  // The object's end is followed by another scene load before the check, since loading is the
  // point at which unused assets go. Loading Garden over itself must also leave its own lamp, tree
  // and birds in place.
  engine_->DestroyImmediate(*engine_->Find("Radio"));
  Load("Garden");
  EXPECT_EQ(Names(textures_.live), (std::set<std::string>{"lamp", "tree"}));
  EXPECT_EQ(Names(audio_.live), (std::set<std::string>{"birds"}));
}

}  // namespace
}  // namespace sw
