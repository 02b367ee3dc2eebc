/*
 * Passes the clinic's preference calls on to the engine's store, fetched anew for each call, so
 * nothing is cached here.
 */
#include "foot/foot_prefs.h"

#include "engine/engine.h"
#include "engine/prefs.h"

namespace sw::foot {
namespace {
// The sw:: is needed: inside sw::foot a plain Prefs means the clinic's wrapper.
sw::Prefs& Store() { return Engine::current().prefs(); }
}  // namespace

void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Prefs::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }
int Prefs::GetInt(std::string_view key) { return Store().GetInt(key, 0); }
std::string Prefs::GetString(std::string_view key) { return Store().GetString(key, ""); }
float Prefs::GetFloat(std::string_view key) { return Store().GetFloat(key, 0); }
// A stored false and an absent key both read false; HasKey tells them apart.
bool Prefs::GetBool(std::string_view key) { return Store().GetInt(key, 0) == 1; }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

}  // namespace sw::foot
