/*
 * Compares the artwork library with what the game's contracts ask of it. Each contract's symbol is
 * created once, its children are looked up, and its labels are really played to hear whether their
 * events come. The helpers append to one shared list of problems, so one fault does not hide those
 * of other symbols.
 */
#include "LibraryCheck.h"

#include "runtime/library/Library.h"

namespace game {

namespace {

void checkChild(const rt::Clip& clip, const std::string& symbol, const ChildNeed& need,
                std::vector<std::string>& problems) {
    auto child = clip.childByName(need.name);
    if (!child) {
        problems.push_back(symbol + ": no child named \"" + need.name + "\"");
        return;
    }
    // A child that is not a clip counts as having 0 frames, so it fails here when a need asks for
    // 2.
    if (need.frames > 0) {
        auto* c = dynamic_cast<const rt::Clip*>(child.get());
        if (!c || c->totalFrames() < need.frames)
            problems.push_back(symbol + ": child \"" + need.name + "\" needs " + std::to_string(need.frames) +
                               " frames, has " + std::to_string(c ? c->totalFrames() : 0));
    }
    if (need.isClass && !need.isClass(*child))
        problems.push_back(symbol + ": child \"" + need.name + "\" is not a " + need.className +
                           " (its symbol is not linked to that class)");
}

// Plays from the label until the clip stops or has gone once round its frames, and
// tells whether the event was sent on the way.
bool sendsEvent(rt::Clip& clip, const LabelNeed& need) {
    bool heard = false;
    // Listening starts before the jump, so an event sent by the label's own frame counts too.
    auto listening = clip.on(need.event, [&heard](rt::Event&) { heard = true; });
    clip.gotoAndPlay(need.label);
    // The bound ends the wait in a clip that loops without sending the event: with 10 frames it
    // advances at most 11 times.
    for (int i = 0; i <= clip.totalFrames() && !heard && clip.isPlaying(); ++i) clip.advance();
    return heard;
}

void checkLabel(rt::Clip& clip, const std::string& symbol, const LabelNeed& need, std::vector<std::string>& problems) {
    if (clip.frameOfLabel(need.label) == 0) {
        problems.push_back(symbol + ": no frame label \"" + need.label + "\"");
        return;
    }
    if (!need.event.empty() && !sendsEvent(clip, need))
        problems.push_back(symbol + ": playing \"" + need.label + "\" never sends \"" + need.event + "\"");
}

}  // namespace

std::vector<std::string> checkLibrary(const rt::Library& library, const std::vector<SymbolContract>& contracts) {
    std::vector<std::string> problems;
    // This pass does not depend on the contracts, so a symbol that is linked, under contract and
    // without art gets two lines.
    for (const auto& symbol : library.linkedSymbols())
        if (!library.has(symbol)) problems.push_back(symbol + ": linked to a game class but has no art");
    for (const auto& contract : contracts) {
        auto clip = library.tryCreate(contract.symbol);
        if (!clip) {
            problems.push_back(contract.symbol + ": the game asks for it but it has no art");
            continue;
        }
        if (clip->totalFrames() < contract.frames)
            problems.push_back(contract.symbol + ": needs " + std::to_string(contract.frames) + " frames, has " +
                               std::to_string(clip->totalFrames()));
        // Children come before labels, because playing a label moves this same clip away from the
        // frame it was created on.
        for (const auto& child : contract.children) checkChild(*clip, contract.symbol, child, problems);
        for (const auto& label : contract.labels) checkLabel(*clip, contract.symbol, label, problems);
    }
    return problems;
}

}  // namespace game
