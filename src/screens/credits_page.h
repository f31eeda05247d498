#pragma once
// The credits page over the settings panel: every source of the game's art,
// fonts, sounds and texts with its licence, read from the credits data in the
// player's language, laid out in pages turned by arrows or a swipe.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/credits.h"
#include "platform/sprite.h"
#include "ui/widgets.h"

namespace tg {

// One block of the page's column: its height and whether it must share a
// page with the block after it (a heading with its first entry).
struct CreditsBlock {
    double height = 0;
    bool keepWithNext = false;
};
// The index of the first block of every page, when blocks `gap` apart fill
// pages `room` tall. A block taller than a page gets a page of its own.
std::vector<std::size_t> creditsPageStarts(const std::vector<CreditsBlock>& blocks, double gap, double room);

class CreditsPage : public Sprite {
public:
    static constexpr const char* kName = "creditsMc";
    // Without credits (the file could not be read) the page says so.
    CreditsPage(Stage& stage, Lang lang, const std::optional<Credits>& credits, std::function<void()> close);
    ~CreditsPage() override;

    int page() const { return page_; }
    int pages() const { return static_cast<int>(starts_.size()); }
    void showPage(int page);
    void nextPage() { showPage(page_ + 1); }
    void prevPage() { showPage(page_ - 1); }
    nlohmann::json dumpJson() const;

    std::shared_ptr<Button> closeBtn;

private:
    struct Block {
        DisplayPtr object;
        double height = 0;
    };
    void addBlock(Block block, bool keepWithNext);
    void buildBlocks(const Credits& credits);
    Block textBlock(const std::string& text, const theme::FontSpec& font, Colour colour);
    Block entryBlock(const CreditEntry& entry);

    Lang lang_;
    std::vector<DisplayPtr> blocks_;
    std::vector<CreditsBlock> sizes_;
    std::vector<std::size_t> starts_;
    PageControls controls_;
    int page_ = 1;
    std::weak_ptr<DisplayObject> stage_;
    ListenerId swipeId_ = 0;
};

} // namespace tg
