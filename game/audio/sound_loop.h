#pragma once
// What the audio manager plays or stops as "the current loop".
class SoundLoop {
  public:
    virtual ~SoundLoop() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};
