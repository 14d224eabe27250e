#pragma once

#include <string>

#include "book/behaviours/DragBehaviour.hpp"

namespace book {

// A key: held over the keyhole, the right one opens it (okCle) and a wrong
// one buzzes, once per pick-up; every key goes back to its place at release.
class DragAndDropClef : public DragBehaviour {
public:
    DragAndDropClef();
    void onCreated() override;

    // Set when the right key has touched the keyhole; never reset.
    bool okCle = false;

protected:
    void pickingUp() override;
    void released() override;
    bool logsTouches() const override { return false; }

private:
    void enterFrameBonneClef();
    void BackToOrigin();

    double posX = 0;
    double posY = 0;
    std::string bonneCle;
    DragAndDropClef* bonneCle_MC = nullptr;
};

}  // namespace book
