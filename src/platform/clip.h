#pragma once
// Clip: a sprite with a timeline. Frames count from 1; a frame may carry a
// label and a script that runs each time the clip enters it. Playing clips
// advance one frame per stage frame and wrap from the last frame to the first.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/sprite.h"

namespace tg {

class Clip : public Sprite {
public:
    explicit Clip(int totalFrames = 1, std::string n = {});

    int currentFrame() const { return frame_; }
    int totalFrames() const { return total_; }
    void setTotalFrames(int n);
    bool isPlaying() const { return playing_; }

    void addLabel(const std::string& label, int frame);
    std::optional<int> frameOfLabel(const std::string& label) const;
    // The label of the current frame or the nearest labelled frame before it.
    std::string currentLabel() const;

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // Runs on entering `frame` (after onFrame), e.g. stop() or a jump.
    void setFrameScript(int frame, std::function<void(Clip&)> script);
    // Set-up of the frame's look and named parts; runs on every frame change.
    std::function<void(Clip&, int frame)> onFrame;

    void frameTick() override;
    bool wantsFrames() const override { return (playing_ && total_ > 1) || !started_; }

protected:
    void enter(int frame);

private:
    void setPlaying(bool p);

    int total_;
    int frame_ = 1;
    bool playing_ = true;
    bool started_ = false; // frame 1's script has run
    std::map<std::string, int> labels_;
    std::map<int, std::function<void(Clip&)>> scripts_;
};

} // namespace tg
