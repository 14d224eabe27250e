#pragma once

#include "engine/timeline/Clip.hpp"

namespace book::story3 {

// The pig under the pine tree: a cone hits him and he laughs it off, back at
// rest; from "perdDent" the last cone hits and a tooth drops out.
class ACTcochonHist03Page04_img : public engine::Clip {
public:
    void onCreated() override;
};

}  // namespace book::story3
