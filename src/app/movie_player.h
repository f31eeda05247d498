#pragma once
// A movie on the display tree: draws its scene script at the time the clock
// has reached since it started, every frame while it plays.
#include "app/movie_actors.h"
#include "app/movie_script.h"
#include "platform/display_object.h"

namespace tg {

class Clock;

class MoviePlayer : public DisplayObject {
public:
    MoviePlayer(Clock& clock, MovieScript script, MovieCast cast);

    void start();
    bool playing() const { return started_; }
    // Seconds since it started (0 before).
    double time() const;
    const MovieScript& script() const { return script_; }

    Rect selfBounds() const override { return {0, 0, script_.width, script_.height}; }
    void drawSelf(cairo_t* cr) override;
    void frameTick() override;
    bool wantsFrames() const override { return started_; }

private:
    void paintScene(cairo_t* cr, const MovieScene& scene, double t);

    Clock& clock_;
    MovieScript script_;
    MovieCast cast_;
    bool started_ = false;
    double startedAt_ = 0;
    double drawnAt_ = -1;
};

} // namespace tg
