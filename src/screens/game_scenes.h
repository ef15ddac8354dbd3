#pragma once
#include <string>

// Registers every scene of the game with the engine and names the first one.
void RegisterGameScenes();
std::string FirstSceneName();
