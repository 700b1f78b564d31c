#pragma once
namespace engine {
class TypeRegistry;
// Registers the Joystick component.
void RegisterInputTypes(TypeRegistry& registry);
} // namespace engine
