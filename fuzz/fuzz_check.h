// What the fuzz targets share: a check that stops the run with a finding,
// and the games they drive.
#pragma once

#include <cstdint>
#include <string>

#include "core/keys.h"
#include "platform/text.h"
#include "support/play_helpers.h"

namespace talvenmoor::fuzzing {

// A broken promise is a finding: it is printed and the run stops, as a
// sanitizer's report would stop it.
void require(bool holds, const char* promise);

// The fuzz input as bytes.
Bytes inputBytes(const std::uint8_t* data, std::size_t size);

// A data file with one small level of boxes, tiles, ice, arrows, crumbling
// floor and cheese, selected on the level page.
Bytes playableDataFile();

// Arrow keys and ticks in a fixed order: enough moves to push, slide, lay
// tiles and let the cheese spread.
void playSomeMoves(testing::GameFixture& f);

// Starts a game on the playable data file, with the file `name` holding
// the input beside it.
void startWithFile(testing::GameFixture& f, const std::string& name, const Bytes& input);
// The name under which the video targets put their input.
inline constexpr const char* kFuzzVideo = "FUZZ.KAV";
// Starts a game with the input as the video kFuzzVideo and selects it in
// the menu's list, as a click on it does; false when the list does not
// hold it.
bool startWithVideo(testing::GameFixture& f, const Bytes& input);

}  // namespace talvenmoor::fuzzing
