#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace engine {
class DisplayObject;
}

namespace play {

class Session;

// What must hold whenever every finger is up and the book has settled:
// nothing a finger took is still held, grown or following, no sound that
// loops while a finger is down plays on, and every piece the child can drag
// has room for a fingertip somewhere on it.
//
// Pieces are the scene's drag actors (`isPiece`) and whatever a touch has
// been seen to pick up and drag from where it began, learned by path so that
// a later showing of the same page is watched from its start. Finger-held
// sounds are learned too: a file that starts again the moment it ends, or
// that is played looping.
class SettledChecks {
public:
    using PieceTest = std::function<bool(const engine::DisplayObject&)>;
    explicit SettledChecks(PieceTest isPiece) : isPiece_(std::move(isPiece)) {}

    // A new start of the book: what was learned holds, what was seen goes.
    void newStart();
    // Around every touch begin: before, the pieces are looked at as they
    // rest; after, what the touch picked up is learned.
    void beforeTouch(Session& s, engine::Point p);
    void afterTouch(Session& s);
    // After every frame, for the sounds.
    void watchSounds(Session& s);
    // What does not hold, "" when everything does. Only while no finger is down.
    std::string check(Session& s);

    // The pieces shown on the stage that take touches.
    std::vector<std::shared_ptr<engine::DisplayObject>> piecesShown(Session& s);

    // Paths of what was learned to be a piece, for reports.
    const std::set<std::string>& learnedPieces() const { return learnedPaths_; }

private:
    struct Piece {
        std::weak_ptr<engine::DisplayObject> object;
        double scaleX = 1, scaleY = 1;  // as it rested before any finger took it
    };

    void survey(Session& s);
    void track(engine::DisplayObject& o, double scaleX, double scaleY);
    bool isPiece(const engine::DisplayObject& o) const;
    bool tracked(const engine::DisplayObject& o) const;
    // What takes the touches where the piece is drawn on the stage, with how
    // many of the points tried; empty when nothing of it is.
    static std::map<engine::DisplayObject*, int> takersOn(Session& s, engine::DisplayObject& piece);

    PieceTest isPiece_;
    std::vector<Piece> pieces_;
    std::set<std::string> learnedPaths_;
    std::set<std::string> learnedNames_;  // to look up a path only where it may match
    // What the last touch began on, and the rest scales of it and its ancestors.
    std::vector<Piece> touched_;
    size_t soundsSeen_ = 0;
    std::map<std::string, std::vector<size_t>> playsOf_;  // plays of each file, by index
    std::set<std::string> heldSounds_;
};

// A path that names the object as scenarios do: instance names, or the class
// for an object without one, from the root scene down.
std::string pathOf(const engine::DisplayObject& o);

}  // namespace play
