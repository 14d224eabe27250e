#pragma once

#include <functional>
#include <memory>

#include "engine/timeline/Clip.hpp"
#include "engine/display/Shape.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// The sum in front of the parents' place: the more-apps page's question and
// answers on a panel of its own. A right answer lets the grown-up in; a wrong
// one, or a touch beside the answers, closes it.
class parentsGate : public engine::Clip {
public:
    parentsGate();
    void onCreated() override;

    // Slides the gate in over `screen`; `enter` runs on a right answer.
    void open(engine::Container& screen, std::function<void()> enter);

    int rnd1 = 1;
    int rnd2 = 0;

private:
    void ButtonAction1(engine::TouchEvent& event);
    void ButtonAction2(engine::TouchEvent& event);
    void ButtonAction3(engine::TouchEvent& event);
    void answer(int button);
    void stageClick(engine::TouchEvent& event);
    void resetAll();

    std::shared_ptr<engine::Shape> rectangle;
    std::function<void()> enter_;
};

}  // namespace book
