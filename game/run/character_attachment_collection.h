#pragma once
// The power-up attachments of a run (helmet, coin magnet, score multiplier). Declared here with what the
// pickups hand to it; the timed attachments themselves come with the run.
#include <string>

class CharacterAttachment {
  public:
    explicit CharacterAttachment(std::string name) : name(std::move(name)) {}
    std::string name;
};

class CharacterAttachmentCollection {
  public:
    virtual ~CharacterAttachmentCollection() = default;

    CharacterAttachment HHelmet{"HHelmet"};
    CharacterAttachment CoinMagnet{"CoinMagnet"};
    CharacterAttachment ScoreMultiplier{"ScoreMultiplier"};

    // Starts the attachment, restarting it when it already runs.
    virtual void Add(CharacterAttachment& attachment);
};
