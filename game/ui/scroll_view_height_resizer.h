#pragma once
// Sizes a vertical scroll area to the screen: the scroll panel's clip, its drag collider and its scroll
// bar take the UI height less the height of the screen's fixed parts, and optional blockers cover the
// screen above and below the area so touches there do not reach the rows scrolled out of view.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

class ScrollViewHeightResizer : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _scrollBar;
    engine::Ref<engine::GameObject> _scrollCollider;
    engine::Ref<engine::GameObject> _scrollPanel;
    engine::Ref<engine::GameObject> _grid;
    float _staticObjectsHeight = 0;  // UI units taken by the fixed parts of the screen
    float _centerOffset = 0;
    bool _addTopCollider = false;
    bool _addBottomcollider = false;
    float _zDepth = 0;
    bool rearrange = false;  // set to lay out again on the next frame

    void RearrangeWidgets();
    // The scroll panel's clip region (centre and size) with its clip offset applied, laid out first if
    // it has not been.
    glm::vec4 clipping();
    glm::vec3 scrollPanelPosition();
    float Height() const { return _staticObjectsHeight; }
    void SetHeight(float height) { _staticObjectsHeight = height; }
    bool isCalculated() const { return _isCalculated; }

    void Start() override;
    void Update() override;

  private:
    void AddBlockers();

    bool _isCalculated = false;
    bool _blockersAdded = false;
};
