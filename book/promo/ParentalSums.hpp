#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/Container.hpp"
#include "engine/display/Shape.hpp"
#include "engine/services/Platform.hpp"

namespace book {

// The sums that stand between a child and what is for grown-ups: three
// questions, each with its right answer first and two wrong ones, the same
// in every language. The more-apps page and the parents' place both ask them.
struct ParentalSums {
    static const std::array<std::string, 3> questions;
    static const std::array<std::array<std::string, 3>, 3> answers;

    // A new draw: the button of the right answer (1 to 3) and the question (0 to 2).
    static void draw(engine::RandomSource& random, int& rightButton, int& question);
    // Shows a question on a gate panel's questionTxt and its answers (the
    // right one first) on opt1Txt to opt3Txt: the right one on `rightButton`,
    // the two others after it in turn.
    static void show(engine::Container& panel, const std::string& question, const std::array<std::string, 3>& answers,
                     int rightButton);
    // The tinted backdrop a gate panel stands on, in the panel's coordinates.
    static std::shared_ptr<engine::Shape> backdrop(double stageWidth, double stageHeight);
    // Whether a touch's target is one of the answers, or inside one.
    static bool onAnswer(const engine::DisplayObject* target, const engine::DisplayObject* panel);
};

}  // namespace book
