#pragma once
// Command-line helpers shared by the tools that load the game's world.
#include <string>
#include <vector>

// A whole decimal int, or false.
bool ParseInt(const std::string& text, int& out);

// A leading "--game DIR" enters that folder and leaves the arguments after
// it; false (with a message naming the tool) when the folder cannot be
// entered. Without the option the current folder is the game folder.
bool EnterGameFolder(std::vector<std::string>& args, const char* tool);
