// A photo's subject cut out of a cluttered background: the pet on the sofa,
// not the sofa's cushions. Only the game's picture road uses it; the
// catalogue's artwork keeps the plain backdrop of reduce.h.
#pragma once

#include "content/reduce.h"

namespace tg::content {

// The picture with its background made transparent and its subject kept
// (its own colours, opaque), or an empty bitmap when no subject stands out
// clearly enough to cut: a blank, a texture, a faint shape.
//
// The picture is split into regions of like colour. A region that runs
// along much of the frame for its size is background; the subject's
// regions are the ones far in colour from every background region. The
// subject is the largest such piece, nearer the centre weighing more, with
// its enclosed holes filled (eyes and markings come back later as colours),
// and its outline then follows each block's own colour.
Bitmap cutOutSubject(const Bitmap& picture);

}  // namespace tg::content
