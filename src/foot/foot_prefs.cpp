#include "foot/foot_prefs.h"

#include "engine/engine.h"
#include "engine/prefs.h"

namespace sw::foot {
namespace {
sw::Prefs& store() { return Engine::current().prefs(); }
}  // namespace

void Prefs::SetInt(std::string_view key, int value) { store().SetInt(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
  store().SetString(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
void Prefs::SetBool(std::string_view key, bool value) { store().SetInt(key, value ? 1 : 0); }
int Prefs::GetInt(std::string_view key) { return store().GetInt(key, 0); }
std::string Prefs::GetString(std::string_view key) { return store().GetString(key, ""); }
float Prefs::GetFloat(std::string_view key) { return store().GetFloat(key, 0); }
bool Prefs::GetBool(std::string_view key) { return store().GetInt(key, 0) == 1; }
bool Prefs::HasKey(std::string_view key) { return store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { store().DeleteKey(key); }

}  // namespace sw::foot
