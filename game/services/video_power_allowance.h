#pragma once
// What the in-run HUD asks before it offers the video head start, and what a tap on the offer uses up:
// at most two a weekday, 420 s apart, kept in the preferences "VideoPowerDay", "VidePowerCount" and
// "OnceVideoPowerTime".
class VideoPowerAllowance {
  public:
    static constexpr double kWaitSeconds = 420;

    // The second head start of the day was taken on today's weekday (local date).
    static bool IsDayUsedUp();
    // At most one head start since the count was last reset.
    static bool HasOfferLeft();
    // More than 420 s since the last head start. The stored moment stays a 32-bit float as saved files
    // have it, but now and the difference are taken in double: a float now would stretch the wait to 512 s.
    static bool IsWaitOver();
    // A tap on the offer, with or without a video to show: one more taken, the day used up at the second,
    // and the wait restarted.
    static void RecordTaken();

  private:
    static double NowSeconds();
};
