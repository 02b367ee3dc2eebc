#include "engine/input.h"

namespace sw {

// A placeholder until the input module lands.
Input::Input(Engine& engine) : engine_(engine) {}
Input::~Input() = default;
void Input::PointerDown(Vec2) {}
void Input::PointerMove(Vec2) {}
void Input::PointerUp(Vec2) {}
void Input::PointerCancel() {}
void Input::Wheel(float) {}
void Input::KeyDown(Key) {}
void Input::KeyUp(Key) {}
Vec2 Input::pointer() const { return {0, 0}; }
bool Input::pointer_held() const { return false; }
bool Input::GetKey(Key) const { return false; }
bool Input::GetKeyDown(Key) const { return false; }
float Input::Axis(std::string_view) const { return 0; }
void Input::SetVirtualAxis(std::string_view, float) {}
void Input::Dispatch() {}

}  // namespace sw
