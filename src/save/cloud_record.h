#pragma once
// Pieces of the cloud saved game that are not the store itself: the game's
// services ids and the metadata written with every commit.
#include <cstdint>
#include <ctime>
#include <string>

// Game-services id number `number` (1 to 18; 10 is the leaderboard) from the
// setting "gameServices.ids"; empty, with a log line, when it is not there.
std::string GameServicesId(int number);

namespace CloudRecord {

// The played time of a commit: seconds rounded to whole milliseconds; a
// counter that is negative or not a number counts as 0.
int64_t PlayedTimeMs(float seconds);

// `local` in the general date-and-time form of the culture `cultureName`
// ("en-US" → "3/7/2024 4:05:09 PM", "ru-RU" → "07.03.2024 16:05:09").
std::string GeneralDateTime(const std::tm& local, const std::string& cultureName);

// "Saved at: " followed by the current local date and time in the device
// culture.
std::string SavedAtDescription();

}  // namespace CloudRecord
