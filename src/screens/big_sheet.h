#pragma once
// BIGSCEAN, the big-picture sheet (the root's BIT_DETAIL_LIST_SCEAN). Only
// its backdrop so far, so the mode screen's big-picture card, the slides and
// the back key already work around it.
//
// The real sheet replaces the body of this class: it takes the same host
// (BMapSelect, bigPicture, FireClearStart, and the stage's "InitStart" for
// the stored page), keeps the instance name, and the root needs no change.
#include "platform/display_object.h"

namespace tg {

class BigSheetHost;

class BIGSCEAN : public Container {
public:
    static constexpr const char* kName = "BIT_DETAIL_LIST_SCEAN";
    explicit BIGSCEAN(BigSheetHost& host);

private:
    BigSheetHost& host_;
};

} // namespace tg
