// The shipped chunk catalogue, loaded as the game loads it.
#include <gtest/gtest.h>

#include "packaged_track_fixture.h"

namespace TrackContentTesting {
namespace {

using PackagedCatalogueTest = PackagedTrackFixture;

TEST_F(PackagedCatalogueTest, LoadsWithoutErrors) {
    Track* track = LoadTrack();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace TrackContentTesting
