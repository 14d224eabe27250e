/*
 * Picks a sum, writes it with its three answers on a panel and tells whether a touch landed on an
 * answer. It stores no state: the caller keeps the two numbers from draw(), hands the same right
 * button to show() and compares the pressed button with it later.
 */
#include "book/promo/ParentalSums.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/TextField.hpp"

namespace book {

namespace {

// A uniform whole number in [0, n).
int uniform(engine::RandomSource& random, int n) { return std::min(n - 1, static_cast<int>(std::floor(random.next() * n))); }

void setText(engine::Container* holder, std::string_view name, const std::string& text) {
    if (!holder) return;
    if (auto* field = holder->child<engine::TextField>(name)) field->setText(text);
}

}  // namespace

const std::array<std::string, 3> ParentalSums::questions = {"3 x 4 = ? ", "12 / 3 = ? ", "2 x (3 + 4) = ? "};
const std::array<std::array<std::string, 3>, 3> ParentalSums::answers = {
    {{"12", "7", "15"}, {"4", "6", "9"}, {"14", "10", "24"}}};

void ParentalSums::draw(engine::RandomSource& random, int& rightButton, int& question) {
    rightButton = 1 + uniform(random, 3);
    question = uniform(random, 3);
}

void ParentalSums::show(engine::Container& panel, const std::string& question, const std::array<std::string, 3>& a,
                        int rightButton) {
    setText(&panel, "questionTxt", question);
    for (int button = 1; button <= 3; ++button) {
        // Index 0, the right answer, lands on rightButton. Adding 3 keeps the remainder from going
        // negative: with the right button 3, button 1 gives -2, then 1.
        const int which = ((button - rightButton) % 3 + 3) % 3;
        const std::string n = std::to_string(button);
        setText(panel.child<engine::Container>("opt" + n), "opt" + n + "Txt", a[size_t(which)]);
    }
}

std::shared_ptr<engine::Shape> ParentalSums::backdrop(double w, double h) {
    auto shape = std::make_shared<engine::Shape>();
    shape->graphics().beginFill(engine::Color{0x00CC99}, 0.5);
    // Reaches well past the stage on all sides: for a width of 1280 it runs from -640 to 3200.
    shape->graphics().drawRect(-w / 2, -h / 2, 3 * w, 3 * h);
    return shape;
}

bool ParentalSums::onAnswer(const engine::DisplayObject* target, const engine::DisplayObject* panel) {
    // The panel's own name is not tested, and a null target gives false.
    for (const auto* o = target; o && o != panel; o = o->parent())
        if (o->name() == "opt1" || o->name() == "opt2" || o->name() == "opt3") return true;
    return false;
}

}  // namespace book
