#pragma once
// Every host interface at once: what the root offers the components all
// together. Only its implementers take it (AppRoot, and the tests' fake
// root); a component takes the small host of its own need.
#include "game/board_host.h"
#include "game/dialog_hosts.h"
#include "game/hamster_host.h"
#include "game/result_host.h"
#include "game/selection_hosts.h"
#include "game/settings_host.h"
#include "game/tutorial_hosts.h"

namespace tg {

class AllHosts : public CategoryListHost,
                 public PuzzlePagesHost,
                 public BigSheetHost,
                 public ResultHost,
                 public SettingsHost,
                 public DialogHost,
                 public ReviewHost,
                 public BoardHost,
                 public HamsterHost,
                 public LessonHost,
                 public TipHost {};

} // namespace tg
