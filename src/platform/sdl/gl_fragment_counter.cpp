// Counting fragments with one occlusion query per pass, read back when asked.
#include "platform/sdl/gl_fragment_counter.h"

// Brackets each pass's draws in a query and writes the counts into the caller's list later.
// DrawsIn opens a pass, EndPass closes it and Collect reads the results, so the list must outlive
// the counting.
FragmentCounter::~FragmentCounter() {
    CountInto(nullptr);
}

void FragmentCounter::CountInto(std::vector<FragmentPass>* passes) {
    // Waiting queries hold indices into the old list, so they are read before it is replaced.
    Collect();
    passes_ = passes;
}

void FragmentCounter::DrawsIn(const Viewport& viewport) {
    if (passes_ == nullptr || open_) {
        return;
    }
    // An index stays right when push_back moves the entries.
    Query query{passes_->size(), 0};
    glGenQueries(1, &query.name);
    glBeginQuery(GL_SAMPLES_PASSED, query.name);
    passes_->push_back(FragmentPass{false, viewport, 0});
    queries_.push_back(query);
    open_ = true;
}

void FragmentCounter::EndPass() {
    if (open_) {
        glEndQuery(GL_SAMPLES_PASSED);
        open_ = false;
    }
}

void FragmentCounter::ClearDrawn(const Viewport& viewport) {
    if (passes_ != nullptr) {
        passes_->push_back(
            FragmentPass{true, viewport, uint64_t{viewport.width} * viewport.height});
    }
}

void FragmentCounter::Collect() {
    EndPass();
    for (const Query& query : queries_) {
        GLuint64 samples = 0;
        glGetQueryObjectui64v(query.name, GL_QUERY_RESULT, &samples);
        glDeleteQueries(1, &query.name);
        (*passes_)[query.pass].fragments = samples;
    }
    queries_.clear();
}
