/*
 * Builds display objects from symbol definitions: shapes, text fields or clips. Lookups by id and
 * by class end in the same instantiate, which makes the object, runs the placement callback and
 * then calls onCreated on a clip. Binding a clip enters its first frame, which instantiates its
 * authored children through this context, so the children's onCreated runs before their parent's.
 */
#include "engine/timeline/SymbolContext.hpp"

#include "engine/display/ArtShape.hpp"
#include "engine/display/TextField.hpp"
#include "engine/timeline/Clip.hpp"

namespace engine {

std::shared_ptr<DisplayObject> SymbolContext::instantiate(std::string_view symbolId, const Placement& place) const {
    const SymbolDef* def = library_->find(symbolId);
    return def ? instantiate(*def, place) : nullptr;
}

std::shared_ptr<DisplayObject> SymbolContext::instantiateClass(std::string_view className) const {
    const SymbolDef* def = library_->findByClass(className);
    return def ? instantiate(*def) : nullptr;
}

std::shared_ptr<DisplayObject> SymbolContext::instantiate(const SymbolDef& def, const Placement& place) const {
    auto made = make(def);
    if (place) place(*made);
    if (auto* clip = dynamic_cast<Clip*>(made.get())) clip->onCreated();
    return made;
}

std::shared_ptr<DisplayObject> SymbolContext::make(const SymbolDef& def) const {
    switch (def.kind) {
    case SymbolDef::Kind::Art:
        return std::make_shared<ArtShape>(def.art);
    case SymbolDef::Kind::Text: {
        auto field = std::make_shared<TextField>();
        const TextDef& t = *def.text;
        field->setStyle(TextStyle{t.font, t.size, t.bold, t.color, t.align, t.width, t.lineSpacing, t.height});
        // A key without a text in this language leaves the field's text unset.
        if (const std::string* s = library_->strings().find(t.stringKey, t.language)) field->setText(*s);
        field->setLanguage(t.language);
        return field;
    }
    case SymbolDef::Kind::Clip:
        break;
    }
    std::shared_ptr<Clip> clip;
    if (!def.className.empty()) clip = registry_->create(def.className);
    if (!clip && !def.baseClass.empty()) clip = registry_->create(def.baseClass);
    if (!clip) clip = std::make_shared<Clip>();
    // The clip shares ownership of this context but keeps the definition as a bare pointer, so the
    // definition must outlive it.
    clip->bindSymbol(shared_from_this(), &def);
    return clip;
}

}  // namespace engine
