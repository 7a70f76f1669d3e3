// The one-time copy of the starter race records from the streaming-assets folder into "Races".
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "engine/device/player_prefs.h"
#include "engine/device/streaming_assets.h"
#include "engine/util/json.h"
#include "game/race/single_race_handle_data.h"
#include "game/startup/global_init.h"

namespace {

// Number of files that must be handled before the copy counts as over: streamingNumber files for
// each of kTrackCount tracks.
constexpr int kStarterFileCount = GlobalInit::kTrackCount * GlobalInit::streamingNumber;

// Track ids start at 1 here, so the first tag is "time1".
std::string TrackTag(int trackId) {
    return "time" + std::to_string(trackId);
}

// Pads the index to at least two digits: tag "time3" and index 7 give "time307.txt".
std::string StarterFileName(const std::string& tag, int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", index);
    return tag + digits + ".txt";
}

// Pads the time to at least seven digits, so names of one tag sort by time up to 9999999: "time3"
// and 65432 give "time3_0065432". The name has no extension.
std::string RecordFileName(const std::string& tag, std::int32_t time) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%07d", static_cast<int>(time));
    return tag + "_" + digits;
}

// A whole number of milliseconds from 0 to the 32-bit maximum.
bool IsFinishTime(const engine::Json& value) {
    if (!value.is_number_integer()) return false;
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // An unsigned value is compared as unsigned, because one above the signed 64-bit range could
    // turn negative in the conversion below.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax);
    const std::int64_t ms = value.get<std::int64_t>();
    return ms >= 0 && ms <= kMax;
}

// The finish time of a starter record, or nothing (logged) when the text holds no usable record.
std::optional<std::int32_t> StarterTime(const std::string& name, const std::string& text) {
    std::string error;
    std::optional<engine::Json> json = engine::ParseJson(text, &error);
    if (!json || !json->is_object()) {
        engine::Log::Warning("Starter race record " + name + " is not a JSON object" +
                             (error.empty() ? std::string() : ": " + error) + "; not copied");
        return std::nullopt;
    }
    // The field is checked in the raw JSON before Parse, so a missing, fractional or negative time
    // never becomes part of a file name.
    auto time = json->find("time");
    if (time == json->end() || !IsFinishTime(*time)) {
        engine::Log::Warning("Starter race record " + name + " has no finish time; not copied");
        return std::nullopt;
    }
    // Each file gets a record of its own, so no value carries over from the file before.
    PClient::SingleRaceHandleData record;
    record.Parse(*json);
    return record.time;
}

}  // namespace

// Starts one CopyTrack per track, then waits frame by frame until their shared counters show that
// each file was dealt with. Both counters are cleared before the first track starts, so a second
// run does not add to old totals.
engine::Routine GlobalInit::CopyStreamingToPersistent() {
    handledCount_ = 0;
    copiedCount_ = 0;
    for (int trackId = 1; trackId <= kTrackCount; ++trackId) StartCoroutine(CopyTrack(trackId));
    while (handledCount_ < kStarterFileCount) co_await engine::NextFrame();
    // The preference becomes 1 only when every file was copied; a single failed read, parse or
    // write leaves it at 0.
    engine::PlayerPrefs::SetInt(kCopyPreference, copiedCount_ == kStarterFileCount ? 1 : 0);
}

// Handles the files of one track one after another, waiting for each read to finish before
// starting the next.
engine::Routine GlobalInit::CopyTrack(int trackId) {
    const std::filesystem::path destination = engine::Files::PersistentDataPath() / kRacesFolder;
    // A failure here does not end the routine: the loop must still count its files, or
    // CopyStreamingToPersistent would wait forever.
    if (!engine::Files::CreateFolder(destination))
        engine::Log::Error("Could not create the race record folder " + destination.string());
    const std::string tag = TrackTag(trackId);
    for (int i = 0; i < streamingNumber; ++i) {
        const std::string name = StarterFileName(tag, i);
        std::shared_ptr<engine::AsyncFileRead> read = engine::StreamingAssets::Read(name);
        while (!read->isDone()) co_await engine::NextFrame();
        if (!read->error().empty()) {
            engine::Log::Warning("Starter race record " + name + " could not be read: " + read->error());
        } else if (std::optional<std::int32_t> time = StarterTime(name, read->text())) {
            std::string error;
            // The file's own bytes, not a re-encoding of the record.
            if (engine::Files::WriteAllBytes(destination / RecordFileName(tag, *time), read->bytes(), &error))
                ++copiedCount_;
            else
                engine::Log::Error("Starter race record " + name + " could not be written: " + error);
        }
        // Counted on success and failure alike, since the waiting routine needs the full total.
        ++handledCount_;
    }
}
