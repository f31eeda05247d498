#pragma once
// A whole game in the test process: a headless runtime on a manual clock, a
// temporary assets folder holding the small fixture catalogue and sheet (plus
// the real sounds and fonts), and a real store on disk in a temporary folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_root.h"
#include "platform/fonts.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace tg::testing {

namespace fs = std::filesystem;

// A fresh folder under the temp dir; every one made is removed when the test program ends,
// so runs leave nothing behind in TMPDIR.
inline fs::path makeTempDir(const char* stem)
{
    struct RemovedAtExit {
        std::vector<fs::path> dirs;
        ~RemovedAtExit()
        {
            std::error_code ec;
            for (const fs::path& d : dirs) fs::remove_all(d, ec);
        }
    };
    static RemovedAtExit made;
    std::string templ = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (!mkdtemp(templ.data())) return {};
    made.dirs.emplace_back(templ);
    return made.dirs.back();
}

class AppHarness {
public:
    explicit AppHarness(std::string lang = "en", std::uint64_t seed = 1) : lang_(std::move(lang)), seed_(seed)
    {
        static const bool fonts = [] {
            Fonts::init(fs::path(TG_SOURCE_DIR) / "assets" / "fonts");
            return true;
        }();
        (void)fonts;
        dir = makeTempDir("tg-app");
        assets = dir / "assets";
        store = dir / "store";
        const fs::path src = fs::path(TG_SOURCE_DIR);
        fs::create_directories(assets / "img");
        fs::copy(src / "tests/app/fixtures", assets, fs::copy_options::recursive);
        fs::create_directory_symlink(src / "assets/sound", assets / "sound");
        fs::create_directory_symlink(src / "assets/fonts", assets / "fonts");
        fs::create_directory_symlink(src / "assets/movies", assets / "movies");
        fs::copy_file(src / "assets/img/how.png", assets / "img/how.png");
        // The big pictures, copied: a test may draw its own over one of them.
        for (const auto& e : fs::directory_iterator(src / "assets/img"))
            if (const std::string n = e.path().filename().string(); n.find('_') != std::string::npos)
                fs::copy_file(e.path(), assets / "img" / n);
    }
    ~AppHarness()
    {
        shutdown();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    // Builds the root and runs its start-up script; nothing after it runs
    // until the clock moves.
    AppRoot& boot()
    {
        shutdown();
        RuntimeOptions o;
        o.assetsDir = assets;
        o.storeDir = store;
        o.lang = lang_;
        o.seed = seed_;
        rt = std::make_unique<Runtime>(o);
        // The root takes the store already open, with the test's seam.
        if (storeOptions.beforeWriteStep) rt->openStore(kStoreName, storeOptions);
        root = std::make_shared<AppRoot>(*rt);
        rt->stage().addChild(root);
        root->start();
        return *root;
    }
    // Boots and lets start-up finish (catalogue, store, main screen, cover
    // gone); the intro movie of a first start is cut short, as a click does.
    AppRoot& bootToMain()
    {
        boot();
        wait(1.0);
        if (root->loader()) root->movies().skip();
        wait(2.5);
        return *root;
    }
    void shutdown()
    {
        if (root) root->removeFromParent();
        root.reset();
        rt.reset();
    }
    // Frame by frame, as the driver's wait does.
    void wait(double seconds)
    {
        double left = seconds;
        while (left > 1e-9) {
            const double dt = std::min(left, rt->frameInterval());
            rt->frame(dt);
            left -= dt;
        }
    }
    HeadlessSound& sound() { return dynamic_cast<HeadlessSound&>(rt->sound()); }
    // Names of the effects played since the last call.
    std::vector<std::string> effects()
    {
        std::vector<std::string> out;
        for (const auto& e : sound().takeEffects()) out.push_back(e.name);
        return out;
    }
    void setLang(std::string l) { lang_ = std::move(l); }
    void writeCatalogue(const std::string& text)
    {
        std::ofstream(assets / "xml/picross.xml", std::ios::trunc) << text;
    }

    fs::path dir, assets, store;
    StoreOptions storeOptions;  // for the store of each boot (a fault seam)
    std::unique_ptr<Runtime> rt;
    std::shared_ptr<AppRoot> root;

private:
    std::string lang_;
    std::uint64_t seed_;
};

// One catalogue row in the fixture's form.
inline std::string mapRow(const std::string& name, const std::string& cat, const std::string& rect,
                          const std::string& title = "가,あ,A")
{
    return "  <Map uniqueMapName=\"" + name + "\" pixelCategory=\"" + cat + "\" dataRectangle=\"" + rect +
           "\" titleLabel=\"" + title + "\" missionComplete=\"0\" baseColor=\"0\" extraItem1=\"\" extraItem2=\"\"/>\n";
}
inline std::string catalogue(const std::string& rows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PicrossMap>\n" + rows + "</PicrossMap>\n";
}

} // namespace tg::testing
