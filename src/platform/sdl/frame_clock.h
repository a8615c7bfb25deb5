// The framework's frame clock: the time of each frame, the time since the last, the frame rate.
#pragma once

class FrameClock {
  public:
    // A frame begins `nowSeconds` after the framework started; the first has no time elapsed.
    void Advance(double nowSeconds);

    double TimeSeconds() const { return time_; }
    float ElapsedSeconds() const { return elapsed_; }
    // Frames counted over the last stretch of a little more than a second; 0 until one has passed.
    float FramesPerSecond() const { return framesPerSecond_; }

  private:
    bool started_ = false;
    double time_ = 0.0;
    float elapsed_ = 0.0f;
    float framesPerSecond_ = 0.0f;
    double rateSince_ = 0.0;  // start of the stretch being counted
    int framesInStretch_ = 0;
};
