#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/timeline/Clip.hpp"
#include "engine/display/Loader.hpp"
#include "engine/display/Shape.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/services/Network.hpp"

namespace book {

// The more-apps page: a banner and ten icons from the promotion feed of the
// store builds, each leading to its store page once an adult has answered
// the parental gate's question. This build requests no feed.
class menuPubPHP : public engine::Clip {
public:
    menuPubPHP();
    void onCreated() override;

    // The banner's and the icons' links, and which of them was pressed last.
    std::string urlLinkBanniereLoader;
    std::array<std::string, 10> urlLinkIconeLoader;
    bool clickBanniere = false;
    std::array<bool, 10> clickIcone{};

    // The parental gate.
    std::shared_ptr<engine::Clip> Pcontrol;
    std::shared_ptr<engine::Shape> rectangle;
    std::array<std::string, 3> questions;
    std::array<std::array<std::string, 3>, 3> answers;
    int rnd1 = 1;
    int rnd2 = 0;

private:
    void setUp();
    void requestFeed(const std::string& path);
    void chargementTermine(const std::map<std::string, std::string>& feed);
    void erreurChargement(const engine::HttpResponse& response);
    void banniereClick(engine::TouchEvent& event);
    void iconeClick(engine::TouchEvent& event);
    void pressed(int item);  // 0 the banner, 1 to 10 the icons
    void BTNcloseClick(engine::TouchEvent& event);

    void setUpParentalControl();
    void charge_question();
    void addParentalControl();
    void ButtonAction1(engine::TouchEvent& event);
    void ButtonAction2(engine::TouchEvent& event);
    void ButtonAction3(engine::TouchEvent& event);
    void answer(int button);
    void stageClick(engine::TouchEvent& event);
    void resetAll();
    void openRememberedLink();

    std::shared_ptr<engine::Loader> banniereLoader;
    std::array<std::shared_ptr<engine::Loader>, 10> iconeLoader;
};

}  // namespace book
