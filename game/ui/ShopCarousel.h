#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ShopCarouselPage.h"
#include "game/ui/ShopPageGrid.h"
#include <cstdint>
#include <vector>

namespace Corvane::UI {

// A row of equal pages that slides one page at a time.
class ShopCarousel : public Engine::Component {
    VR_COMPONENT(ShopCarousel)
public:
    static constexpr float kSlideSeconds = 0.2f;

    void Reflect(Engine::Reflector& r) override;

    // Nothing past either end.
    void NextPage();
    void PrevPage();
    // Slides the row so that the page is in view; the index changes at once.
    void ShowPage(int _pageIndex);
    // The row's width fits every page with its spacing and the grid's insets.
    void SetScrollRectWidth();
    ShopCarouselPage* m_ActivePage() const;

    Engine::Ref<Engine::RectTransform> m_PageContainer;
    Engine::Ref<ShopPageGrid> m_PageGrid;
    std::vector<Engine::Ref<ShopCarouselPage>> m_Pages;
    int32_t m_ActivePageIndex = 0;
};

}  // namespace Corvane::UI
