// The sound clips shipped under assets/Resources/Sounds (written by tools/synth/synth.py) load, are
// as short as their players expect, leave headroom and never click when started, stopped or looped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/device/resources.h"

namespace {

// Checks sound clips against a table that gives each one's resource path, allowed length in
// seconds and whether it loops. The table feeds two parameterised suites: one loads every entry
// and checks format, length, loudness and edges, the other takes the looping entries and measures
// the silence where the end meets the start. A separate test walks the sound folder and fails on a
// file the table lacks, so a new sound needs a new entry. Paths are relative to the resource
// folder and carry no extension.
struct PackagedClip {
    const char* path;
    float minSeconds;
    float maxSeconds;
    bool loops;
};

// Effects stay under a second: a voice is busy for the clip's length. The score tick must end before
// the next tick 0.0625 s later; a jingle should be over by the time the ducked music fades back up.
constexpr PackagedClip kClips[] = {
    {"Sounds/Effects/coin", 0.1f, 0.5f, false},
    {"Sounds/Effects/powerup", 0.2f, 1.0f, false},
    {"Sounds/Effects/powerdown", 0.2f, 1.0f, false},
    {"Sounds/Effects/dodge", 0.1f, 0.5f, false},
    {"Sounds/Effects/jump", 0.1f, 0.5f, false},
    {"Sounds/Effects/roll", 0.1f, 0.5f, false},
    {"Sounds/Effects/land", 0.05f, 0.3f, false},
    {"Sounds/Effects/stumble", 0.1f, 0.6f, false},
    {"Sounds/Effects/stumble_bush", 0.1f, 0.6f, false},
    {"Sounds/Effects/stumble_side", 0.1f, 0.6f, false},
    {"Sounds/Effects/helmet_crash", 0.2f, 1.0f, false},
    {"Sounds/Effects/die", 0.2f, 1.0f, false},
    {"Sounds/Effects/headstart", 0.2f, 1.0f, false},
    {"Sounds/Effects/score_tick", 0.01f, 0.0625f, false},
    {"Sounds/Effects/slide_in", 0.1f, 0.6f, false},
    {"Sounds/Effects/slide_in_fanfare", 0.2f, 1.0f, false},
    {"Sounds/Effects/double_coins", 0.1f, 1.0f, false},
    {"Sounds/Effects/free_video_box", 0.2f, 1.0f, false},
    {"Sounds/Effects/select", 0.03f, 0.3f, false},
    {"Sounds/Effects/button", 0.03f, 0.3f, false},
    {"Sounds/Effects/purchase_success", 0.2f, 1.0f, false},
    {"Sounds/Jingles/run_start", 1.0f, 2.0f, false},     // music back after 0.5 s down + 1 s pause
    {"Sounds/Jingles/revive", 1.0f, 2.0f, false},        // the same timing
    {"Sounds/Jingles/unlock", 1.5f, 3.5f, false},        // 0.5 s down + 3 s pause
    {"Sounds/Jingles/chest_open", 1.5f, 3.5f, false},    // the same timing
    {"Sounds/Jingles/chest_reward", 1.5f, 3.5f, false},  // the same timing
    {"Sounds/Music/ingame", 4.0f, 8.0f, true},
    {"Sounds/Loops/moto_idle", 0.5f, 8.0f, true},
    {"Sounds/Loops/moto_run", 0.5f, 8.0f, true},
    {"Sounds/Loops/magnet", 0.5f, 8.0f, true},
    {"Sounds/Loops/jetpack", 0.5f, 8.0f, true},
    {"Sounds/Loops/train_pass", 0.5f, 8.0f, true},
    {"Sounds/Loops/guard_proximity", 0.5f, 8.0f, true},
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct as raw bytes.
void PrintTo(const PackagedClip& clip, std::ostream* os) {
    *os << clip.path;
}

constexpr int kFullScale = 32767;
// Integer division: 32767 / 100 gives a limit of 327.
constexpr int kEdgeLimit = kFullScale / 100;  // a step of 1 % of full scale is below an audible click
constexpr int kQuiet = kFullScale / 50;       // samples under 2 % count as silence

int Peak(const std::vector<std::int16_t>& pcm) {
    int peak = 0;
    // Widened to int first because the magnitude of -32768 does not fit in 16 bits.
    for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Level relative to full scale: a peak of 16384 gives about -6 dB. A peak of 0 gives minus
// infinity, which then fails the lower loudness bound.
double Dbfs(int peak) {
    return 20.0 * std::log10(static_cast<double>(peak) / kFullScale);
}

bool Quiet(std::int16_t s) {
    // kQuiet is 655, and the comparison is strict: 654 is quiet, 655 is not.
    return std::abs(static_cast<int>(s)) < kQuiet;
}

class PackagedClipsTest : public ::testing::TestWithParam<PackagedClip> {
  protected:
    // The macro must expand to a string literal, since it is joined to "/Resources" at compile
    // time. The folder outlives a single test, so TearDown resets it.
    void SetUp() override { engine::Resources::SetFolder(ZARVO_ASSETS_DIR "/Resources"); }
    void TearDown() override { engine::Resources::SetFolder({}); }
};

TEST_P(PackagedClipsTest, LoadsShortMonoWithHeadroomAndSilentEdges) {
    const PackagedClip& expected = GetParam();
    auto clip = engine::AudioClip::Load(expected.path);
    ASSERT_NE(clip, nullptr) << expected.path;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    // Both bounds are inclusive and written in seconds: a score tick of exactly 0.0625 s still
    // passes.
    EXPECT_GE(clip->length(), expected.minSeconds);
    EXPECT_LE(clip->length(), expected.maxSeconds);

    const std::vector<std::int16_t>& pcm = clip->pcm();
    // front() and back() below are undefined on an empty vector, so the test has to stop here.
    ASSERT_FALSE(pcm.empty());
    // The window from -12 to -5 dB lets the highest sample lie between about 8230 and 18425 of
    // 32767.
    double peak = Dbfs(Peak(pcm));
    EXPECT_LE(peak, -5.0) << "too loud: mixed voices would clip";
    EXPECT_GE(peak, -12.0) << "far quieter than the other clips";
    // Starting, ending and (for loops) wrapping round must not jump.
    EXPECT_LE(std::abs(static_cast<int>(pcm.front())), kEdgeLimit);
    // Each edge may be off zero by 327, so the jump from a loop's last sample to its first is at
    // most 654, about 2 % of full scale.
    EXPECT_LE(std::abs(static_cast<int>(pcm.back())), kEdgeLimit);
}

using PackagedLoopsTest = PackagedClipsTest;

// The alias reuses the fixture under a second suite name, which lets this test be instantiated
// with the loops alone. Near-silence at both ends joins into one gap when a clip wraps; it is
// compared with the longest quiet run inside the clip, so a sound that pulses by nature is not
// rejected.
TEST_P(PackagedLoopsTest, SeamHasNoLongerSilenceThanTheLoopItself) {
    const PackagedClip& expected = GetParam();
    auto clip = engine::AudioClip::Load(expected.path);
    ASSERT_NE(clip, nullptr) << expected.path;
    const std::vector<std::int16_t>& pcm = clip->pcm();

    auto head = std::find_if_not(pcm.begin(), pcm.end(), Quiet);
    // In a clip that is quiet throughout, head would be the end and tail the beginning, and the
    // loop below would run past the data.
    ASSERT_NE(head, pcm.end()) << "silent";
    // base() turns the reverse iterator into the position just after the last loud sample, so
    // [head, tail) starts and ends on a loud one.
    auto tail = std::find_if_not(pcm.rbegin(), pcm.rend(), Quiet).base();
    // For example, 40 quiet samples at the start and 60 at the end are heard as one gap of 100.
    long seam = (head - pcm.begin()) + (pcm.end() - tail);
    long longestInside = 0;
    long run = 0;
    for (auto it = head; it != tail; ++it) {
        // A loud sample resets the run, so only unbroken silence counts.
        run = Quiet(*it) ? run + 1 : 0;
        longestInside = std::max(longestInside, run);
    }
    // At 22050 Hz this is 110 samples: a loop with no silence inside may still have a seam of up
    // to 110.
    long slack = clip->frequency() / 200;  // 5 ms
    EXPECT_LE(seam, longestInside + slack) << "a gap at the loop point would be heard once per loop";
}

// GoogleTest uses slashes to separate the parts of a parameterised test's name, so
// "Sounds/Effects/coin" becomes "Sounds_Effects_coin".
std::string CaseName(const ::testing::TestParamInfo<PackagedClip>& info) {
    std::string name = info.param.path;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

std::vector<PackagedClip> Loops() {
    std::vector<PackagedClip> loops;
    std::copy_if(std::begin(kClips), std::end(kClips), std::back_inserter(loops),
                 [](const PackagedClip& clip) { return clip.loops; });
    return loops;
}

INSTANTIATE_TEST_SUITE_P(Sounds, PackagedClipsTest, ::testing::ValuesIn(kClips), CaseName);
// Looping clips run in both suites; the differing suite names keep the shared "Sounds" prefix from
// clashing.
INSTANTIATE_TEST_SUITE_P(Sounds, PackagedLoopsTest, ::testing::ValuesIn(Loops()), CaseName);

// Covers one direction only: a file without an entry. An entry without a file fails in the load
// test instead.
TEST(PackagedClips, EverySoundFileIsListed) {
    std::filesystem::path root = ZARVO_ASSETS_DIR "/Resources";
    std::set<std::string> listed;
    for (const PackagedClip& clip : kClips) listed.insert(clip.path);
    std::vector<std::string> unlisted;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Sounds")) {
        if (!entry.is_regular_file()) continue;
        // Brings a file to the table's form: Sounds/Effects/coin.wav below the root becomes
        // "Sounds/Effects/coin". The comparison that follows is case-sensitive.
        std::string path = entry.path().lexically_relative(root).replace_extension().generic_string();
        if (!listed.contains(path)) unlisted.push_back(path);
    }
    EXPECT_TRUE(unlisted.empty()) << "not checked here: " << ::testing::PrintToString(unlisted);
}

}  // namespace
