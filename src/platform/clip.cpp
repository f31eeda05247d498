/*
 * Moves a sprite along its timeline. Jumps, steps and ticks end in enter(), which clamps the
 * frame, asks for a repaint, then runs onFrame and the frame's script. Changes that affect
 * wantsFrames() are reported through framesChanged().
 */
#include "platform/clip.h"

#include <algorithm>

namespace tg {

Clip::Clip(int totalFrames, std::string n) : Sprite(std::move(n)), total_(std::max(1, totalFrames)) {}

// Shrinking below the current frame enters the new last one, running its hook and script.
void Clip::setTotalFrames(int n) {
    total_ = std::max(1, n);
    framesChanged();
    if (frame_ > total_) enter(total_);
}

void Clip::addLabel(const std::string& label, int frame) { labels_[label] = frame; }

std::optional<int> Clip::frameOfLabel(const std::string& label) const {
    auto it = labels_.find(label);
    if (it == labels_.end()) return std::nullopt;
    return it->second;
}

// When labels share a frame, the alphabetically first wins, since a later one must be strictly
// greater.
std::string Clip::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [l, f] : labels_)
        if (f <= frame_ && f > bestFrame) { best = l; bestFrame = f; }
    return best;
}

void Clip::setFrameScript(int frame, std::function<void(Clip&)> script) { scripts_[frame] = std::move(script); }

void Clip::setPlaying(bool p) {
    if (playing_ == p) return;
    playing_ = p;
    framesChanged();
}

void Clip::enter(int frame) {
    frame_ = std::clamp(frame, 1, total_);
    if (!started_) {
        started_ = true;
        framesChanged();
    }
    invalidate();
    if (onFrame) onFrame(*this, frame_);
    auto it = scripts_.find(frame_);
    if (it != scripts_.end()) {
        auto script = it->second; // the script may replace itself
        script(*this);
    }
}

// The playing state is set before entering, so a play() or stop() in the frame's script has the
// last word.
void Clip::gotoAndStop(int frame) { setPlaying(false); enter(frame); }
void Clip::gotoAndPlay(int frame) { setPlaying(true); enter(frame); }
void Clip::gotoAndStop(const std::string& label) { if (auto f = frameOfLabel(label)) gotoAndStop(*f); }
void Clip::gotoAndPlay(const std::string& label) { if (auto f = frameOfLabel(label)) gotoAndPlay(*f); }
void Clip::nextFrame() { setPlaying(false); enter(frame_ < total_ ? frame_ + 1 : total_); }
void Clip::prevFrame() { setPlaying(false); enter(frame_ > 1 ? frame_ - 1 : 1); }

void Clip::frameTick() {
    if (!started_) { // the first frame's set-up and script run on the first tick
        enter(frame_);
        return;
    }
    if (!playing_ || total_ == 1) return;
    // The wrap goes through enter() too, so frame 1's script runs again on each loop.
    enter(frame_ < total_ ? frame_ + 1 : 1);
}

} // namespace tg
