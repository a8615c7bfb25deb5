// Keeping one opening of a frame.
#include "platform/sdl/gl_kept_opening.h"

#include <algorithm>
#include <string>

// Compares the clears and draws that open a frame with those of earlier frames, and keeps copies
// of the pixels they made. LongestKeptStart finds a copy to begin from, SharedPartToKeep says
// where a second copy is worth taking, and Keep takes one. Ended then stores the drawn steps as
// the list the next opening is compared with, so SharedPartToKeep has to run before it.
OpeningStep OpeningStep::Clearing(const Viewport& area, bool colour, uint32_t argb, float depth) {
    OpeningStep step;
    step.viewport = area;
    step.clear = true;
    step.colour = colour;
    step.argb = argb;
    step.depth = depth;
    return step;
}

OpeningStep OpeningStep::Drawing(const Viewport& area, const BatchState& state,
                                 const std::vector<BatchVertex>& strip) {
    OpeningStep step;
    step.viewport = area;
    step.state = state;
    step.corners = strip;
    return step;
}

bool OpeningStep::operator==(const OpeningStep& other) const {
    if (viewport != other.viewport || clear != other.clear) {
        return false;
    }
    // A clear without colour leaves argb out, so two depth-only clears to 1.0 match whatever their
    // argb holds.
    if (clear) {
        return colour == other.colour && (!colour || argb == other.argb) && depth == other.depth;
    }
    return state == other.state && SameCorners(corners, other.corners);
}

bool KeptOpening::Kept::Opens(const std::vector<OpeningStep>& opening) const {
    return valid && !steps.empty() && steps.size() <= opening.size() &&
           std::equal(steps.begin(), steps.end(), opening.begin());
}

KeptOpening::Start KeptOpening::LongestKeptStart(const std::vector<OpeningStep>& steps) const {
    Start longest;
    for (const Kept* kept : {&whole_, &shared_}) {
        // whole_ is tried first and only a longer start replaces it, so it wins a tie.
        if (kept->Opens(steps) && kept->steps.size() > longest.steps) {
            longest = {kept->target.get(), kept->steps.size()};
        }
    }
    return longest;
}

size_t KeptOpening::SharedPartToKeep(const std::vector<OpeningStep>& steps) const {
    const auto [shared, unused] =
        std::mismatch(steps.begin(), steps.end(), last_.begin(), last_.end());
    // With A B C drawn last and A B D now, count is 2; it is returned if A or B is a draw and
    // shared_ does not hold those two already.
    const auto count = static_cast<size_t>(shared - steps.begin());
    const bool draws =
        std::any_of(steps.begin(), shared, [](const OpeningStep& step) { return !step.clear; });
    const bool keptAlready = shared_.Opens(steps) && shared_.steps.size() == count;
    return draws && count < steps.size() && !keptAlready ? count : 0;
}

void KeptOpening::Keep(const std::vector<OpeningStep>& steps, size_t count,
                       const RenderTarget& drawn) {
    Kept& kept = count == steps.size() ? whole_ : shared_;
    // Stays unset until the copy is complete, so a failed Create leaves nothing for Opens to
    // match.
    kept.valid = false;
    if (!kept.target) {
        std::string error;
        kept.target = RenderTarget::Create(drawn.Width(), drawn.Height(), error);
        if (!kept.target) {
            return;
        }
    }
    kept.target->CopyWhole(drawn);
    drawn.Bind();
    kept.steps.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(count));
    kept.valid = true;
}

void KeptOpening::Ended(std::vector<OpeningStep>& steps) {
    last_.swap(steps);
    steps.clear();
}

void KeptOpening::Forget() {
    whole_.valid = false;
    shared_.valid = false;
}
