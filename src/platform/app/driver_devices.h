#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace fl {

class Driver;

// The commands that reach the devices: pointer and widgets, actions, on-screen controls,
// screenshots. nullopt when the command is none of them.
std::optional<std::string> DeviceCommand(Driver& driver, std::string_view command, std::string_view args);

}  // namespace fl
