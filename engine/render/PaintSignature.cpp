/*
 * Hashes what a display tree would paint into 64 bits, so that frames are compared without
 * painting them. `Fingerprint::addTree` goes down the tree, feeding addresses, properties and
 * versions into one running hash, and gives up at the first object it does not know. The three
 * tree signatures differ in whether the root's placement goes in and whether drawing versions are
 * hashed or listed. `shownSignature` then combines such a hash with the place on the target.
 */
#include "engine/render/PaintSignature.hpp"

#include <cmath>
#include <cstring>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/display/ArtShape.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/TextField.hpp"
#include "engine/raster/VectorArt.hpp"

namespace engine {

namespace {

class Fingerprint {
public:
    explicit Fingerprint(std::vector<DrawingInTree>* drawings = nullptr) : drawings_(drawings) {}

    // Fed byte by byte, with a multiplication after each, so the same values in another order give
    // another hash.
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) hash_ = (hash_ ^ (v & 0xFF)) * 0x100000001B3ULL;
    }
    // The exact bits count, with no tolerance: the smallest change of a value changes the hash,
    // and 0.0 differs from -0.0.
    void add(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    // The length goes first, so that neighbouring strings do not run together: "ab" then "c"
    // differs from "a" then "bc".
    void add(std::string_view s) {
        add(static_cast<std::uint64_t>(s.size()));
        for (char c : s) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    std::uint64_t value() const { return hash_; }

    // False when something in the tree cannot be fingerprinted.
    bool addTree(const DisplayObject& o, const Matrix& toRoot, bool placed = true) {
        add(&o);
        add(static_cast<std::uint64_t>(o.visible()));
        // What changes inside a hidden object leaves the fingerprint alone, and content that could
        // not be fingerprinted does no harm there.
        if (!o.visible()) return true;
        // `placed` is not passed down, so leaving out the placement concerns the root and not its
        // descendants or masks.
        if (placed) {
            Matrix m = o.localMatrix();
            for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
        }
        add(o.alpha());
        // Adding one tells a black tint, hashed as 1, from no tint, hashed as 0.
        add(static_cast<std::uint64_t>(o.tint() ? o.tint()->rgb + 1 : 0));
        add(static_cast<std::uint64_t>(o.blend()));
        if (o.mask()) {
            // A mask is placed apart from the tree: its drawing counts as the tree's own.
            auto* listed = std::exchange(drawings_, nullptr);
            // With no list set, the versions of the mask's drawings go into the hash, so a change
            // in a mask changes the signature itself. The list is put back before the early
            // return.
            const bool known = addTree(*o.mask(), toRoot);
            drawings_ = listed;
            if (!known) return false;
        }
        if (o.isContainer()) {
            // Clips and plain containers draw nothing but their children.
            if (!dynamic_cast<const Clip*>(&o) && typeid(o) != typeid(Container)) return false;
            const auto& children = static_cast<const Container&>(o).children();
            add(static_cast<std::uint64_t>(children.size()));
            for (const auto& c : children)
                if (!addTree(*c, toRoot * c->localMatrix())) return false;
            return true;
        }
        if (auto* art = dynamic_cast<const ArtShape*>(&o)) {
            // The art counts by its address, not by its content.
            add(art->art());
        } else if (auto* shape = dynamic_cast<const Shape*>(&o)) {
            add(&shape->graphics());
            // A listed drawing still has its address hashed above, so swapping it for another
            // shows in the signature; its version is left for the caller to compare.
            if (drawings_) drawings_->push_back({&shape->graphics(), shape->graphics().version(), toRoot});
            else add(shape->graphics().version());
        } else if (auto* canvas = dynamic_cast<const Canvas*>(&o)) {
            add(canvas);
            add(static_cast<std::uint64_t>(canvas->version()));
        } else if (auto* text = dynamic_cast<const TextField*>(&o)) {
            const TextStyle& s = text->style();
            add(text->text());
            add(text->language());
            add(s.font);
            add(s.align);
            for (double v : {s.size, s.width, s.lineSpacing, s.height}) add(v);
            add(static_cast<std::uint64_t>(s.bold));
            add(static_cast<std::uint64_t>(s.color.rgb));
        } else {
            return false;
        }
        return true;
    }

private:
    std::vector<DrawingInTree>* drawings_;
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

}  // namespace

std::optional<std::uint64_t> paintSignature(const DisplayObject& root) {
    Fingerprint f;
    if (!f.addTree(root, Matrix{})) return std::nullopt;
    return f.value();
}

std::optional<std::uint64_t> contentSignature(const DisplayObject& root) {
    Fingerprint f;
    if (!f.addTree(root, Matrix{}, false)) return std::nullopt;
    return f.value();
}

// When this returns nothing, `drawings` may hold the part of the tree walked before the failure.
std::optional<std::uint64_t> paintSignature(const DisplayObject& root, std::vector<DrawingInTree>& drawings) {
    drawings.clear();
    Fingerprint f(&drawings);
    if (!f.addTree(root, Matrix{})) return std::nullopt;
    return f.value();
}

std::uint64_t shownSignature(const DisplayObject& o, const Matrix& device, std::uint64_t paints) {
    Fingerprint f;
    f.add(paints);
    // A raster of its own pose is blitted at whole pixels: a drift of a
    // fraction of one (a breath) shows only once it rounds to another pixel.
    // Drawn again after its raster was pushed out, a pose shows the same;
    // mapped from another raster, it does not.
    bool ownRaster = false, mapped = false;
    if (auto* art = dynamic_cast<const ArtShape*>(&o); art && art->art()) {
        ownRaster = art->art()->holdsRaster(device);
        mapped = art->art()->showsMapped(device);
    } else if (auto* text = dynamic_cast<const TextField*>(&o)) {
        ownRaster = text->holdsRaster(device);
        mapped = text->showsMapped(device);
    }
    f.add(std::uint64_t(mapped));
    // With a raster of its own, a move from 10.2 to 10.4 gives 10 both times and the same
    // signature, while 10.6 gives 11 and a new one.
    const double tx = ownRaster ? std::round(device.tx) : device.tx, ty = ownRaster ? std::round(device.ty) : device.ty;
    for (double v : {device.a, device.b, device.c, device.d, tx, ty}) f.add(v);
    if (o.mask()) {
        // A mask may sit anywhere in the tree: where it stands counts too.
        const Matrix at = o.mask()->matrixToStage();
        for (double v : {at.a, at.b, at.c, at.d, at.tx, at.ty}) f.add(v);
    }
    return f.value();
}

}  // namespace engine
