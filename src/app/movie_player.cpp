/*
 * Shows a parsed movie script as a picture that depends only on elapsed time. Starting records the
 * clock's reading, each frame tick asks for a redraw once that time has moved, and drawing paints
 * the scenes covering the moment. Nothing advances step by step, so a late frame skips ahead
 * instead of slowing the movie.
 */
#include "app/movie_player.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"

namespace tg {

MoviePlayer::MoviePlayer(Clock& clock, MovieScript script, MovieCast cast)
    : DisplayObject("movie"), clock_(clock), script_(std::move(script)), cast_(cast)
{
    setMouseEnabled(false);
}

void MoviePlayer::start()
{
    started_ = true;
    startedAt_ = clock_.now();
    framesChanged();
    invalidate();
}

double MoviePlayer::time() const { return started_ ? clock_.now() - startedAt_ : 0; }

void MoviePlayer::frameTick()
{
    // Each frame shows the moment the clock has reached.
    if (started_ && time() != drawnAt_) invalidate();
}

void MoviePlayer::drawSelf(cairo_t* cr)
{
    const double t = time();
    drawnAt_ = t;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, script_.width, script_.height);
    cairo_clip(cr);
    for (const MovieScene& scene : script_.scenes) {
        // The end is exclusive, so back-to-back scenes never both draw; overlapping ones do, the
        // later in the list on top.
        if (t < scene.from || t >= scene.to) continue;
        const double fade = scene.fade > 0 ? std::clamp((t - scene.from) / scene.fade, 0.0, 1.0) : 1.0;
        // Grouping fades the scene as one picture; fading actors singly would let those behind
        // show through.
        if (fade < 1) cairo_push_group(cr);
        paintScene(cr, scene, t - scene.from);
        if (fade < 1) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, fade);
        }
    }
    cairo_restore(cr);
}

void MoviePlayer::paintScene(cairo_t* cr, const MovieScene& scene, double t)
{
    for (const MovieActor& actor : scene.actors) {
        if (!actor.showsAt(t)) continue;
        const ActorState s = actor.stateAt(t);
        // A zero scale would give cairo a matrix it cannot invert and put the context into an
        // error state.
        if (s.alpha <= 0 || s.scale == 0) continue;
        cairo_save(cr);
        cairo_translate(cr, s.x, s.y);
        if (s.rotation != 0) cairo_rotate(cr, s.rotation * 3.14159265358979323846 / 180);
        cairo_scale(cr, s.scale, s.scale);
        if (s.alpha < 1) cairo_push_group(cr);
        paintMovieActor(cr, actor, s, t - actor.from, script_, cast_);
        if (s.alpha < 1) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, s.alpha);
        }
        cairo_restore(cr);
    }
}

} // namespace tg
