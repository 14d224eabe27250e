/*
 * Registers the addresses of the static build flags under text names, so a value set through the
 * table is the one the book reads.
 */
#include "book/shell/RefsX.hpp"

#include "engine/core/FieldTable.hpp"

namespace book {

// The names are plain strings: a flag added to or renamed in RefsX needs its line changed here by
// hand.
void RefsX::expose(engine::FieldTable& table) {
    table.expose("RefsX.isIOS", &isIOS);
    table.expose("RefsX.isANDROID", &isANDROID);
    table.expose("RefsX.isAMAZON", &isAMAZON);
    table.expose("RefsX.isSAMSUNG", &isSAMSUNG);
    table.expose("RefsX.isTSTORE", &isTSTORE);
    table.expose("RefsX.isMEEP", &isMEEP);
    table.expose("RefsX.isKURIO", &isKURIO);
    table.expose("RefsX.isVTECH", &isVTECH);
    table.expose("RefsX.isVIVEZI", &isVIVEZI);
    table.expose("RefsX.credit", &credit);
    table.expose("RefsX.optionBtn", &optionBtn);
    table.expose("RefsX.voteMe", &voteMe);
    table.expose("RefsX.shakeIt02", &shakeIt02);
    table.expose("RefsX.shakeIt03", &shakeIt03);
    table.expose("RefsX.shakeIt04", &shakeIt04);
    table.expose("RefsX.promoHost", &promoHost);
}

}  // namespace book
