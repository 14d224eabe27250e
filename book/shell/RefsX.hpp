#pragma once

#include <string>

namespace engine {
class FieldTable;
}

namespace book {

// The build flags of this build (the Vivezi store build).
struct RefsX {
    static inline bool isIOS = false;
    static inline bool isANDROID = false;
    static inline bool isAMAZON = false;
    static inline bool isSAMSUNG = false;
    static inline bool isTSTORE = false;
    static inline bool isMEEP = false;
    static inline bool isKURIO = false;
    static inline bool isVTECH = false;
    static inline bool isVIVEZI = true;
    static inline bool credit = true;
    static inline bool optionBtn = false;
    static inline bool voteMe = false;
    static inline bool shakeIt02 = false;
    static inline bool shakeIt03 = false;
    static inline bool shakeIt04 = false;
    // The promotion server's host, a build setting.
    static inline std::string promoHost = LUMO_PROMO_HOST;

    // Names the flags "RefsX.<flag>" in the book's table of globals, so that
    // tests can read them and set the store flags before the book starts.
    static void expose(engine::FieldTable& table);
};

}  // namespace book
