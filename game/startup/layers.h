#pragma once
// The ids of the engine layers the game uses, looked up by name once.
#include <string_view>

class Layers {
  public:
    // Names the game's own layers in the engine's layer table, each name the engine does not know yet at
    // its slot. Scenes and templates name layers, so this must run before the first one loads; Init and
    // Instance run it too.
    static void RegisterLayerNames();

    // Builds a fresh table (looking every name up again) and makes it the instance.
    static void Init();
    // The table, built on first use when Init has not run.
    static const Layers& Instance();
    // The layer's id, or -1 after logging "Could not find layer '<name>'.".
    static int FindLayer(std::string_view name);

    int Default = -1;
    int HitBounceOnly = -1;
    int KeepOnHelmet = -1;
    int _3DGUI = -1;
    int CELEBRATION = -1;
    int _2DGUI = -1;
    int _2DOVERLAY = -1;
    int Obstacle = -1;

  private:
    Layers();
};
