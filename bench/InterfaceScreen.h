// A screen of 300 interface elements for the interface benchmarks: 25 cards of 12 elements.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include <memory>
#include <string>
#include <vector>

namespace BenchScreen {

using namespace Engine;

// Builds a fixed interface screen in code and counts what it puts there. Rect makes a bare child
// with its anchors and size, and Screen's constructor lays out the cards by hanging images and
// texts on such children through Add and Label, whose count ends its loop. MakeCanvas supplies the
// root to pass in, and Tick later rewrites some of the counter texts gathered during construction.
// The images are handed raw pointers to two sprites the Screen owns, so keep it alive while its
// elements are in use.
constexpr int kElements = 300;

inline GameObject* Rect(GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::Create("Element");
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return go;
}

// Cards of 12 elements: a sliced panel, a bar with its fill, a radial meter, a button with its label, a
// counter text and five icons; 25 cards.
struct Screen {
    std::unique_ptr<Sprite> panel = Sprite::FromShape({SpriteShape::RoundedBox, {64, 64}, Color::White(), 24});
    std::unique_ptr<Sprite> ring = Sprite::FromShape({SpriteShape::Ring, {128, 128}, Color::White(), 0, 20});
    std::vector<Text*> counters;
    int elements = 0;

    explicit Screen(GameObject* canvas) {
        // The total is checked only between cards, so a card is always finished: 25 cards land
        // exactly on 300, while a limit of 301 would give 26 cards and 312 elements.
        for (int card = 0; elements < kElements; ++card) {
            // Columns are 200 apart and rows 360, centred on the anchor: card 0 sits at (-400,
            // -720), card 24 at (400, 720).
            const Vec2 at{static_cast<float>(card % 5) * 200 - 400, static_cast<float>(card / 5) * 360 - 720};
            GameObject* root = Rect(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {190, 350});
            Add(root)->SetSprite(panel.get());
            root->GetComponent<Image>()->SetType(ImageType::Sliced);
            GameObject* bar = Rect(root, {0, 1}, {1, 1}, {0, -40}, {-20, 30});
            Add(bar);
            Image* fill = Add(Rect(bar, {0, 0}, {1, 1}, {0, 0}, {0, 0}));
            fill->SetType(ImageType::Filled);
            fill->SetFillMethod(FillMethod::Horizontal);
            fill->SetFillAmount(0.6f);
            Image* meter = Add(Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {120, 120}));
            meter->SetSprite(ring.get());
            meter->SetType(ImageType::Filled);
            meter->SetFillAmount(0.35f + 0.02f * static_cast<float>(card));
            GameObject* button = Rect(root, {0, 0}, {1, 0}, {0, 40}, {-20, 60});
            Add(button)->SetSprite(panel.get());
            button->AddComponent<Button>();
            // The label shares the button's object with its Image, so a card's 12 elements sit on
            // 11 objects.
            Label(button, "PLAY");
            counters.push_back(Label(Rect(root, {0, 0.5f}, {1, 0.5f}, {0, -60}, {0, 40}), "0"));
            for (int i = 0; i < 5; ++i) Add(Rect(root, {0, 1}, {0, 1}, {20.0f + 34 * i, -90}, {30, 30}));
        }
    }
    Image* Add(GameObject* go) {
        ++elements;
        return go->AddComponent<Image>();
    }
    Text* Label(GameObject* go, const char* text) {
        ++elements;
        auto* t = go->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(28);
        t->SetAlignment(TextAnchor::MiddleCenter);
        return t;
    }
    // A score ticking on ten cards, as a game's counters do.
    void Tick(int frame) {
        // Frame 1 writes 7 to 16 and frame 2 writes 14 to 23, so all ten texts change with every
        // new frame number.
        for (size_t i = 0; i < 10 && i < counters.size(); ++i) counters[i]->SetText(std::to_string(frame * 7 + i));
    }
};

inline GameObject* MakeCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    return canvas;
}

}  // namespace BenchScreen
