// The six arena backdrops as a player sees them: each drawn behind a real duel and kept for review,
// and the rules that keep them designed: plain sky behind the HUD, a flat ground band on the arena's
// ground line, fighters and arrows the darkest things on screen, muted hues, and six pictures told
// apart at a glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.hpp"
#include "content/look/Look.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/scenes/DuelArena.hpp"
#include "content/sprites/BackdropSprites.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "content/templates/ArenaTemplates.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Pixmap.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/scenes/RandomBackgroundController.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Pixmap;
using eng::Vec2;

/// Relative luminance of an sRGB colour.
float luminance(Color c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
/// How far apart two colours stand in brightness (1: not at all, 21: black on white).
float contrast(Color a, Color b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
float chroma(Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

Pixmap painted(int index, bool decoration = true) {
    Pixmap pixels(int(content::kBackdropSize.x), int(content::kBackdropSize.y));
    eng::Painter painter(pixels);
    content::paintBackdrop(painter, content::kBackdropSize, index, decoration);
    return pixels;
}

/// The ground line's row in a backdrop (canvas units and backdrop pixels are one).
constexpr int kGroundRow = int(360 + content::kGroundTop);

/// Whether the text is drawn on an opaque picture of its own (a banner's plate), which hides the
/// backdrop behind it whatever lies there.
bool onOpaquePlate(const eng::Text& text) {
    const auto corners = text.gameObject().rectTransform()->worldCorners();
    for (const eng::GameObject* o = text.gameObject().parent(); o; o = o->parent()) {
        const eng::Image* plate = o->get<eng::Image>();
        const eng::RectTransform* r = o->rectTransform();
        if (!plate || !r || plate->color().a < 0.99f) continue;
        const auto around = r->worldCorners();
        const Vec2 lo = around[0], hi = around[2];
        if (std::all_of(corners.begin(), corners.end(), [&](Vec2 c) {
                return c.x >= lo.x - 0.5f && c.x <= hi.x + 0.5f && c.y >= lo.y - 0.5f && c.y <= hi.y + 0.5f;
            }))
            return true;
    }
    return false;
}

class BackdropLookTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
    }
    void TearDown() override {
        game::RandomBackgroundController::lastbackgroundIndex = -1;
        UiTest::TearDown();
    }
};

TEST_F(BackdropLookTest, EachBackdropBehindADuelIsKeptForReview) {
    auto duel = [&](int index, const std::string& file) {
        game::RandomBackgroundController::lastbackgroundIndex = index;
        ASSERT_TRUE(eng::Scenes::loadNow(content::kDuelArena));
        step(90);
        auto r = render();
        ASSERT_TRUE(r->savePng(file));
        // The arena's ground line and the picture's agree: right under the fighters' feet lies the
        // ground band, at every width.
        Color below = pixelAt(*r, 20, kGroundRow - 6), above = pixelAt(*r, 20, kGroundRow + 6);
        EXPECT_TRUE(testing_support::sameColor(below, pixelAt(*r, r->width() - 20, kGroundRow - 6), 0.03f));
        EXPECT_GT(contrast(below, above), 1.15f) << file;
    };
    for (int i = 0; i < content::kBackdropCount; ++i)
        duel(i, "/tmp/bowstring_backdrop" + std::to_string(i + 1) + ".png");
    // Narrower and wider screens see less or more of the same picture, never a stretched one.
    for (auto [w, h] : {std::pair{960, 720}, std::pair{1680, 720}}) {
        eng::Screen::set(w, h, 96);
        duel(3, "/tmp/bowstring_backdrop_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
}

TEST_F(BackdropLookTest, TheSkyBehindTheHudIsPlainAndTheGroundBandFlat) {
    const int calm = int(content::kBackdropSize.y - content::kBackdropCalmTop);
    for (int i = 0; i < content::kBackdropCount; ++i) {
        SCOPED_TRACE(content::backdropName(i));
        Pixmap p = painted(i);
        float worst = 0;
        auto rowSpread = [&](int y) {
            Color first = p.at(0, y);
            for (int x = 1; x < p.width(); ++x) {
                Color c = p.at(x, y);
                worst = std::max(
                    {worst, std::abs(c.r - first.r), std::abs(c.g - first.g), std::abs(c.b - first.b)});
            }
        };
        // No sun, halo, star or cloud reaches the calm top: each of its rows is one colour.
        for (int y = calm; y < p.height(); ++y) rowSpread(y);
        // The ground band is flat under the skylines' feet.
        for (int y = 0; y < kGroundRow - 3; ++y) rowSpread(y);
        EXPECT_EQ(worst, 0);
    }
}

TEST_F(BackdropLookTest, NoDecorationLiesBehindTheHudTextsOfAnyMatch) {
    const char* matches[] = {"PlayingScene", content::kDuelArena, "TwoPlayer", "WeaponTrial", "LevelPlaying"};
    std::vector<std::pair<Pixmap, Pixmap>> pictures;
    for (int i = 0; i < content::kBackdropCount; ++i)
        pictures.emplace_back(painted(i, true), painted(i, false));
    int checkedScenes = 0, checkedTexts = 0;
    for (const char* scene : matches) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(eng::Scenes::loadNow(scene));
        step(30);
        auto* backdrop = eng::findFirst<game::RandomBackgroundController>();
        if (!backdrop) continue;  // not an arena yet
        ++checkedScenes;
        const eng::RectTransform& picture = *backdrop->gameObject().rectTransform();
        const eng::Canvas* arena = backdrop->gameObject().selfOrAncestors<eng::Canvas>()->rootCanvas();
        for (eng::Text* text : eng::findAll<eng::Text>()) {
            const eng::Canvas* canvas = text->gameObject().selfOrAncestors<eng::Canvas>();
            if (!canvas || canvas->rootCanvas() == arena || text->text().empty() || onOpaquePlate(*text))
                continue;
            ++checkedTexts;
            // The text's rectangle in backdrop pixels (the picture's lower-left corner is pixel 0).
            Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (Vec2 corner : text->gameObject().rectTransform()->worldCorners()) {
                Vec2 local = picture.inverseTransformPoint(corner) - picture.rect().min();
                lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
                hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
            }
            for (int i = 0; i < content::kBackdropCount; ++i) {
                const auto& [decorated, plain] = pictures[i];
                int differing = 0;
                for (int y = std::max(0, int(lo.y)); y < std::min(plain.height(), int(hi.y) + 1); ++y)
                    for (int x = std::max(0, int(lo.x)); x < std::min(plain.width(), int(hi.x) + 1); ++x)
                        differing += decorated.at(x, y) != plain.at(x, y);
                EXPECT_EQ(differing, 0) << "\"" << text->text() << "\" over " << content::backdropName(i);
            }
        }
    }
    EXPECT_GE(checkedScenes, 2);
    EXPECT_GE(checkedTexts, 4);
}

TEST_F(BackdropLookTest, FightersAndArrowsStayTheDarkestAndBoldestThingsOnScreen) {
    for (int i = 0; i < content::kBackdropCount; ++i) {
        SCOPED_TRACE(content::backdropName(i));
        Pixmap p = painted(i);
        float sky = 99, ground = 99, boldest = 0;
        for (int y = 0; y < p.height(); y += 2)
            for (int x = 0; x < p.width(); x += 2) {
                Color c = p.at(x, y);
                float& least = y >= kGroundRow ? sky : ground;
                least = std::min(least, contrast(c, content::kLimbColour));
                boldest = std::max(boldest, chroma(c));
            }
        // Wherever fighters stand and arrows fly the picture stays well lighter than they are; even
        // the ground band, where arrows stick, is lighter.
        EXPECT_GE(sky, 2.1f);
        EXPECT_GE(ground, 1.25f);
        EXPECT_LT(luminance(content::look::figure), luminance(content::kLimbColour));
        // Muted beside the skins, health bars and effects.
        EXPECT_LE(boldest, 0.5f);
    }
}

TEST_F(BackdropLookTest, BarriersStandOutFromEveryBackdrop) {
    for (const char* name : {content::kBarrierVerticalTemplate, content::kBarrierRotateTemplate})
        for (int i = 0; i < content::kBackdropCount; ++i) {
            SCOPED_TRACE(testing::Message() << name << " over " << content::backdropName(i));
            game::RandomBackgroundController::lastbackgroundIndex = i;
            ASSERT_TRUE(eng::Scenes::loadNow(content::kDuelArena));
            eng::GameObject& barrier =
                eng::instantiate(*eng::Resources::loadTemplate(name), eng::findInScene("ArenaSafe"));
            barrier.transform().setLocalPosition({0, content::kGroundTop, 0});
            step(60);  // risen, or turned a while
            auto with = render();
            barrier.setActive(false);
            auto without = render();
            // Where the barrier covers the picture, it differs from it clearly in brightness.
            float sum = 0;
            int covered = 0;
            for (int y = 0; y < with->height(); y += 2)
                for (int x = 440; x < 840; x += 2) {
                    Color a = with->readPixel(x, y), b = without->readPixel(x, y);
                    if (a == b) continue;
                    sum += contrast(a, b);
                    ++covered;
                }
            ASSERT_GT(covered, 200);
            EXPECT_GE(sum / covered, 1.6f);
            if (i == 0) {
                ASSERT_TRUE(with->savePng(std::string("/tmp/bowstring_") + name + ".png"));
            }
        }
}

TEST_F(BackdropLookTest, SixPicturesToldApartAtAGlance) {
    // A glance: the pictures shrunk to 16 x 9 patches of their 16:9 middle.
    std::vector<std::vector<Color>> glances;
    for (int i = 0; i < content::kBackdropCount; ++i) {
        Pixmap p = painted(i);
        std::vector<Color> glance;
        const int cell = 80, left = (p.width() - 16 * cell) / 2;
        for (int cy = 0; cy < 9; ++cy)
            for (int cx = 0; cx < 16; ++cx) {
                Color sum{0, 0, 0, 0};
                int n = 0;
                for (int y = cy * cell; y < (cy + 1) * cell; y += 4)
                    for (int x = left + cx * cell; x < left + (cx + 1) * cell; x += 4, ++n) {
                        Color c = p.at(x, y);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
                    }
                glance.push_back({sum.r / n, sum.g / n, sum.b / n, 1});
            }
        glances.push_back(std::move(glance));
    }
    for (int a = 0; a < content::kBackdropCount; ++a)
        for (int b = a + 1; b < content::kBackdropCount; ++b) {
            float apart = 0;
            for (std::size_t k = 0; k < glances[a].size(); ++k) {
                const Color &p = glances[a][k], &q = glances[b][k];
                apart += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3;
            }
            EXPECT_GE(apart / glances[a].size(), 0.05f)
                << content::backdropName(a) << " and " << content::backdropName(b);
        }
}

}  // namespace
